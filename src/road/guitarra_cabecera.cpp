// The band table's frame, rows and captions, its column writers, and the pieces the two tables
// share (stations at a spacing, ordinates, exaggeration, the caption of the exaggeration).
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "kernels/columnas_aparte.h"
#include "road/guitarra.h"
#include "road/lote_trabajo.h"
#include "road/perfil_consultas.h"
#include "view/gdi.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// Face of the row captions and of the datum text; Guitarra_Rotula_Deformacion spells the same name
// out when it adds a caption of its own.
const QString Romans = QStringLiteral("ROMANS");
// Face of the column values and diagram labels. The labels are measured with it too, so the boxes
// that keep them apart match the drawn text.
const QString Simplex = QStringLiteral("Simplex");

// A column text: rotated to read downwards, at the column's X.
void columna(const QString& t, double X, double y, double H, int32_t capa, double dx, Lote_Trabajo& lote) {
    // dx moves only the text; the column's marker point stays on the true station X.
    lote.Texto(t, X + H / 2 + dx, y, -100, H, Simplex, capa);
}

void caption(const QString& t, double Xini, double y, double H, int32_t capa, Lote_Trabajo& lote) {
    // Starts 1.5 H inside the frame's left edge: with Xini = 0 and H = 2 the edge is at -86 and
    // the caption at -83.
    lote.Texto(t, Xini + H / 2 - 42 * H, y, 0, 2 * H, Romans, capa);
}

} // namespace

void Texto_cabecera(double Xini, double Xfin, double Z0, double H, int32_t capa, Lote_Trabajo& lote) {
    auto& G = Guitarra_Estado;
    G.Xini = Xini;
    G.Z0 = Z0;
    G.H = H;
    G.Capa = capa;
    // Taken before the table adds its first text; taken later, the search for the diagram captions
    // would begin past them.
    G.Primer_Texto = W.NTex;
    Guarda_Procedimiento(QStringLiteral("Texto_cabecera en "), [&] {
        const QString cod = QStringLiteral("/");
        auto punto = [&](double x, double y) { return lote.Punto(QString(), x, y, 0, cod, capa); };
        const int32_t p1 = punto(Xini - 43 * H, Z0 - 2 * H), p2 = punto(Xini - 2 * H, Z0 - 2 * H),
                      p3 = punto(Xfin + 2 * H, Z0 - 2 * H), p4 = punto(Xfin + 2 * H, Z0 - 56 * H),
                      p5 = punto(Xini - 2 * H, Z0 - 56 * H), p6 = punto(Xini - 43 * H, Z0 - 56 * H);
        // Slot 0 of a vertex list holds the polyline's kind and the vertices start at 1; p6 stands
        // at both ends to close the frame.
        lote.Poli({0, p6, p1, p2, p3, p4, p5, p6}, 0);
        lote.Poli({0, p2, p5}, 0);
        // The column writers place their values by these same 8 H rows, so both must change
        // together. With Z0 = 100 and H = 2 the lines lie between Y = 80 (k = 10) and Y = 0 (k =
        // 50).
        for (double k : {50.0, 42.0, 34.0, 26.0, 18.0, 10.0}) {
            const int32_t a = punto(Xfin + 2 * H, Z0 - k * H), b = punto(Xini - 43 * H, Z0 - k * H);
            lote.Poli({0, a, b}, 0);
        }
        lote.Texto(QStringLiteral("PC=") + Formato_Num(Z0, 2), Xini - 10 * H, Z0 + 0.2 * H, 0, H, Romans, capa);
        caption(QStringLiteral("Perfil Nº"), Xini, Z0 - 54 * H, H, capa, lote);
        caption(QStringLiteral("Distáncias a Origen"), Xini, Z0 - 48 * H, H, capa, lote);
        caption(QStringLiteral("Distáncias Parciales"), Xini, Z0 - 40 * H, H, capa, lote);
        caption(QStringLiteral("Cotas de Terreno"), Xini, Z0 - 32 * H, H, capa, lote);
        caption(QStringLiteral("Cotas de Rasante"), Xini, Z0 - 24 * H, H, capa, lote);
        caption(QStringLiteral("Cotas Rojas Terraplen"), Xini, Z0 - 8 * H, H, capa, lote);
        caption(QStringLiteral("Cotas Rojas Desmonte"), Xini, Z0 - 16 * H, H, capa, lote);
        double hallado = 0;
        Guitarra_Diagramas(Z0 - 62 * H, Z0 - 70 * H, hallado, H, lote);
        if (hallado == 1) {
            caption(QStringLiteral("Diagrama de Curvatura"), Xini, Z0 - 62 * H, H, capa, lote);
            caption(QStringLiteral("Diagrama de Peraltes"), Xini, Z0 - 70 * H, H, capa, lote);
        }
    });
}

