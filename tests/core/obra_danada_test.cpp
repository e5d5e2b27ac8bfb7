// A valid work damaged the ways a disk, a network or a careless copy damage it: cut short, a
// byte flipped, a count or a length blown up, a block of bytes pushed in. Every damaged copy
// either opens as a whole, consistent work or gives one clear message and leaves the open work,
// its caption and the recent list exactly as they were.
#include "work/constructores.h"
#include "work/empaquetado.h"
#include "work/fichero_estado.h"
#include "work/fichero_obra.h"
#include "work/ficheros_recientes.h"
#include "work/anade_quiloma_sel.h"
#include "work/autoguardado.h"
#include "commands/despachador.h"
#include "core/codigos_orden.h"
#include "model/fichero_anadir.h"
#include "view/miniatura.h"
#include "prueba_obra.h"
#include "prueba_util.h"
#include "qlm_rutas.h"

#include <cstring>
#include <functional>
#include <limits>

using namespace qlm;

namespace {

class Obra_Danada : public prueba::Con_Carpeta {
protected:
    // The work open before each damaged copy is tried.
    void obra_abierta() {
        Estado_Reiniciar();
        prueba::Obra({"PLANTA"});
        Punto_crea(QStringLiteral("1"), 5, 5, 5, QStringLiteral("BASE"), 0);
        Quiloma_Haz();
        Titulo_Pon_Ruta(QStringLiteral("/obras/abierta.top"));
        antes = Doc;
        reciente = Fichero_Reciente(1);
    }

    // Tries one damaged copy; `que` names it in a failure.
    void prueba_copia(const QByteArray& bytes, const std::string& que) {
        const QString r = ruta(QStringLiteral("danada.top"));
        QFile::remove(r);
        prueba::Escribe_Bytes(r, bytes);
        prueba::Guion().mostrados.clear();
        if (Fichero_Carga(r, 0) == -1) {
            ++abiertas;
            // Opened: a whole work that writes and reads back as it is (compared as bytes: a
            // damaged number may be a NaN, unequal to itself).
            QByteArray b, otra;
            QString error;
            ASSERT_TRUE(Top_Escribe(Doc, b, error)) << que << ": " << error.toStdString();
            const Top_Lectura l = Top_Lee(b.constData(), b.size());
            ASSERT_TRUE(l.ok) << que;
            ASSERT_TRUE(Top_Escribe(l.documento, otra, error));
            ASSERT_EQ(otra, b) << que;
            obra_abierta();
            return;
        }
        ++rechazadas;
        ASSERT_EQ(prueba::Guion().mostrados.size(), 1u) << que;
        const QString texto = prueba::Guion().mostrados[0].texto;
        ASSERT_TRUE(texto.startsWith(QStringLiteral("Fichero dañado: ")) ||
                    texto.startsWith(QStringLiteral("Fichero no valido ")) ||
                    texto.startsWith(QStringLiteral("Versión de fichero no admitida")) ||
                    texto == QStringLiteral("Fichero vacío "))
            << que << ": " << texto.toStdString();
        ASSERT_TRUE(Doc == antes) << que;
        ASSERT_EQ(W.NPuntos, 1) << que;
        ASSERT_EQ(W.PtoCod[1], QStringLiteral("BASE")) << que;
        ASSERT_EQ(Fichero_Estado.Ruta, QStringLiteral("/obras/abierta.top")) << que;
        ASSERT_EQ(Fichero_Reciente(1), reciente) << que;
    }

    // Every kind of damage at every `paso`-th offset.
    void dana(const QByteArray& buena, const char* nombre, int paso) {
        const std::string n = nombre;
        for (qsizetype i = 0; i < buena.size(); i += paso) {
            prueba_copia(buena.left(i), n + " cortada en " + std::to_string(i));
            if (HasFatalFailure()) return;
        }
        for (qsizetype i = 0; i < buena.size(); i += paso) {
            QByteArray x = buena;
            x[i] = char(x[i] ^ 0xFF);
            prueba_copia(x, n + " volteada en " + std::to_string(i));
            if (HasFatalFailure()) return;
            x = buena;
            const int32_t enorme = 0x7FFFFFFF;
            std::memcpy(x.data() + i, &enorme, size_t(std::min<qsizetype>(4, x.size() - i)));
            prueba_copia(x, n + " hinchada en " + std::to_string(i));
            if (HasFatalFailure()) return;
            if (i % 61 == 0) {
                x = buena;
                x.insert(i, QByteArray(4096, char(0xFF)));
                prueba_copia(x, n + " con bytes metidos en " + std::to_string(i));
                if (HasFatalFailure()) return;
            }
        }
    }

