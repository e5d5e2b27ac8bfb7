// The band table of a terrain line alone: columns on its vertices or every S metres.
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "platform/dialogos.h"
#include "kernels/columnas_aparte.h"
#include "road/guitarra.h"
#include "road/lote_trabajo.h"

#include <vector>

namespace qlm {

namespace {

// Regular stations of the spacing mode before the table gives up (and says so).
constexpr int32_t Estaciones_Maximas = 100001;

} // namespace

void Guitarra_Terreno(int32_t pol, double& Z0, double& H, double& E, double& S, int32_t modo, int32_t,
                      int16_t nombres) {
    if (pol < 1) return;
    const QString titulo = QStringLiteral("Guitarra:");
    if (pol > W.NPol) {
        MsgBox(QStringLiteral("Hay ") + QString::number(W.NPol) + QStringLiteral("y has puesto la nº") + QString::number(pol),
               msg::Critico, titulo);
        return;
    }
    // A spacing below 1 m is refused; so is 0 when the table asks for a spacing at all.
    if ((S < 1 && S != 0) || (S == 0 && modo != 1)) {
        MsgBox(QStringLiteral("la equidistacia debe der mayor de un metro <") + Texto_General(S) + QStringLiteral(")>"),
               msg::Critico, titulo);
        return;
    }
    Guarda_Procedimiento(QStringLiteral("Guitarra_Terreno en "), [&] {
        if (H <= 0) H = 1;
        if (E == 0) E = 1;
        Capa_Anade(QStringLiteral("Guitarra"), -1, 16777215, 0);
        const int32_t L = W.NCapas;
        const Poli_Datos p = std::as_const(W.Poli_Datos)[pol];
        const int32_t n = p.NVertices;
        std::vector<double> X(1, 0), Y(1, 0);
        for (int32_t k = 1; k <= n; ++k) {
            X.push_back(std::as_const(W.PtoX)[p.Vertices[k]]);
            Y.push_back(std::as_const(W.PtoY)[p.Vertices[k]]);
        }
        if (n < 1) Lanza_Subindice();
        Lote_Trabajo lote;
        Texto_cabecera(X[1], X[size_t(n)], Z0, H, L, lote);
        int32_t base1 = 0, base2 = 0;
        // Close stations keep their columns apart.
        std::vector<double> dx;
        auto columna = [&](int32_t k, int32_t punto, double x, double y, double parcial, const QString& nombre) {
            const int32_t base = lote.Punto(QString(), x, Z0, 0, QStringLiteral("/"), L);
            lote.Linea(punto, base, L);
            if (k == 1) base1 = base;
            base2 = base;
            Guitarra_Fila_Terreno(nombre, x, parcial, y, Z0, H, L, dx[size_t(k - 1)], lote);
        };
        if (modo == 1) {
            S = 0;
            dx = Guitarra_Desplazamientos({X.begin() + 1, X.end()}, H);
            for (int32_t i = 1; i <= n; ++i) {
                const int32_t P = p.Vertices[i];
                const QString& num = std::as_const(W.PtoNum)[P];
                const QString nombre = nombres != 0 && !num.isEmpty() ? num : QStringLiteral("P") + QString::number(i);
                columna(i, P, X[size_t(i)], Y[size_t(i)], i == 1 ? 0 : X[size_t(i)] - X[size_t(i - 1)], nombre);
            }
        } else {
            std::vector<double> e;
            if (!Estaciones_Equidistantes(X[1], X[size_t(n)], S, Estaciones_Maximas, e)) {
                // Too many stations for one table: say so instead of leaving a table without columns.
                lote.Vuelca();
                Lanza_Subindice();
            }
            const std::vector<double> y = Ordenadas_En_Abscisas(X, Y, e);
            dx = Guitarra_Desplazamientos(e, H);
            for (size_t k = 0; k < e.size(); ++k) {
                const int32_t P = lote.Punto(QString(), e[k], y[k], 0, QStringLiteral("/"), L);
                columna(int32_t(k + 1), P, e[k], y[k], k == 0 ? 0 : e[k] - e[k - 1], QStringLiteral("P") + QString::number(k + 1));
            }
        }
        lote.Linea(base1, base2, L);
        lote.Vuelca();
        Guitarra_Exagera(Z0, E);
        Limpia_Textos();
    });
}

} // namespace qlm
