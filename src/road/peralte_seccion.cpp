/*
 * Turns the points of a cross section drawn with the normal crown to given left and right slopes,
 * widening it as it turns. The entry points differ in what they turn: the active or the auxiliary
 * drawing, a stored drawing at a station, or arrays the caller owns. Each of them checks that
 * there is something to turn and ends in mueve_puntos, which moves the points one by one through
 * Peralte_Gira_Punto and then restores the end segments of polyline 1. The turn is relative to the
 * crown -B, so it must be applied once to an unturned section. A separate search marks the two
 * edge points and splits the lines that cross them.
 */
#include "road/peralte_seccion.h"

#include "work/constructores.h"
#include "work/deshacer.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/intersecciones.h"
#include "model/poli_medidas.h"
#include "road/peralte_obra.h"
#include "view/redibujo_ligero.h"

#include <cmath>

namespace qlm {

// Moves a point from the crown to the slope of its side, measured from the axis at x = 0, which
// stays put. P must be above B, since P - B is a divisor. With B = 2, P = 6, S = 1 and a right
// slope of 6, the point (5, -0.1) has t = 8 and w = 1, and goes to x = 6, y = -0.1 + 0.48 - 0.02 =
// 0.36, which is 6 percent of 6.
void Peralte_Gira_Punto(double& x, double& y, double izq, double dch, bool solo_izq, const Peralte_Ajustes_Datos& a) {
    const double B = a.Bombeo, P = a.Peralte, S = a.Sobreancho;
    if (x == 0) return;
    const bool derecha = x > 0;
    const double valor = derecha ? dch : izq;
    const double t = B + valor;
    // The widening grows with the turn: 0 at the crown -B, and the full S at either P or -P.
    double w = valor > 0 ? std::fabs(t / (B + P) * S) : std::fabs(t / (P - B) * S);
    // With Sobreancho_Dbl at 0 only one side widens: the left when solo_izq is set, otherwise the
    // right.
    if (a.Sobreancho_Dbl == 0 && (derecha ? solo_izq : !solo_izq)) w = 0;
    const double xn = derecha ? x + w : x - w;
    // The last term takes the added width w down at the crown slope, as if the section had been
    // drawn that wide, before t turns it.
    y = y + t * std::fabs(xn) / 100 - B * w / 100;
    x = xn;
}

namespace {

// The point arrays and polyline 1 that the superelevation works on.
struct Destino_Peralte {
    Arreglo<double>* X;
    Arreglo<double>* Y;
    int32_t NPuntos;
    const Poli_Datos* Pol1;
};

// Destination 0 is the active drawing, any other the auxiliary one. The point count is copied, so
// points created after this call are not in it. Without a polyline 1 it raises the subscript
// error.
Destino_Peralte destino_peralte(int16_t destino) {
    if (destino == 0) {
        if (W.NPol < 1) Lanza_Subindice();
        return {&W.PtoX, &W.PtoY, W.NPuntos, &std::as_const(W.Poli_Datos)[1]};
    }
    auto& a = Sesion.Dibujo_Aux;
    if (a.Polilineas.NPol < 1) Lanza_Subindice();
    return {&a.Puntos.PtoX, &a.Puntos.PtoY, a.Puntos.NPuntos, &std::as_const(a.Polilineas.Poli_Datos)[1]};
}

bool es_borde(const QString& c) { return c == QLatin1String("AnchoD") || c == QLatin1String("AnchoI"); }

bool capa_encendida_peralte(int32_t capa) {
    return capa >= 1 && capa <= std::min(W.NCapas, W.Capa_Datos.Limite_Superior()) &&
           std::as_const(W.Capa_Datos)[capa].Activa == -1;
}

// Moves the points of `d`, every one (`todos`) or those of polyline 1 in vertex order, then puts
// back the end segments of polyline 1 as they were.
void mueve_puntos(const Destino_Peralte& d, bool todos, bool giro, bool solo_izq, double izq, double dch, double ancho,
                  const Peralte_Ajustes_Datos& a) {
    const Poli_Datos& p1 = *d.Pol1;
    // Polyline 1 needs at least three vertices, since its second and third from each end are read
    // here. A, B, C and D are point indices; this B is not the crown.
    const int32_t N = p1.NVertices;
    const int32_t A = p1.Vertices[2], B = p1.Vertices[3], C = p1.Vertices[N - 1], D = p1.Vertices[N - 2];
    Arreglo<double>& X = *d.X;
    Arreglo<double>& Y = *d.Y;
    // Sides and end segments are taken before anything moves, because both are read from the
    // coordinates the loops below change.
    const bool izq_guardado = std::as_const(X)[B] < 0, dch_guardado = std::as_const(X)[D] > 0;
    const double dLx = X[B] - X[A], dLy = Y[B] - Y[A];
    const double dRx = X[D] - X[C], dRy = Y[D] - Y[C];
    auto gira = [&](int32_t q) {
        double x = X[q], y = Y[q];
        Peralte_Gira_Punto(x, y, izq, dch, solo_izq, a);
        X[q] = x;
        Y[q] = y;
    };
    if (todos) {
        // Runs over points rather than vertices, so a point shared by several polylines turns just
        // once. `giro` and `ancho` are not read on this path.
        for (int32_t q = 1; q <= d.NPuntos; ++q) gira(q);
    } else {
        for (int32_t j = 1; j <= N; ++j) {
            const int32_t q = p1.Vertices[j];
            // Without a turn, only the points of the chosen side shift outwards by `ancho`; those
            // within 0.1 of the axis stay. With `ancho` 1.5 on the right, x = 3.5 becomes 5.
            if (giro) gira(q);
            else if (!solo_izq && std::as_const(X)[q] > 0.1) X[q] = X[q] + ancho;
            else if (solo_izq && std::as_const(X)[q] < -0.1) X[q] = X[q] - ancho;
        }
    }
    // The outer point follows the inner one, so the segment keeps its length and direction. If B
    // rises from (-5, 0) to (-5, 0.2), A at (-7, -1) goes to (-7, -0.8).
    if (izq_guardado) {
        X[A] = X[B] - dLx;
        Y[A] = Y[B] - dLy;
    }
    if (dch_guardado) {
        X[C] = X[D] - dRx;
        Y[C] = Y[D] - dRy;
    }
}

// Whether the slopes turn a section drawn with the crown -B.
bool peralte_gira(const Peralte_Ajustes_Datos& a, double izq, double dch) {
    // Requiring P above B here also keeps the divisor P - B of Peralte_Gira_Punto above zero.
    return Peralte_Sobre_Bombeo(a) && !(izq == -a.Bombeo && dch == -a.Bombeo);
}

} // namespace

// Turns only the vertices of `pol1` in the caller's arrays; `npuntos` is not read on this path.
// There is no guard here, so an error reaches the caller.
void Peralte_Gira_Seccion(Arreglo<double>& X, Arreglo<double>& Y, int32_t npuntos, const Poli_Datos& pol1, double izq,
                          double dch, const Peralte_Ajustes_Datos& a) {
    if (peralte_gira(a, izq, dch)) mueve_puntos({&X, &Y, npuntos, &pol1}, false, true, false, izq, dch, 0, a);
}

void Clo_Peralte_Haz(int16_t modo, int16_t lado, double izq, double dch, double ancho, int16_t destino) {
    const Peralte_Ajustes_Datos a = Peralte_Ajustes_Carga();
    if (!peralte_gira(a, izq, dch)) return;
    Guarda_Procedimiento(QStringLiteral("Clo_Peralte_Haz"), [&] {
        const bool giro = modo == -1, solo_izq = lado == -1;
        // Only a widening without a turn (modo other than -1) looks for edge codes, and on the
        // active drawing it has them marked when no point carries one.
        if (!giro) {
            bool hay = false;
            for (int32_t i = 1; i <= W.NPuntos && !hay; ++i) hay = es_borde(std::as_const(W.PtoCod)[i]);
            if (!hay && destino == 0) {
                int16_t cero = 0;
                Clo_Peraltes_Mira(cero);
            }
        }
        // The destination is taken after the search above, which may add points: its point count
        // must include them for the new ones to be moved too.
        mueve_puntos(destino_peralte(destino), destino == 0, giro, solo_izq, izq, dch, ancho, a);
    });
}

void Peralte_Suma(Dibujo& d, double pk) {
    const Peralte_Ajustes_Datos a = Peralte_Ajustes_Carga();
    if (!Peralte_Sobre_Bombeo(a)) return;
    // A station the diagram does not reach keeps the normal crown the section is drawn with.
    int16_t lado = 0;
    // Clo_Peralte leaves these values alone where it has no slope to give, and the test that
    // follows then ends the call with the drawing untouched.
    double izq = -a.Bombeo, dch = -a.Bombeo;
    Clo_Peralte(pk, lado, izq, dch);
    if (izq == -a.Bombeo && dch == -a.Bombeo) return;
    Guarda_Procedimiento(QStringLiteral("Clo_Peralte_Haz"), [&] {
        auto& P = d.Puntos;
        if (d.Polilineas.NPol < 1) Lanza_Subindice();
        mueve_puntos({&P.PtoX, &P.PtoY, P.NPuntos, &std::as_const(d.Polilineas.Poli_Datos)[1]}, true, true, false, izq, dch,
                     0, a);
    });
}

void Clo_Peralte_Tecla(int16_t modo) {
    const int32_t d = Doc.Dibujo_Actual;
    // A stray key on a plan would move every point of it: only sections take it.
    if (d < 1 || d > Doc.Dibujos.Limite_Superior() || std::as_const(Doc.Dibujos)[d].Tipo != tipos::Seccion) return;
    Deshacer(0);
    // `modo` also serves as the side: -1 puts a one-sided widening on the left, any other value on
    // the right. Both sides turn to a slope of 6.
    Clo_Peralte_Haz(modo, modo, 6, 6, 0, 0);
    Dibuja_1(0);
}

// Finds the pavement edges from the closed polylines on lit layers: among the vertices next to one
// on the axis (within 0.01), the nearest on each side. It codes those two points and then gives
// the lines on lit layers that cross either edge a vertex there.
void Clo_Peraltes_Mira(int16_t& argumento) {
    (void)argumento;
    Guarda_Procedimiento(QStringLiteral("Clo_Peraltes_Mira"), [] {
        double L = -10000, R = 10000;
        int32_t izq = 0, dch = 0;
        auto X = [](int32_t q) { return std::as_const(W.PtoX)[q]; };
        for (int32_t i = 1; i <= std::min(W.NPol, W.Poli_Datos.Limite_Superior()); ++i) {
            const Poli_Datos& p = std::as_const(W.Poli_Datos)[i];
            if (!capa_encendida_peralte(p.Capa) || !(Poli_Cerrada(i, 0) > 0)) continue;
            // Keeps the neighbour closest to the axis on each side: of right-hand neighbours at 7
            // and 3.5, R ends at 3.5.
            auto candidato = [&](int32_t q) {
                if (X(q) > 0) {
                    if (X(q) < R) {
                        R = X(q);
                        dch = q;
                    }
                } else if (X(q) > L) {
                    L = X(q);
                    izq = q;
                }
            };
            for (int32_t j = 2; j <= p.NVertices; ++j) {
                const int32_t a = p.Vertices[j - 1], b = p.Vertices[j];
                if (X(a) > -0.01 && X(a) < 0.01) candidato(b);
                if (X(b) > -0.01 && X(b) < 0.01) candidato(a);
            }
        }
        // Old edge codes go first, so that a repeated search does not leave earlier edges marked
        // beside the new ones.
        for (int32_t q = 1; q <= W.NPuntos; ++q)
            if (es_borde(std::as_const(W.PtoCod)[q])) W.PtoCod[q].clear();
        W.PtoCod[dch] = QStringLiteral("AnchoD");
        W.PtoCod[izq] = QStringLiteral("AnchoI");
        // `n` is read before the insertions, so each new vertex pushes a segment past the end of
        // the loop; later passes pick it up. With 5 vertices and one insertion, the last of the
        // now 5 segments waits for the next pass.
        for (int pasada = 0; pasada < 3; ++pasada) {
            for (const double linea : {L, R}) {
                for (int32_t i = 1; i <= std::min(W.NPol, W.Poli_Datos.Limite_Superior()); ++i) {
                    if (!capa_encendida_peralte(std::as_const(W.Poli_Datos)[i].Capa)) continue;
                    const int32_t n = std::as_const(W.Poli_Datos)[i].NVertices;
                    for (int32_t j = 2; j <= n; ++j) {
                        const Poli_Datos& p = std::as_const(W.Poli_Datos)[i];
                        if (j > p.NVertices) break;
                        const int32_t a = p.Vertices[j - 1], b = p.Vertices[j];
                        const double xa = X(a), xb = X(b);
                        // Strict on both sides: a segment that merely touches the edge line
                        // already has its vertex there and is not split.
                        if (!((xa < linea && xb > linea) || (xa > linea && xb < linea))) continue;
                        double x = 0, y = 0;
                        int16_t paralelas = 0;
                        Interseccion_Rectas_Coef(xa, W.PtoY[a], xb, W.PtoY[b], linea, -1000, linea, 1000, x, y, paralelas);
                        Punto_crea(QString(), x, y, 0, QString(), 0);
                        Poli_Datos& q = W.Poli_Datos[i];
                        q.Vertices.Redim_Preserve(q.NVertices + 1);
                        // Shifts from the end backwards so that no vertex is overwritten: with 4
                        // vertices and j = 3, 4 goes to 5 and 3 to 4, which frees place 3 for the
                        // point just created.
                        for (int32_t k = q.NVertices; k >= j; --k) q.Vertices[k + 1] = q.Vertices[k];
                        q.Vertices[j] = W.NPuntos;
                        ++q.NVertices;
                    }
                }
            }
        }
        Dibuja_1(0);
    });
}

} // namespace qlm