    Documento antes;
    QString reciente;
    int abiertas = 0, rechazadas = 0;
};

} // namespace

// Both outcomes are met in each: the damage reaches the data as well as the structure.
TEST_F(Obra_Danada, ObraPequenaDeCadaRegistro) {
    obra_abierta();
    dana(prueba::Lee_Bytes(QStringLiteral(QLM_TEST_DATA "/minimo.top")), "minimo.top", 1);
    EXPECT_GT(abiertas, 100);
    EXPECT_GT(rechazadas, 1000);
}

TEST_F(Obra_Danada, ObraAntigua) {
    obra_abierta();
    dana(prueba::Lee_Bytes(QStringLiteral(QLM_TEST_DATA "/antiguo_120.top")), "antiguo_120.top", 1);
    EXPECT_GT(abiertas, 10);
    EXPECT_GT(rechazadas, 500);
}

TEST_F(Obra_Danada, Ejemplo) {
    obra_abierta();
    dana(prueba::Lee_Bytes(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Levantamiento.top")), "Levantamiento.top", 5);
    EXPECT_GT(abiertas, 100);
    EXPECT_GT(rechazadas, 500);
}

// A work whose header counts points it holds no data for (a copy damaged so that its arrays no
// longer match its counts, as one of 22,000,000 points holding a single array), or a negative
// number of points (once read as none: the work opened empty and without a word): the opener,
// every reader that appends from a work and the recovery of the autosave copy give the
// damaged-file message and leave the open work as it was; the preview of a work shows nothing.
TEST_F(Obra_Danada, CuentasSinSusDatosDicenQueEstaDanada) {
    prueba::Obra({"PLANTA"});
    for (int i = 1; i <= 3; ++i) Punto_crea(QString::number(i), 10 * i, 20 * i, i, QString(), 0);
    Quiloma_Haz();
    QByteArray b;
    QString error;
    ASSERT_TRUE(Top_Escribe(Doc, b, error));
    // NPuntos of drawing 1: the 3 before the point numbers' table of at least 4.
    qsizetype o = 33 + 592;
    auto en = [&b](qsizetype k) {
        int32_t v;
        std::memcpy(&v, b.constData() + k, 4);
        return v;
    };
    while (o + 14 <= b.size() && !(en(o) == 3 && b[o + 4] == 1 && b[o + 5] == 0 && en(o + 6) >= 4 && en(o + 10) == 0)) ++o;
    ASSERT_LT(o + 14, b.size());
    const QString r = ruta(QStringLiteral("danada.top"));

    const std::pair<const char*, std::function<void()>> lectores[] = {
        {"open", [&] { EXPECT_EQ(Fichero_Carga(r, 0), 0); }},
        {"append one drawing", [&] {
             prueba::Guion().ficheros.push_back(r);
             Fichero_Anadir();
         }},
        {"append all", [&] { Anade_Quiloma_Todo(r, 0); }},
        {"append all silently", [&] {
             QString s = r;
             Anade_Quiloma_S(s);
             EXPECT_EQ(s, r);
         }},
        {"import drawings", [&] {
             QString s = r;
             Anade_Quiloma_Sel(s, QStringLiteral("T"), -1);
         }},
        {"recover the autosave copy", [&] {
             ASSERT_TRUE(QFile::copy(r, Fichero_Bak()));
             prueba::Guion().respuestas.push_back(msg::RespSi);
             Leer_Bak();
             EXPECT_TRUE(QFile::exists(Fichero_Bak())) << "the copy stays for another try";
             QFile::remove(Fichero_Bak());
             // The recovery question comes first.
             if (!prueba::Guion().mostrados.empty()) prueba::Guion().mostrados.erase(prueba::Guion().mostrados.begin());
         }},
    };
    for (const int32_t puntos : {22000000, -1, std::numeric_limits<int32_t>::min()}) {
        QByteArray x = b;
        std::memcpy(x.data() + o, &puntos, 4);
        prueba::Escribe_Bytes(r, x);
        const QString dice = QStringLiteral("Fichero dañado: faltan datos: ") + QString::number(puntos) + QStringLiteral(" puntos");
        for (const auto& [que, lee] : lectores) {
            SCOPED_TRACE(std::string(que) + ", " + std::to_string(puntos) + " points");
            obra_abierta();
            prueba::Guion().mostrados.clear();
            lee();
            const QStringList textos = prueba::Guion().Textos();
            ASSERT_EQ(textos.size(), 1) << textos.join(u'|').toStdString();
            EXPECT_TRUE(textos[0].startsWith(dice)) << textos[0].toStdString();
            EXPECT_TRUE(Doc == antes);
            EXPECT_EQ(W.NPuntos, 1);
            EXPECT_EQ(Fichero_Estado.Ruta, QStringLiteral("/obras/abierta.top"));
        }
        EXPECT_TRUE(Obra_Miniatura(r, QSize(64, 48)).isNull()) << puntos;
    }
}

// Every count of the header and of a drawing set to -1 or to -2,147,483,648 and the work opened
// through "Abrir": refused as a damaged work, naming the count and what it counts, the open work
// as it was (a negative count once opened as a work with those entities gone, without a word).
// The triangles' -1 is the count of a drawing without a terrain model and opens.
TEST_F(Obra_Danada, CuentaNegativaAlAbrirDiceQueEstaDanada) {
    const QByteArray b = prueba::Obra_Con_Cuentas();
    const QString r = ruta(QStringLiteral("negativa.top"));
    struct Sitio {
        std::string que;
        qsizetype o;
        QString dice;    // the message up to the count
        QString nombre;  // what it counts
        int32_t minimo;
    };
    const QString faltan = QStringLiteral("Fichero dañado: faltan datos: "), tabla = faltan + QStringLiteral("tabla de ");
    const QString dibujos = QStringLiteral("dibujos");
    std::vector<Sitio> sitios = {{"drawings", 15, faltan, dibujos, 0}, {"the drawings' table", 25, tabla, dibujos, 0}};
    for (const prueba::Cuenta_Obra& c : prueba::Cuentas_Obra) {
        const qsizetype o = prueba::Cuenta_En(b, c.n, c.salto);
        ASSERT_GE(o, 0) << c.que;
        const QString nombre = QString::fromUtf8(c.nombre);
        sitios.push_back({c.que, o, faltan, nombre, c.minimo});
        sitios.push_back({std::string(c.que) + "' table", o + 4 + c.salto + 2, tabla, nombre, 0});
    }
    for (const Sitio& s : sitios) {
        for (const int32_t v : {-1, std::numeric_limits<int32_t>::min()}) {
            SCOPED_TRACE(s.que + " " + std::to_string(v));
            QByteArray x = b;
            std::memcpy(x.data() + s.o, &v, 4);
            prueba::Escribe_Bytes(r, x);
            obra_abierta();
            // The open work as a command leaves it (the repairs around a command give the point
            // a layer), packed to be compared as a whole.
            Ejecuta_Orden(QStringLiteral("1814"));
            Quiloma_Haz();
            antes = Doc;
            Trabajo_Guardado();
            prueba::Guion().mostrados.clear();
            prueba::Guion().ficheros.push_back(r);
            Ejecuta_Orden(QString(Cod::Abrir));
            const QStringList textos = prueba::Guion().Textos();
            if (v >= s.minimo) {
                EXPECT_TRUE(textos.isEmpty()) << textos.join(u'|').toStdString();
                EXPECT_EQ(Fichero_Estado.Ruta, r);
                EXPECT_EQ(W.NTri, v);
                continue;
            }
            ASSERT_EQ(textos.size(), 1) << textos.join(u'|').toStdString();
            EXPECT_TRUE(textos[0].startsWith(s.dice + QString::number(v) + u' ' + s.nombre)) << textos[0].toStdString();
            Quiloma_Haz();
            EXPECT_TRUE(Doc == antes);
            EXPECT_EQ(W.NPuntos, 1);
            EXPECT_EQ(W.PtoCod[1], QStringLiteral("BASE"));
            EXPECT_EQ(Fichero_Estado.Ruta, QStringLiteral("/obras/abierta.top"));
            EXPECT_EQ(Fichero_Reciente(1), reciente);
        }
    }
}