// Works in three passes: the polylines are moved and their labels gathered, the labels of each
// diagram are spread along X, and only then are the texts made, because a label's final place
// depends on the ones before it.
void Guitarra_Diagramas(double Yc, double Yp, double& hallado, double H, Lote_Trabajo& lote) {
    W.CapaActual = 3;
    const int32_t capa = W.CapaActual;
    bool con_peralte = false, con_curvatura = false;
    double d_peralte = 0, d_curvatura = 0;
    // The labels of each diagram, kept apart along its band as the band's values are.
    struct Rotulo {
        QString texto;
        double x, y, orientacion, h;
        bool peralte;
    };
    std::vector<Rotulo> rotulos;
    for (int32_t i = 1; i <= std::min(W.NPol, W.Poli_Datos.Limite_Superior()); ++i) {
        const Poli_Datos& p = std::as_const(W.Poli_Datos)[i];
        if (p.Vertices.Limite_Superior() < 0) continue;
        const int32_t tipo = p.Vertices[0];
        const bool peralte = tipo == -101 || tipo == -102 || tipo == -103;
        const bool curvatura = tipo == -104 || tipo == -105;
        if (!peralte && !curvatura) continue;
        for (int32_t k = 1; k <= p.NVertices; ++k) {
            const int32_t v = p.Vertices[k];
            if (v < 1 || v > W.NPuntos) continue;
            bool& primero = peralte ? con_peralte : con_curvatura;
            double& d = peralte ? d_peralte : d_curvatura;
            // The first vertex met fixes one shift for the whole diagram, across all its
            // polylines, so the shape is kept. With Yc = -24 and a first vertex at Y = 5 the shift
            // is -29, and a vertex at 8 goes to -21.
            if (!primero) {
                d = (peralte ? Yp : Yc) - W.PtoY[v];
                primero = true;
                hallado = 1;
            }
            W.PtoY[v] += d;
            const double x = W.PtoX[v], y = W.PtoY[v];
            // A station is named once in its diagram: a step of the diagram has two vertices there.
            const QString pk = Formato_Num(x, 3);
            // Only kinds -103 and -105 give station labels. Two stations count as one when their
            // texts agree to three decimals.
            if ((tipo == -103 || tipo == -105) && std::none_of(rotulos.begin(), rotulos.end(), [&](const Rotulo& r) {
                    return r.peralte == peralte && r.orientacion == 300 && r.texto == pk;
                }))
                rotulos.push_back({pk, x, y, 300, H, peralte});
            const QString& cod = std::as_const(W.PtoCod)[v];
            if (!cod.isEmpty()) {
                // A superelevation code that begins with a minus gets height 0: it takes no part
                // in the spacing below, yet its text is still added.
                const double h = peralte && cod.startsWith(QLatin1Char('-')) ? 0 : H;
                rotulos.push_back({cod + QStringLiteral(" "), x, y, 0, h, peralte});
            }
        }
    }
    for (const bool peralte : {false, true}) {
        // Along the band by their points; at one point its station, then its name.
        std::vector<size_t> de;
        for (size_t i = 0; i < rotulos.size(); ++i)
            if (rotulos[i].peralte == peralte && rotulos[i].h > 0) de.push_back(i);
        // The order decides which label gives way, since a box is pushed only by boxes already
        // placed.
        std::stable_sort(de.begin(), de.end(), [&](size_t a, size_t b) {
            return rotulos[a].x < rotulos[b].x || (rotulos[a].x == rotulos[b].x && rotulos[a].orientacion > rotulos[b].orientacion);
        });
        std::vector<QRectF> cajas;
        for (const size_t i : de) {
            const Rotulo& r = rotulos[i];
            cajas.push_back(Rotulo_Caja(r.x, r.y, r.orientacion, r.h, Texto_Ancho_GDI(r.texto, r.h, Simplex)));
        }
        // A turned label's box is 1.6 H wide, so taking 1.6 off the separation leaves a pushed
        // turned label Guitarra_Separacion times H from its turned neighbour, point to point.
        const std::vector<double> dx = Cajas_Separadas(cajas, (Guitarra_Separacion - 1.6) * H);
        for (size_t k = 0; k < de.size(); ++k) rotulos[de[k]].x += dx[k];
    }
    for (const Rotulo& r : rotulos) lote.Texto(r.texto, r.x, r.y, r.orientacion, r.h, Simplex, capa);
}

