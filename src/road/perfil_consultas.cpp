/*
 * Reads polylines of the active drawing as graphs of elevation against station. Pol_Vertices_XY
 * copies the vertices into arrays counted from 1, and Cota_En_Abscisa interpolates on them and
 * reports which case applied. Pol_Y_en_X returns that elevation alone, while Perfil_Cota_en_PK
 * also uses the case to decide which marks to draw on a picture. The axis number of a drawing is
 * taken from its name.
 */
#include "road/perfil_consultas.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "platform/picture.h"
#include "road/perfiles_estado.h"
#include "view/pinta_lienzo.h"
#include "view/transformaciones.h"
#include "work/pintores_estado.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qlm {

namespace {

// Y where the vertical through x meets the line through (xa, ya) and (xb, yb); false when the
// line is itself vertical.
bool vertical_corta(double x, double xa, double ya, double xb, double yb, double& y) {
    if (xa == xb) return false;
    // Also serves beyond the two points: through (10, 100) and (20, 104), x = 15 gives 102 and x =
    // 5 gives 98.
    y = ya + (x - xa) * (yb - ya) / (xb - xa);
    // Points almost above one another can overflow the quotient; that counts as no crossing.
    return std::isfinite(y);
}

} // namespace

// Element 0 is a filler, so the arrays hold one element more than the polyline has vertices, and
// an empty polyline gives size 1.
void Pol_Vertices_XY(int32_t pol, std::vector<double>& X, std::vector<double>& Y) {
    if (pol < 1 || pol > W.NPol) Lanza_Subindice();
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[pol];
    X.assign(1, 0);
    Y.assign(1, 0);
    for (int32_t k = 1; k <= p.NVertices; ++k) {
        const int32_t v = p.Vertices[k];
        X.push_back(std::as_const(W.PtoX)[v]);
        Y.push_back(std::as_const(W.PtoY)[v]);
    }
}

double Marcas_Base(const Picture& imagen) {
    // Rows of the picture stand on a page as many times lower as the page is wider.
    const double pagina = pinta::Pdf() ? pinta::Pdf_Razon(imagen) : 1;
    if (Perfiles.Marcas_Nivel_Fijo == -1) return (imagen.Alto() - 335) * pagina;
    double base = 0;
    // The first "INICIO" text in drawing order decides; later ones are not looked at.
    for (int32_t t = 1; t <= std::min(W.NTex, W.Texto_Datos.Limite_Superior()); ++t) {
        const Texto_Datos& tx = std::as_const(W.Texto_Datos)[t];
        if (tx.Texto == QLatin1String("INICIO")) {
            base = Pantalla_Y(tx.Y3);
            break;
        }
    }
    // Zero stands for "no text found", so a datum falling exactly on row 0 also takes the
    // fallback. On a picture 800 high, with no page scaling, that is row 725, against 465 for the
    // fixed level.
    return base == 0 ? (imagen.Alto() - 75) * pagina : base;
}

void Marca_Corte_Relleno(Picture& p, double pk, double z, double terreno, double base) {
    const double px = Pantalla_X(pk), pz = Pantalla_Y(z), pt = Pantalla_Y(terreno);
    // With grade 102 and terrain 100 the green line joins both and the dotted one starts at 100;
    // with terrain 105 the line is red and the dotted one starts at 102. Equal heights count as
    // fill.
    const bool terraplen = terreno <= z;
    p.DrawStyle = 0;
    p.DrawWidth = 2;
    pinta::Linea_Y_Pdf(p, px, pz, px, pt, terraplen ? RGB(0, 255, 0) : RGB(255, 0, 0));
    p.DrawWidth = 1;
    p.DrawStyle = 2;
    pinta::Linea_Y_Pdf(p, px, terraplen ? pt : pz, px, base, RGB(255, 255, 255));
    p.DrawStyle = 0;
}

void Marca_Extension(Picture& p, double pk, double z, double x, double y, int32_t pol) {
    const Poli_Datos& pl = std::as_const(W.Poli_Datos)[pol];
    const int32_t c = pl.Capa;
    // A layer number outside the table gives colour 0, black, instead of an index error.
    const int32_t color = c >= 1 && c <= W.Capa_Datos.Limite_Superior() ? std::as_const(W.Capa_Datos)[c].Color : 0;
    p.DrawWidth = 1;
    p.DrawStyle = 2;
    pinta::Linea_Y_Pdf(p, Pantalla_X(pk), Pantalla_Y(z), Pantalla_X(x), Pantalla_Y(y), color);
    p.DrawStyle = 0;
}

