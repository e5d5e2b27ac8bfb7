// The band table of terrain and grade line, and the terrain line resampled at a spacing.
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "platform/dialogos.h"
#include "kernels/columnas_aparte.h"
#include "road/guitarra.h"
#include "road/lote_trabajo.h"
#include "road/perfil_consultas.h"
#include "view/perfil_rasante.h"
#include "road/rasante_densa.h"
#include "road/rasante_solapes.h"

#include <algorithm>
#include <vector>

namespace qlm {

namespace {

// A number below 1 is refused without a message; only one past the last polyline is reported.
bool indice_valido(int32_t i, const QString& titulo) {
    if (i < 1) return false;
    if (i > W.NPol) {
        MsgBox(QStringLiteral("Hay ") + QString::number(W.NPol) + QStringLiteral("y has puesto la nº") + QString::number(i),
               msg::Critico, titulo);
        return false;
    }
    return true;
}

} // namespace

bool Pol_crea_Terreno_Equid(int32_t pol, double S) {
    return Guarda_Procedimiento(QStringLiteral("Pol_crea_Terreno_Equid en "), [&] {
        // Raising here leaves the guarded block, which reports the error and makes the function
        // return false.
        if (pol < 1 || pol > W.NPol) Lanza_Subindice();
        std::vector<double> X, Y;
        Pol_Vertices_XY(pol, X, Y);
        const int32_t n = int32_t(X.size()) - 1;
        if (n < 1) Lanza_Subindice();
        std::vector<double> e;
        // The result is not read: a stop at the limit leaves 60002 entries, which the size test
        // below refuses for a polyline of up to 60001 vertices.
        Estaciones_Equidistantes(X[1], X[size_t(n)], S, 60001, e);
        // The working table holds max(n, 60000) stations, the last vertex included.
        if (int32_t(e.size()) > std::max(n, 60000)) Lanza_Subindice();
        const std::vector<double> y = Ordenadas_En_Abscisas(X, Y, e);
        // The batch is opened only after the checks have passed, so a refused spacing adds nothing
        // to the drawing.
        Lote_Trabajo lote;
        std::vector<int32_t> v{0};
        for (size_t k = 0; k < e.size(); ++k) v.push_back(lote.Punto(QString(), e[k], y[k], 0, QString(), W.NCapas));
        lote.Poli(v, W.NCapas);
    });
}

void Guitarra_Rasante(int32_t terreno, int32_t& rasante, double& Z0, double& H, double& E, double& S) {
    Guarda_Procedimiento(QStringLiteral("Guitarra_Rasante"), [&] {
        if (terreno < 1 || rasante < 1) return;
        if (!indice_valido(terreno, QStringLiteral("Terreno:")) || !indice_valido(rasante, QStringLiteral("Rasante:"))) return;
        // Read before the table is built; the height of the grade vertex labels is worked out from
        // it.
        const double ymax = W.Vista_Estado.YMax;
        // The sections of the current axis, in the order of the work.
        std::vector<std::pair<double, double>> secciones;
        // Axis 0 counts as axis 1, both here and in the sections compared with it below.
        const int32_t eje = std::max<int32_t>(1, Sesion.Eje_Actual);
        for (int32_t d = 1; d <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++d) {
            const Dibujo& s = std::as_const(Doc.Dibujos)[d];
            if (s.Tipo == tipos::Perfil && std::max<int32_t>(1, s.Perfil_Bloque.Eje) == eje)
                secciones.push_back({s.Perfil_Bloque.Valores[0], s.Perfil_Bloque.Valores[1]});
        }
        // A spacing that cannot resample the terrain is refused before anything is made.
        if (secciones.size() < 2 && !(S > 0)) {
            // Reached with fewer than two sections and a spacing that is zero, negative or not a
            // number. With two or more sections S is not used.
            MsgBox(QStringLiteral("la equidistacia debe der mayor de un metro <") + Texto_General(S) + QStringLiteral(")>"),
                   msg::Critico, QStringLiteral("Guitarra:"));
            return;
        }
        Capa_Anade(QStringLiteral("Guitarra"), -1, 16777215, 0);
        // The layer just added is the last one, and Pol_crea_Terreno_Equid draws on the last
        // layer, so a resampled line falls on "Guitarra".
        const int32_t L = W.NCapas;
        int32_t linea = 0;
        if (secciones.size() < 2) {
            // When the resampling fails there is no station line: the table stops here rather
            // than take the drawing's last polyline for one.
            if (!Pol_crea_Terreno_Equid(terreno, S)) return;
            // The resampling adds a single polyline, so the last one is the station line.
            linea = W.NPol;
        } else {
            // This batch lives only in the block, so it has ended before Pol_Vertices_XY reads the
            // line below.
            Lote_Trabajo lote;
            std::vector<int32_t> v{0};
            for (const auto& [pk, zt] : secciones) v.push_back(lote.Punto(QString(), pk, zt, 0, QString(), 0));
            linea = lote.Poli(v, 1);
        }
        if (H <= 0) H = 1;
        if (E == 0) E = 1;
        std::vector<double> LX, LY;
        Pol_Vertices_XY(linea, LX, LY);
        const int32_t nl = int32_t(LX.size()) - 1;
        const Poli_Datos& pl = std::as_const(W.Poli_Datos)[linea];
        const int32_t capa_linea = pl.Capa;
        // Layer and point numbers are copied now, before the table adds polylines to the list that
        // pl refers to. Slot 0 is kept, so station i is at index i.
        const std::vector<int32_t> ptos_linea(pl.Vertices.Datos().begin(), pl.Vertices.Datos().begin() + nl + 1);

        Lote_Trabajo lote;
        Texto_cabecera(LX[1], LX[size_t(nl)], Z0, H, L, lote);
        // The grade line is put in left-to-right order before its curves are computed from it.
        Pol_ordena_Izq_Dch(rasante);
        if (const auto c = Calcula_KV_Rasante(rasante)) Rasante_Avisa_Solapes(c->Solapes);
        const auto& R = Rasante_Densa;
        // When a dense grade line exists, it supplies the elevations (through Kv_Ras) and the
        // label texts; otherwise both come from the straight segments between the grade vertices.
        const int32_t nd = int32_t(R.N);
        if (nd > 0) {
            std::vector<int32_t> v{0};
            for (int32_t i = 1; i <= nd; ++i) v.push_back(lote.Punto(QString(), R.X[i], R.Z[i], 0, R.Etiquetas[i], 0));
            lote.Poli(v, 2);
            W.Poli_Datos[rasante].Vertices[0] = 0;
        }
        const int32_t capa_rasante = std::as_const(W.Poli_Datos)[rasante].Capa;
        std::vector<double> RX, RY;
        Pol_Vertices_XY(rasante, RX, RY);
        int32_t base1 = 0, base2 = 0;
        // Close stations (a singular point next to a regular one) keep their columns apart.
        const std::vector<double> dx = Guitarra_Desplazamientos({LX.begin() + 1, LX.end()}, H);
        for (int32_t i = 1; i <= nl; ++i) {
            const double X = LX[size_t(i)], yt = LY[size_t(i)];
            const int32_t P = ptos_linea[size_t(i)];
            // The foot stands exactly on Z0, so Guitarra_Exagera leaves it there while the terrain
            // end of the vertical rises.
            const int32_t base = lote.Punto(QString(), X, Z0, 0, QStringLiteral("/"), L);
            lote.Linea(P, base, L);
            if (i == 1) base1 = base;
            base2 = base;
            Abscisa_Caso caso;
            const double zr = nd > 0 ? Kv_Ras(X, rasante, yt, 0) : Cota_En_Abscisa(RX, RY, X, caso);
            const double parcial = i == 1 ? 0 : X - LX[size_t(i - 1)];
            // Terrain minus grade: 102.35 against 103.10 gives -0.75, so the grade lies above the
            // ground and 0.75 goes to the fill row.
            const double dif = yt - zr;
            Guitarra_Fila_Rasante(QStringLiteral("P") + QString::number(i), X, parcial, yt, zr, dif, Z0, H, L,
                                  dx[size_t(i - 1)], lote);
            const int32_t g = lote.Punto(QString(), X, zr, 0, QString(), 0);
            // The red line takes the station line's layer in fill and the grade line's layer in
            // cut or when both are level.
            lote.Linea(g, P, dif < 0 ? capa_linea : capa_rasante);
        }
        lote.Linea(base1, base2, L);
        // Labels of the grade vertices, above the exaggerated profile, with leaders to the vertex.
        const int32_t nr = int32_t(RX.size()) - 1;
        // Guitarra_Exagera moves points but not texts, so label heights are exaggerated here by
        // hand. With Z0 = 100, ymax = 112, E = 5 and H = 2 the labels stand at 166.
        const double ytop = Z0 + (ymax - Z0) * E + 3 * H;
        for (int32_t v = 1; v <= nr; ++v) {
            const double x = RX[size_t(v)], y = RY[size_t(v)];
            QString t;
            if (nd > 0) {
                t = v <= R.Textos.Limite_Superior() ? R.Textos[v] : QString();
            } else {
                QString pte;
                // The slope is that of the segment leaving the vertex, in percent: from (0, 100)
                // to (200, 104) it is 2. The last vertex has none, and a vertical segment is
                // skipped to avoid dividing by zero.
                if (v < nr && RX[size_t(v + 1)] != x)
                    pte = QStringLiteral("# Pte = ") + Formato_Num(100 * (RY[size_t(v + 1)] - y) / (RX[size_t(v + 1)] - x), 5);
                t = QStringLiteral(" V- ") + QString::number(v) + QStringLiteral("# PK  = ") + Formato_PK(x) +
                    QStringLiteral("# Cota= ") + Formato_Num(y, 3) + pte;
            }
            lote.Texto(t, x, ytop, 0, H, QStringLiteral("Arial"), 3);
            // Refers to the text just added, so nothing may be added between the two calls. X3 and
            // Y3 put the leader's end on the vertex at its exaggerated height.
            auto& tx = lote.Texto_Ultimo();
            tx.Estilo = QStringLiteral("1");
            tx.X3 = x;
            tx.Y3 = Z0 + (y - Z0) * E;
        }
        for (int32_t i = 1; i <= nd; ++i) {
            const QString& e = R.Etiquetas[i];
            // Points of the dense line with no label, or with the plain "/" mark, get no text.
            if (e.isEmpty() || e == QLatin1String("/")) continue;
            const double x = R.X[i], z = R.Z[i];
            lote.Texto(e + QStringLiteral("  PK= ") + Formato_PK(x) + QStringLiteral("  ZR= ") + Formato_Num(z, 3), x,
                       Z0 + (z - Z0) * E + 3 * H, 300, H, QStringLiteral("Arial"), 3);
            auto& tx = lote.Texto_Ultimo();
            tx.Estilo = QStringLiteral("1");
            tx.X3 = x;
            tx.Y3 = Z0 + (z - Z0) * E;
        }
        // The batch must be in the work data before the next steps, which go straight through its
        // points and polylines; a point still waiting would miss the exaggeration.
        lote.Vuelca();
        Guitarra_Exagera(Z0, E);
        // The station line goes; every other polyline becomes plain but the one under the profile's
        // station labels, which are kept apart and legible on the table as on the profile.
        for (int32_t i = linea; i < W.NPol; ++i) W.Poli_Datos[i] = std::as_const(W.Poli_Datos)[i + 1];
        // Only the polyline is dropped. Its points stay, because the verticals and the red lines
        // end on them; later polylines each move down one number.
        W.NPol -= 1;
        W.Poli_Datos.Redim_Preserve(W.NPol);
        for (int32_t i = 1; i <= W.NPol; ++i)
            if (std::as_const(W.Poli_Datos)[i].Vertices[0] != Tipo_Pies_Estaciones) W.Poli_Datos[i].Vertices[0] = 0;
        Limpia_Textos();
    });
}

} // namespace qlm