void Guitarra_Fila_Rasante(const QString& nombre, double X, double parcial, double terreno, double rasante,
                           double roja, double Z0, double H, int32_t capa, double dx, Lote_Trabajo& lote) {
    lote.Punto(QString(), X, Z0 - 53 * H, 0, QStringLiteral("/"), capa);
    // The test is on the rounded text: 0.004 reads "0.00" and leaves both rows empty, while 0.006
    // is written. The value goes in without its sign, which shows only in the row chosen.
    if (Formato_Num(std::fabs(roja), 2, 0) != QLatin1String("0.00"))
        columna(Formato_Num(std::fabs(roja), 2, 4), X, roja < 0 ? Z0 - 9 * H : Z0 - 17 * H, H, capa, dx, lote);
    columna(Formato_Num(rasante, 2, 4), X, Z0 - 25 * H, H, capa, dx, lote);
    columna(nombre, X, Z0 - 54 * H, H, capa, dx, lote);
    columna(Formato_Num(X, 2, 4), X, Z0 - 49 * H, H, capa, dx, lote);
    columna(Formato_Num(parcial, 2, 4), X, Z0 - 41 * H, H, capa, dx, lote);
    columna(Formato_Num(terreno, 2, 4), X, Z0 - 33 * H, H, capa, dx, lote);
}

// Uses the same row heights as Guitarra_Fila_Rasante, so both fit the one frame; the grade and red
// elevation rows get no value.
void Guitarra_Fila_Terreno(const QString& nombre, double X, double parcial, double terreno, double Z0, double H,
                           int32_t capa, double dx, Lote_Trabajo& lote) {
    lote.Punto(QString(), X, Z0 - 53 * H, 0, QStringLiteral("/"), capa);
    columna(nombre, X, Z0 - 54 * H, H, capa, dx, lote);
    columna(Formato_Num(X, 2, 4), X, Z0 - 49 * H, H, capa, dx, lote);
    columna(Formato_Num(parcial, 2, 4), X, Z0 - 41 * H, H, capa, dx, lote);
    columna(Formato_Num(terreno, 2, 4), X, Z0 - 33 * H, H, capa, dx, lote);
}

// The end is tested on the running sum t, but each station is stored as x1 + k·S, so rounding does
// not pile up in the stored values. With x1 = 0, xn = 25 and S = 10 the result is 0, 10, 20, 25.
bool Estaciones_Equidistantes(double x1, double xn, double S, int32_t tope, std::vector<double>& e) {
    e.clear();
    double t = x1;
    bool completo = false;
    for (int32_t k = 0;; ++k) {
        if (S > 0 ? t > xn : S < 0 ? t < xn : false) {
            completo = true;
            break;
        }
        // The limit counts regular stations only; xn is still appended below, so the list can hold
        // tope + 1 values.
        if (k >= tope) break;
        e.push_back(x1 + k * S);
        t += S;
    }
    e.push_back(xn);
    return completo;
}

QRectF Rotulo_Caja(double x, double y, double orientacion, double h, double ancho) {
    // The cell of 1.6 heights, its top 0.8 of it from the point, across the text's way.
    const double arriba = 0.8 * 1.6 * h, abajo = 1.6 * h - arriba;
    // With h = 2 the box reaches 2.56 to the left of the point and 0.64 to its right. The
    // rectangle's top is the lower Y here, because the world's Y grows upwards.
    if (orientacion == 300) return QRectF(QPointF(x - arriba, y), QPointF(x + abajo, y + ancho));
    return QRectF(QPointF(x, y - abajo), QPointF(x + ancho, y + arriba));
}

