/*
 * Computes quick profiles along the working line, a polyline or a band of points, and hands them
 * to the profile window. The usual path is to bring the builder's terrain up to date, cut the
 * solids into the shared current profile, let the builder fill in distances and elevations, and
 * pass the result on. Line profiles rely on Perfil_mete_MDT having loaded the terrain beforehand,
 * while the polyline profile loads it itself. The end points live in the shared interaction state,
 * so a change to them here is seen by the other commands.
 */
#include "road/perfil_ordenes.h"

#include "view/interaccion.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "work/limpieza.h"
#include "work/proceso.h"
#include "platform/dialogos.h"
#include "road/perfil_mdt.h"
#include "road/perfil_solidos.h"
#include "road/perfil_ventana.h"
#include "road/perfiles_estado.h"
#include "work/ventana.h"
#include "terrain/mdt_rectas.h"
#include "terrain/rotura_mdt.h"
#include "terrain/triangulacion_rapida.h"
#include "view/pinta_rectangulos.h"
#include "view/transformaciones.h"

#include <cmath>

namespace qlm {

namespace {

// Clears the busy flag of the quick profile of a line on every way out, so that an error never
// leaves the quick profile switched off for the rest of the command.
struct Ocupado_Perfil {
    Ocupado_Perfil() { Perfiles.Perfil_Rapido_Ocupado = -1; }
    ~Ocupado_Perfil() { Perfiles.Perfil_Rapido_Ocupado = 0; }
};

void vacia(Arreglo<double>& a) { a.Redim(0); }

} // namespace

void Perfil_Rapido_Arranca(int16_t cancela) {
    if (cancela != 0) return;
    Inter.Modo_Entrada_Puntos = -1;
    Perfil_mete_MDT(0);
}

void Perfil_Rapido_Dibuja() {
    auto& P = Perfiles;
    const auto& I = Inter;
    if (P.Perfil_Rapido_Ocupado == -1 || (I.Pto2_X == P.Ultimo_X && I.Pto2_Y == P.Ultimo_Y)) return;
    // Taken only after the busy test above, so a call that is turned away does not clear the flag
    // of the one still running.
    Ocupado_Perfil ocupado;
    Guarda_Procedimiento(QStringLiteral("Perfil Rápido"), [&] {
        CargaBarra();
        Perfil_Barra.Puntos = 0;
        auto& r = P.Perfil_Actual;
        // Both counts start at zero so that an error further down does not leave the spans or
        // points of the previous line counted as current.
        r.NTramos = 0;
        r.NPerfil = 0;
        Proceso_En_Curso proceso{QString()};
        Revit_Perfil_Rapido(r, 0);
        Perfiles_Motor().Perfil_Linea(I.Pto1_X, I.Pto1_Y, I.Pto2_X, I.Pto2_Y, r);
        Perfil_Mete0(r.NPerfil, r.Perfil_D, r.Perfil_Z, I.Pto1_X, I.Pto1_Y, I.Pto2_X, I.Pto2_Y, 0, r);
        // The end point is recorded only once the profile has been handed over. After an error the
        // old pair stays, and the same point can be tried again.
        P.Ultimo_X = I.Pto2_X;
        P.Ultimo_Y = I.Pto2_Y;
    });
}

void Perfil_Aproximado(int16_t modo) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Perfil Aproximado : Error nº "); }, [&] {
        const auto& I = Inter;
        if (I.Pto1_X == I.Pto2_X && I.Pto1_Y == I.Pto2_Y) return;
        auto& r = Perfiles.Perfil_Actual;
        // This mode changes only the solid spans; the terrain profile already held is kept. The
        // other modes do the reverse and recompute the terrain beside the spans already cut.
        if (modo == -1) {
            Revit_Perfil_Rapido(r, 0);
            // The spans just cut are what this command is for: a window on screen shows them.
            if (Perfil_Barra.Visible) {
                Perfil_Dibuja1();
                Perfil_Ventana().Refresca();
            }
            return;
        }
        CargaBarra();
        Perfiles_Motor().Perfil_Aproximado(I.Pto1_X, I.Pto1_Y, I.Pto2_X, I.Pto2_Y, r);
        Perfil_Mete0(r.NPerfil, r.Perfil_D, r.Perfil_Z, I.Pto1_X, I.Pto1_Y, I.Pto2_X, I.Pto2_Y, 0, r);
    });
}

