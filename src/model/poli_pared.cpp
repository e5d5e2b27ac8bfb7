/*
 * Raises a wall from a foot polyline: it asks for the measures, has Paralela_a_Pol append the
 * offset, lifts the new points to make the crest, and joins foot and crest with two-vertex
 * polylines. The offset must come before the lines, since the crest is found as the last polyline
 * at that moment. Accepted answers are kept as settings and proposed the next time.
 */
#include "model/poli_pared.h"

#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "view/poli_geometria.h"
#include "model/poli_paralelas.h"
#include "model/polilineas_crea.h"
#include "platform/ajustes.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "work/en3d_estado.h"
#include "view/flecha.h"
#include "view/redibujo_ligero.h"
#include "work/vista.h"

#include <algorithm>
#include <vector>

namespace qlm {

namespace {

const QString kQ = QStringLiteral("Quiloma");
const QString kSub = QStringLiteral("Pared");

// Heights and plan positions as the wall reads and writes them.
Arreglo<double>& alturas() { return W.PtoZ; }
const Arreglo<double>& planta_x() { return std::as_const(W).PtoX; }
const Arreglo<double>& planta_y() { return std::as_const(W).PtoY; }

// The layer is set afterwards on the last polyline, which is the one just created.
void linea(int32_t a, int32_t b, int32_t capa) {
    Arreglo<int32_t> v;
    v.Redim(2);
    v[1] = a;
    v[2] = b;
    Crea_Pol_Capa(2, v);
    W.Poli_Datos[W.NPol].Capa = capa;
}

} // namespace

void PARED(int32_t pie) {
    Guarda_Procedimiento(QStringLiteral("PARED"), [&] {
        // A copy, because the crest and the joining lines are appended to Poli_Datos while the
        // foot is still being read.
        const auto foot = std::as_const(W).Poli_Datos[pie];
        const int32_t n = foot.NVertices;
        if (n < 2) throw ErrorVB(9, QStringLiteral("Subíndice fuera del intervalo"));
        const auto& z = std::as_const(alturas());
        bool inclinado = false;
        // One height different from the first vertex is enough. Only then does the dialog have the
        // Horizontal box.
        for (int32_t i = 2; i <= n && !inclinado; ++i) inclinado = z[foot.Vertices[i]] != z[foot.Vertices[1]];
        const QString elevacion = Ajuste_Lee(kQ, kSub, QStringLiteral("Elevacion"), 2);
        const QString izqu = Ajuste_Lee(kQ, kSub, QStringLiteral("Izqu"), QStringLiteral("No"));
        const QString hori = Ajuste_Lee(kQ, kSub, QStringLiteral("Hori"), QStringLiteral("No"));
        // A ring in plan is walled as a ring, whatever the heights of its closing vertex: the
        // offset routine closes it on the same test.
        const bool cerrada = n > 2 && Pol_Cerrada_XY(pie);
        if (!cerrada && Captura.Seg_Punto_1 >= 1 && Captura.Seg_Punto_2 >= 1 && Captura.Seg_Punto_1 <= W.NPuntos &&
            Captura.Seg_Punto_2 <= W.NPuntos) {
            // Drawn where the segment is drawn (in the 3D view, its projection), beside the pointer.
            const auto& x = PtoX_Vista();
            const auto& y = PtoY_Vista();
            Dibuja_Flecha(Pic_Dibujo(), Inter.Mundo_Ultimo_X, Inter.Mundo_Ultimo_Y, x[Captura.Seg_Punto_1],
                          y[Captura.Seg_Punto_1], x[Captura.Seg_Punto_2], y[Captura.Seg_Punto_2]);
        }

        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Pared:"));
        d.Anade_Campo(campo::Numero, QStringLiteral("Distancia"), QStringLiteral("0.003"));
        d.Anade_Campo(campo::Numero, QStringLiteral("Elevación"), elevacion);
        if (cerrada) d.Anade_Campo(campo::Casilla, QStringLiteral("Crear en Interior"), QStringLiteral("Si"));
        else d.Anade_Campo(campo::Casilla, QStringLiteral("Crear a la Izquierda"), izqu);
        if (inclinado) {
            d.Anade_Campo(campo::Rotulo, QStringLiteral("Coronación"), QString());
            d.Anade_Campo(campo::Casilla, QStringLiteral("Horizontal"), hori);
        }
        d.Mostrar();
        if (d.Cancelado() || !d.Aceptado()) return;

        double T = Val_Punto(d.Lee(1));
        const double H = Val_Punto(d.Lee(2));
        // Zero and negative distances end up here too, and become 0.003 once the message is
        // accepted. The side comes from the check box, not from the sign typed.
        if (T < 0.003) {
            if (MsgBox(QStringLiteral("La distancia minima es 0.003"), msg::OkCancelar | msg::Critico,
                       QStringLiteral("Pared:")) != msg::RespOk)
                return;
            T = 0.003;
        }
        const bool lado_marcado = d.Lee(3) == u"1";
        // Field 5 exists only for a sloping foot, where the heading takes number 4, so inclinado
        // must be tested before reading it.
        const bool horizontal = inclinado && d.Lee(5) == u"1";
        if (inclinado) Ajuste_Guarda(kQ, kSub, QStringLiteral("Hori"), d.Lee(5));
        Ajuste_Guarda(kQ, kSub, QStringLiteral("Elevacion"), Texto_General(H));
        if (!cerrada) {
            Ajuste_Guarda(kQ, kSub, QStringLiteral("Izqu"), lado_marcado ? QStringLiteral("Si") : QStringLiteral("No"));
            if (lado_marcado) T = -T;
        } else {
            // The side of the ring: the probe offset to the right is the shorter one when the
            // right side is the inside.
            std::vector<double> X(static_cast<size_t>(n)), Y(static_cast<size_t>(n));
            for (int32_t i = 1; i <= n; ++i) {
                X[size_t(i - 1)] = planta_x()[foot.Vertices[i]];
                Y[size_t(i - 1)] = planta_y()[foot.Vertices[i]];
            }
            const double p_mas = Perimetro_Cadena(Paralela_Cadena(X, Y, true, 0.1), true);
            const double p_menos = Perimetro_Cadena(Paralela_Cadena(X, Y, true, -0.1), true);
            // After this line T points outwards, and the ticked box then turns it inwards. A
            // clockwise square of side 10 has perimeters of 39.2 for +0.1 and 40.8 for -0.1: the
            // right is inside, so T becomes negative, and positive again for an interior wall.
            if (p_mas < p_menos) T = -T;
            if (lado_marcado) T = -T;
        }

        const int32_t antes = W.NPol;
        Paralela_a_Pol(pie, T, -1, -1);
        // The offset routine reports nothing back, so the count shows whether it created the
        // crest. Without this test an older polyline would be raised.
        if (W.NPol != antes + 1) return;
        const int32_t C = W.NPol;
        const auto cresta = std::as_const(W).Poli_Datos[C].Vertices;
        const int32_t nc = std::as_const(W).Poli_Datos[C].NVertices;
        auto& zz = alturas();
        // The last vertex of a closed crest is the same point as the first and would be raised by
        // H twice, so it is left out.
        const int32_t hasta = cerrada ? nc - 1 : std::min(n, nc);
        // Starts below any real height, so the first crest point replaces it even when negative.
        double M = -1e308;
        for (int32_t i = 1; i <= hasta; ++i) {
            zz[cresta[i]] = std::as_const(zz)[cresta[i]] + H;
            M = std::max(M, std::as_const(zz)[cresta[i]]);
        }
        // Levels the crest at its highest point: foot heights 10 and 12 with H = 3 give 13 and 15,
        // and then 15 for both.
        if (horizontal)
            for (int32_t i = 1; i <= hasta; ++i) zz[cresta[i]] = M;
        W.Poli_Datos[C].Capa = foot.Capa;
        if (cerrada) {
            // For a ring, crest corner j - 1 is paired with foot vertex j, so corner 1 belongs to
            // the foot's second vertex. A foot of five vertices gets four lines, and its repeated
            // corner is joined once.
            for (int32_t j = 2; j <= n; ++j) linea(foot.Vertices[j], cresta[j - 1], foot.Capa);
        } else {
            // In an open wall equal positions are paired; the loop covers vertices 1 to n - 1 and
            // the call after it the last one.
            for (int32_t j = 2; j <= n; ++j) linea(foot.Vertices[j - 1], cresta[j - 1], foot.Capa);
            linea(foot.Vertices[n], cresta[n], foot.Capa);
        }
        // The offset was told not to draw, so crest and lines are drawn together here, unless
        // En3D_Estado.Activa is -1.
        if (En3D_Estado.Activa != -1) Dibuja_1(0);
    });
}

} // namespace qlm
