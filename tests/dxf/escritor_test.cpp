// The writer's bulk faces of a terrain model and the work's points against the same entities
// written one at a time, and the export computing contour lines only when it writes them.
#include "dxf/prueba_dxf.h"
#include "commands/dxf_exporta.h"
#include "exchange/dxf_familias.h"
#include "kernels/escritor_dxf.h"
#include "terrain/curvado.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A device that keeps what it is given (a QBuffer copies its whole array as it grows).
class Cadena : public QIODevice {
public:
    std::string datos;
    Cadena() { datos.reserve(size_t(64) << 20); }

protected:
    qint64 writeData(const char* d, qint64 n) override {
        datos.append(d, size_t(n));
        return n;
    }
    qint64 readData(char*, qint64) override { return -1; }
};

// The whole file of a writer that writes only the faces `caras` asks for; with `disco`, the
// bytes of the file it saves on disk as the exports do (a new file written straight to the disk).
template <class F>
std::string fichero(F&& caras, int64_t& cuenta, bool disco = false) {
    Cadena b;
    QTemporaryDir dir;
    QSaveFile f(dir.filePath(QStringLiteral("caras.dxf")));
    QIODevice& destino = disco ? static_cast<QIODevice&>(f) : b;
    destino.open(QIODevice::WriteOnly);
    Escritor_DXF e(destino);
    Dxf_Tablas t;
    t.Capas.push_back({QStringLiteral("TRI"), 0x00FF00, 0, true});
    e.Abrir(t);
    e.Entidades();
    caras(e);
    EXPECT_TRUE(e.Cerrar());
    cuenta = e.Cuenta();
    if (!disco) return std::move(b.datos);
    EXPECT_TRUE(f.commit());
    QFile leido(dir.filePath(QStringLiteral("caras.dxf")));
    EXPECT_TRUE(leido.open(QIODevice::ReadOnly));
    return leido.readAll().toStdString();
}

} // namespace

// Several runs of every thread, a part of one at the end; coordinates that round at the sixth
// decimal, negatives that round to zero, values only the general form writes, non-finite ones;
// triangles naming no point, point 0, or a point beyond the arrays.
TEST(Escritor_Dxf, LasCarasDeUnModeloSonLasDeUnTrianguloTrasOtro) {
    const double raros[] = {0.0,        -0.0000004, 1234567.1234565, -12.5,     9.0e12,      -3.0e15,
                            1e300,      NAN,        INFINITY,        0.0000005, 987654.0009, -0.1};
    const int32_t np = 5000;
    std::vector<double> x(np + 1), y(np + 1), z(np + 1);
    for (int32_t i = 0; i <= np; ++i) {
        x[size_t(i)] = i % 97 == 0 ? raros[size_t(i / 97) % 12] : 1000 + i * 0.37;
        y[size_t(i)] = i % 89 == 0 ? raros[size_t(i / 89 + 5) % 12] : -2000 - i * 1.13;
        z[size_t(i)] = i % 83 == 0 ? raros[size_t(i / 83 + 7) % 12] : std::sin(i) * 50;
    }
    const int32_t nt = 140'001;
    std::vector<int32_t> t1(nt), t2(nt), t3(nt);
    for (int32_t t = 0; t < nt; ++t) {
        t1[size_t(t)] = 1 + t % np, t2[size_t(t)] = 1 + (t * 7 + 3) % np, t3[size_t(t)] = 1 + (t * 13 + 5) % np;
        if (t % 1001 == 0) t2[size_t(t)] = 0;
        if (t % 1003 == 0) t3[size_t(t)] = np + 1;
        if (t % 1009 == 0) t1[size_t(t)] = -4;
    }
    struct Caso {
        bool tres_d;
        int32_t color;
    };
    for (const Caso& caso : {Caso{true, 3}, Caso{false, 256}}) {
        const bool tres_d = caso.tres_d;
        const int32_t color = caso.color;
        int64_t uno = 0, todos = 0;
        const std::string esperado = fichero(
            [&](Escritor_DXF& e) {
                for (int32_t t = 0; t < nt; ++t) {
                    const int32_t v[3] = {t1[size_t(t)], t2[size_t(t)], t3[size_t(t)]};
                    if (v[0] < 1 || v[1] < 1 || v[2] < 1 || v[0] > np || v[1] > np || v[2] > np) continue;
                    double cx[4], cy[4], cz[4];
                    for (int k = 0; k < 4; ++k) {
                        const size_t q = size_t(v[std::min(k, 2)]);
                        cx[k] = x[q], cy[k] = y[q], cz[k] = tres_d ? z[q] : 0.0;
                    }
                    e.Cara3D(cx, cy, cz, QStringLiteral("TRI"), color);
                }
            },
            uno);
        int64_t avisado = 0;
        const std::string hecho = fichero(
            [&](Escritor_DXF& e) {
                e.Caras3D_Triangulos(t1, t2, t3, x, y, z, tres_d, QStringLiteral("TRI"), color,
                                     [&](int64_t t) { avisado = t; });
            },
            todos);
        EXPECT_EQ(todos, uno);
        EXPECT_EQ(avisado, nt);
        ASSERT_EQ(hecho.size(), esperado.size()) << tres_d << ' ' << color;
        EXPECT_TRUE(hecho == esperado) << tres_d << ' ' << color;
        // Saved on disk (some 30 MB, so several gathered runs and a short last block): the same bytes.
        const std::string en_disco = fichero(
            [&](Escritor_DXF& e) { e.Caras3D_Triangulos(t1, t2, t3, x, y, z, tres_d, QStringLiteral("TRI"), color); },
            todos, true);
        ASSERT_EQ(en_disco.size(), esperado.size()) << tres_d << ' ' << color;
        EXPECT_TRUE(en_disco == esperado) << tres_d << ' ' << color;
    }
}