void Perfil_Polilinea(int32_t pol) {
    auto& P = Perfiles;
    if (pol == 0 || Sesion.Proceso_Ocupado == -1) return;
    Guarda_Procedimiento(QStringLiteral("Perfil Polilínea "), [&] {
        auto& r = P.Perfil_Actual;
        r.NTramos = 0;
        r.NPerfil = 0;
        Motor_Transversales& m = Perfiles_Motor();
        // The polyline profile has its own pair of count seals, apart from the pair
        // Perfil_mete_MDT keeps.
        if (W.NTri != P.Sello_Pol_Tri || W.NPuntos != P.Sello_Pol_Ptos || MDT_Rectas.NRectas == 0 || !Perfil_Modelo_Vigente()) {
            Inicia_Barra_Progreso(-1);
            m.Terreno_Carga(W.NPuntos, W.PtoX, W.PtoY, W.PtoZ, W.NTri, W.Tri1, W.Tri2, W.Tri3);
            Inicia_Barra_Progreso(0);
        }
        // The polylines are handed at every profile: an edited polyline keeps the counts.
        m.Polilineas_Carga(W.NPol, W.Poli_Datos, W.NTri, W.Tri1, W.Tri2, W.Tri3);
        CargaBarra();
        Proceso_En_Curso proceso{QString()};
        Revit_Perfil_Longitud(pol, r);
        if (!Hay_Triangulos(W)) m.Perfil_Polilinea_Sin_MDT(pol, r);
        else m.Perfil_Polilinea(pol, r);
        // The four line coordinates are zero because the polyline number identifies the path; the
        // line commands pass their end points and 0 as the polyline.
        Perfil_Mete0(r.NPerfil, r.Perfil_D, r.Perfil_Z, 0, 0, 0, 0, pol, r);
        P.Sello_Pol_Tri = W.NTri;
        P.Sello_Pol_Ptos = W.NPuntos;
    });
}

// Projects each survey point on the line and keeps those inside the band. For the line (0, 0) to
// (30, 40), the point (11, 23) has t = 1250 / 2500 = 0.5, so its distance along is 25; it lies 5
// away with a positive cross product of 250, so its offset is +5.
void Perfil_Por_Puntos2(double& x1, double& y1, double x2, double y2, double minimo, double semiancho, int32_t& n,
                        Arreglo<int32_t>& indices, Arreglo<double>& dis, Arreglo<double>& desvio) {
    Guarda_Procedimiento(QStringLiteral("Perfil_Por_Puntos2"), [&] {
        n = 0;
        indices.Redim(500);
        dis.Redim(500);
        desvio.Redim(500);
        // The start point is a reference, so the shift reaches the caller's own line. It also
        // gives two coincident points a length above zero, which the division by l2 needs.
        if (std::fabs(x1 - x2) < 0.0001) x1 += 0.0001;
        if (std::fabs(y1 - y2) < 0.0001) y1 += 0.0001;
        if (minimo == 0) minimo = 1;
        // A half width equal to the minimum finds nothing, and the outputs then end up empty.
        if (semiancho > minimo) {
            const double dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
            const auto& X = std::as_const(W.PtoX);
            const auto& Y = std::as_const(W.PtoY);
            for (int32_t p = 1; p <= W.NPuntos && l2 > 0; ++p) {
                // Inside the band: the foot falls on the centre line and the point lies within the
                // half width of it.
                const double t = ((X[p] - x1) * dx + (Y[p] - y1) * dy) / l2;
                if (t < 0 || t > 1) continue;
                const double v = Dist_Punto_Recta(X[p], Y[p], x1, y1, x2, y2);
                if (v > semiancho) continue;
                // Room grows in blocks of 500: point 501 raises the bound from 500 to 1000. The
                // three arrays must grow together because they share the index.
                if (++n > indices.Limite_Superior()) {
                    indices.Redim_Preserve(n + 499);
                    dis.Redim_Preserve(n + 499);
                    desvio.Redim_Preserve(n + 499);
                }
                indices[n] = p;
                dis[n] = t * std::sqrt(l2);
                const double lado = dx * (Y[p] - y1) - dy * (X[p] - x1);
                desvio[n] = lado > 0 ? v : -v;
            }
        }
        // Cuts the spare room away, so the bounds of the three arrays agree with n.
        indices.Redim_Preserve(n);
        dis.Redim_Preserve(n);
        desvio.Redim_Preserve(n);
    });
}