double Cota_En_Abscisa(std::span<const double> X, std::span<const double> Y, double x, Abscisa_Caso& caso) {
    caso = Abscisa_Caso::Ninguno;
    const size_t n = std::min(X.size(), Y.size());
    if (n < 2) return 0;
    double y = 0;
    for (size_t i = 2; i < n; ++i) {
        // Both ends are included, so a station on a shared vertex is settled by the earlier
        // segment. Segments running from right to left fail this test.
        if (X[i - 1] <= x && x <= X[i] && vertical_corta(x, X[i - 1], Y[i - 1], X[i], Y[i], y)) {
            caso = Abscisa_Caso::Tramo;
            return y;
        }
    }
    // The sizes count the filler, so extending a segment needs at least three elements, that is,
    // two vertices.
    if (n < 3) return 0;
    if (x < X[1]) {
        if (!vertical_corta(x, X[1], Y[1], X[2], Y[2], y)) return 0;
        caso = Abscisa_Caso::Extiende_Inicio;
        return y;
    }
    // Compared with the first vertex because stations held by a segment have already returned. For
    // (0, 100), (10, 102), (20, 101) and x = 25, the last segment gives 102 - 1.5 = 100.5.
    if (x > X[1]) {
        if (!vertical_corta(x, X[n - 2], Y[n - 2], X[n - 1], Y[n - 1], y)) return 0;
        caso = Abscisa_Caso::Extiende_Final;
        return y;
    }
    return 0;
}

int32_t Eje_De_Nombre(const QString& nombre) {
    // The prefix is 12 characters long, so a name no longer than that has no number after it.
    if (nombre.size() <= 12 || !nombre.contains(QLatin1String("Rasante Eje "))) return 1;
    const double v = Val_Punto(QStringView(nombre).mid(12));
    const double r = std::nearbyint(v);   // halves to the even neighbour
    // The range is tested before the cast, since converting a double that does not fit an int32_t
    // is undefined.
    if (r == 0 || !std::isfinite(r) || std::fabs(r) > 2147483647.0) return 1;
    return int32_t(r);
}

int32_t Dibujo_Eje_Numero() {
    const int32_t d = Doc.Dibujo_Actual;
    if (d < 0 || d > Doc.Dibujos.Limite_Superior()) return 1;
    return Eje_De_Nombre(std::as_const(Doc.Dibujos)[d].Nombre);
}

double Pol_Y_en_X(double x, int32_t pol) {
    std::vector<double> X, Y;
    Pol_Vertices_XY(pol, X, Y);
    // The case is dropped here, so a caller cannot tell a true elevation of 0 from no answer.
    Abscisa_Caso caso;
    return Cota_En_Abscisa(X, Y, x, caso);
}

double Perfil_Cota_en_PK(double pk, int32_t pol, double terreno, int16_t dibuja, Picture* imagen) {
    std::vector<double> X, Y;
    Pol_Vertices_XY(pol, X, Y);
    Abscisa_Caso caso;
    const double z = Cota_En_Abscisa(X, Y, pk, caso);
    if (dibuja != -1 || imagen == nullptr || X.size() < 2) return z;
    Picture& p = *imagen;
    const double base = Marcas_Base(p);
    // The caller's pen width and style are put back at the end, after the marker routines have
    // changed them.
    const int ancho = p.DrawWidth, estilo = p.DrawStyle;
    p.DrawWidth = 1;
    p.DrawStyle = 0;
    pinta::Linea_Y_Pdf(p, Pantalla_X(X[1]), base, Pantalla_X(X.back()), base, RGB(255, 255, 255));
    // The base line is drawn regardless; the marker needs an elevation that was really found and
    // polylines switched on.
    if (caso != Abscisa_Caso::Ninguno && W.Ver_Flags.Polilineas_Ver == 1) {
        Marca_Corte_Relleno(p, pk, z, terreno, base);
        if (caso != Abscisa_Caso::Tramo) {
            const size_t v = caso == Abscisa_Caso::Extiende_Inicio ? 1 : X.size() - 2;
            Marca_Extension(p, pk, z, X[v], Y[v], pol);
        }
    }
    p.DrawWidth = ancho;
    p.DrawStyle = estilo;
    return z;
}

double Pol_Y_min(int32_t pol) {
    double r = 0;
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Pol_Y_min : Error nº "); }, [&] {
        std::vector<double> X, Y;
        Pol_Vertices_XY(pol, X, Y);
        if (Y.size() < 2) return;
        // Skips the filler 0, which would otherwise be the minimum of a profile lying wholly above
        // zero.
        r = *std::min_element(Y.begin() + 1, Y.end());
    });
    return r;
}

} // namespace qlm