// The points go out on several threads as they would one after another: runs of every thread and
// a part of one at the end, layers changing from point to point (one beyond the table, one
// below 0), numbers and codes as labels, empty ones left out, a code the code page lacks.
TEST(Escritor_Dxf, LosPuntosSonLosDeUnoTrasOtro) {
    Estado_Reiniciar();
    Capa_Anade(QStringLiteral("Terreno"), -1, 0, 0);
    Capa_Anade(QStringLiteral("Bordes; viejos"), -1, 255, 1);
    const int32_t n = 300'001;
    Ptos_Redim(n);
    W.NPuntos = n;
    const int16_t capas[] = {1, 1, 2, 0, 7, -1, 2};
    for (int32_t i = 1; i <= n; ++i) {
        W.PtoX[i] = 1000 + i * 0.37, W.PtoY[i] = -2000 - i * 1.13, W.PtoZ[i] = i % 11 ? std::sin(i) * 50 : 1e300;
        W.PtoCapa[i] = capas[i % 7];
        W.PtoNum[i] = i % 5 ? QString::number(i) : QString();
        W.PtoCod[i] = i % 3 ? QString() : i % 9 ? QStringLiteral("Árbol €") : QStringLiteral("\u4E2D");
    }
    auto uno_tras_otro = [&](Escritor_DXF& e, const Dxf_Opciones& o) {
        const double h = o.Altura_Rotulos;
        for (int32_t i = 1; i <= n; ++i) {
            const int16_t c = W.PtoCapa[i];
            const QString capa = c >= 0 && c <= W.NCapas ? W.Capa_Datos[c].Nombre : QStringLiteral("0");
            e.Punto(W.PtoX[i], W.PtoY[i], o.Tres_D ? W.PtoZ[i] : 0.0, capa);
            if (!o.Rotulos) continue;
            if (!W.PtoNum[i].isEmpty())
                e.Texto(W.PtoNum[i], W.PtoX[i] + h / 2, W.PtoY[i] + h / 2, 100, capa, 256, h, QString());
            if (!W.PtoCod[i].isEmpty())
                e.Texto(W.PtoCod[i], W.PtoX[i] + h / 2, W.PtoY[i] - 1.5 * h, 100, capa, 256, h, QString());
        }
    };
    for (const Dxf_Opciones& o : {Dxf_Opciones{true, false, true, 2.5}, Dxf_Opciones{false, false, false, 1}}) {
        int64_t uno = 0, todos = 0;
        const std::string esperado = fichero([&](Escritor_DXF& e) { uno_tras_otro(e, o); }, uno);
        const std::string hecho = fichero([&](Escritor_DXF& e) { Dxf_Puntos(e, o); }, todos);
        EXPECT_EQ(todos, uno);
        ASSERT_EQ(hecho.size(), esperado.size()) << o.Rotulos;
        EXPECT_TRUE(hecho == esperado) << o.Rotulos;
    }
}

// A drawing's model offers its contour lines ticked and counted, computed before the choice even
// when none were at hand, and they are written only when chosen.
TEST(Dxf_Exporta, LasCurvasSeOfrecenContadasYSeEscribenSiSeEligen) {
    for (const bool curvas : {false, true}) {
        Plano_Completo();
        Curvado_Cache_Vacia();
        QTemporaryDir dir;
        Guion().ficheros.push_back(dir.filePath(QStringLiteral("plano.dxf")));
        Respuesta_Propiedades r;
        for (int c : {2, 3, 4, 6, 7, 8}) r.valores[c] = QStringLiteral("1");
        r.valores[5] = curvas ? QStringLiteral("1") : QStringLiteral("0");
        Guion().propiedades.push_back(r);
        int16_t tres_d = -1;
        DXF_Exporta(tres_d);
        ASSERT_FALSE(Guion().formularios.empty());
        const auto& campos = Guion().formularios.back().campos;
        ASSERT_GE(campos.size(), size_t(5));
        EXPECT_EQ(campos[4].valor, QStringLiteral("1"));
        const auto cuenta = QRegularExpression(QStringLiteral("^Curvas de nivel \\((\\d+)\\)$")).match(campos[4].etiqueta);
        ASSERT_TRUE(cuenta.hasMatch()) << campos[4].etiqueta.toStdString();
        EXPECT_GT(cuenta.captured(1).toInt(), 0);
        QFile f(dir.filePath(QStringLiteral("plano.dxf")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll().contains("POLYLINE\r\n  8\r\nCv"), curvas);
    }
}