void Perfil_Rapido_Calcula(int32_t n, const Arreglo<int32_t>& indices, const Arreglo<double>& dis,
                           const Arreglo<double>& cota, const Arreglo<double>& desvio) {
    auto& P = Perfiles;
    if (P.Perfil_Rapido_Ocupado == -1) return;
    Ocupado_Perfil ocupado;
    Guarda_Procedimiento(QStringLiteral("Perfil Rápido"), [&] {
        const auto& I = Inter;
        CargaBarra();
        // The band points go in before the terrain line is computed; all four arrays run from 1 to
        // n in the same order.
        Perfil_Anade(n, indices, dis, cota, desvio);
        auto& r = P.Perfil_Actual;
        Perfiles_Motor().Perfil_Linea(I.Pto1_X, I.Pto1_Y, I.Pto2_X, I.Pto2_Y, r);
        Perfil_Mete(r.NPerfil, r.Perfil_D, r.Perfil_Z, I.Pto1_X, I.Pto1_Y, I.Pto2_X, I.Pto2_Y, 0);
    });
}

void Perfil_Por_Ancho(double semiancho) {
    auto& P = Perfiles;
    Guarda_Procedimiento(QStringLiteral("Perfil_Por_Ancho"), [&] {
        // The previous band is emptied before the width is checked, so a refused width leaves no
        // old points behind.
        P.Puntos_Ancho_N = 0;
        P.Puntos_Ancho_Indice.Redim(0);
        vacia(P.Puntos_Ancho_D);
        vacia(P.Puntos_Ancho_Desvio);
        vacia(P.Puntos_Ancho_Z);
        const auto& banda = Rectangulos_Estado.Rectangulo_3P;
        double w = semiancho;
        if (semiancho == -1) w = banda.Semiancho;
        // A width of exactly 1 is refused too, and so is a NaN because the test is negated. What
        // passes is above the minimum of 1 given to the search below.
        if (!(w > 1)) {
            MsgBox(QStringLiteral("Tienes que dar un ancho de perfil mayor de 1 metro"), msg::Critico,
                   QStringLiteral("Perfil con Ancho:"));
            return;
        }
        auto& I = Inter;
        // The centre line of the band becomes the working line, which the search and the profile
        // below both read.
        if (semiancho == -1) {
            I.Pto1_X = banda.Eje_Inicio.x();
            I.Pto1_Y = banda.Eje_Inicio.y();
            I.Pto2_X = banda.Eje_Fin.x();
            I.Pto2_Y = banda.Eje_Fin.y();
        }
        Perfil_Por_Puntos2(I.Pto1_X, I.Pto1_Y, I.Pto2_X, I.Pto2_Y, 1, w, P.Puntos_Ancho_N, P.Puntos_Ancho_Indice,
                           P.Puntos_Ancho_D, P.Puntos_Ancho_Desvio);
        const int32_t n = P.Puntos_Ancho_N;
        bool temporal = false;
        if (!Hay_Triangulos(W)) {
            if (n == 0) return;
            // Without a terrain model, a temporary one of the band points gives the line's terrain
            // (their offsets as parts of the half width: all of them lie within the band).
            Arreglo<double> banda;
            banda.Redim(n);
            // An offset of -3 in a half width of 12 becomes 0.25; the side is dropped.
            for (int32_t i = 1; i <= n; ++i) banda[i] = std::fabs(P.Puntos_Ancho_Desvio[i]) / w;
            Triangulate(n, P.Puntos_Ancho_Indice, banda);
            temporal = W.NTri >= 0;
        }
        // Must follow the temporary triangulation, since the builder has to hold those triangles
        // before the centre line is profiled.
        Perfil_mete_MDT(0);
        P.Puntos_Ancho_Z.Redim(n);
        for (int32_t i = 1; i <= n; ++i) P.Puntos_Ancho_Z[i] = std::as_const(W.PtoZ)[P.Puntos_Ancho_Indice[i]];
        Perfil_Rapido_Calcula(n, P.Puntos_Ancho_Indice, P.Puntos_Ancho_D, P.Puntos_Ancho_Z, P.Puntos_Ancho_Desvio);
        // Only a model made by this call is removed; triangles that were there before are kept.
        if (temporal) Borra_MDT();
    });
}

void Ver_dos_puntos() {
    auto& I = Inter;
    // Guide lines are held in screen coordinates, so both ends are converted from drawing
    // coordinates at the current view.
    I.Lineas_Guia[1] = {true, double(Pantalla_X(I.Pto1_X)), double(Pantalla_Y(I.Pto1_Y)), double(Pantalla_X(I.Pto2_X)),
                        double(Pantalla_Y(I.Pto2_Y))};
    Ventana().Interaccion_Refresca();
}

} // namespace qlm