std::vector<double> Cajas_Separadas(const std::vector<QRectF>& cajas, double hueco) {
    std::vector<QRectF> puestas;
    std::vector<double> dx(cajas.size(), 0);
    for (size_t i = 0; i < cajas.size(); ++i) {
        QRectF r = cajas[i];
        // Past every box it would meet, each passed once: the loop ends.
        for (bool choca = true; choca;) {
            // A move to the right can bring the box against one already compared in this pass, so
            // passes repeat until one finds no clash.
            choca = false;
            for (const QRectF& p : puestas)
                if (r.left() < p.right() + hueco && r.right() > p.left() - hueco && r.top() < p.bottom() && r.bottom() > p.top()) {
                    // The boxes meet only while r's left edge is short of this value, so the move
                    // is to the right. Two level boxes 3 wide at X = 0 and X = 1 with hueco 0.5:
                    // the second goes to 3.5, an offset of 2.5.
                    r.moveLeft(p.right() + hueco);
                    choca = true;
                }
        }
        puestas.push_back(r);
        dx[i] = r.left() - cajas[i].left();
    }
    return dx;
}

std::vector<double> Ordenadas_En_Abscisas(std::span<const double> X, std::span<const double> Y,
                                          const std::vector<double>& abscisas) {
    std::vector<double> r(abscisas.size(), 0);
    // Slot 0 of X and Y is no vertex, so n is one more than the vertex count and n >= 3 means at
    // least one segment.
    const size_t n = std::min(X.size(), Y.size());
    const bool creciente = n >= 2 && std::is_sorted(X.begin() + 1, X.begin() + ptrdiff_t(n));
    for (size_t k = 0; k < abscisas.size(); ++k) {
        const double x = abscisas[k];
        if (creciente && n >= 3) {
            // The first vertex at or beyond x ends the first segment that holds x (a vertical
            // segment there is passed over, as the scan in vertex order does).
            size_t i = size_t(std::lower_bound(X.begin() + 1, X.begin() + ptrdiff_t(n), x) - X.begin());
            while (i < n && i >= 2 && X[i - 1] == X[i]) ++i;
            // An x at or before the first vertex (i = 1) or past the last (i = n) fails here and
            // goes to Cota_En_Abscisa. The loop above leaves X[i - 1] and X[i] different, so the
            // division holds. With X = 0, 10, 20, Y = 100, 102, 101 and x = 15, i is 3 and the
            // result 101.5.
            if (i >= 2 && i < n && X[i - 1] <= x && x <= X[i]) {
                r[k] = Y[i - 1] + (x - X[i - 1]) * (Y[i] - Y[i - 1]) / (X[i] - X[i - 1]);
                continue;
            }
        }
        Abscisa_Caso caso;
        r[k] = Cota_En_Abscisa(X.first(n), Y.first(n), x, caso);
    }
    return r;
}

// Run it once per table, after its points are in the work data: a second run would overwrite the
// true elevation kept in Z and stretch Y again. With Z0 = 100 and E = 5, Y = 103 becomes 115 and Z
// keeps 103. Points at or below Z0, the table's rows among them, stay put, and texts are not moved
// at all.
void Guitarra_Exagera(double Z0, double E) {
    for (int32_t i = 1; i <= W.NPuntos; ++i) {
        const double y = W.PtoY[i];
        W.PtoZ[i] = y;
        if (y > Z0) W.PtoY[i] = Z0 + (y - Z0) * E;
    }
}

void Guitarra_Rotula_Deformacion(double E) {
    const auto& G = Guitarra_Estado;
    const QString texto = QStringLiteral("Deformación Vertical =") + (E >= 0 ? QStringLiteral(" ") : QString()) +
                          Texto_General(E);
    int32_t curvatura = 0, peraltes = 0;
    for (int32_t t = G.Primer_Texto + 1; t <= std::min(W.NTex, W.Texto_Datos.Limite_Superior()); ++t) {
        const QString& s = std::as_const(W.Texto_Datos)[t].Texto;
        if (curvatura == 0 && s == QLatin1String("Diagrama de Curvatura")) curvatura = t;
        if (peraltes == 0 && s == QLatin1String("Diagrama de Peraltes")) peraltes = t;
    }
    // Emptied rather than removed, so the number found for the curvature caption still holds
    // below.
    if (peraltes > 0) W.Texto_Datos[peraltes].Texto.clear();
    if (curvatura > 0) {
        W.Texto_Datos[curvatura].Texto = texto;
        return;
    }
    Lote_Trabajo lote;
    // The same place and height that caption() gives the curvature row.
    lote.Texto(texto, G.Xini + G.H / 2 - 42 * G.H, G.Z0 - 62 * G.H, 0, 2 * G.H, QStringLiteral("ROMANS"), G.Capa);
}

} // namespace qlm
