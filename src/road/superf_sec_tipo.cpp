/*
 * Measures the cut and fill of one section in the active drawing, stores both in that drawing's
 * block and draws the annotated sheet around it. Superf_Sec_Tipo drives the work: it prepares the
 * two lines, has the pieces built and fills a Bloque_Cubicacion, whose lines a Hoja writes from
 * the top of the label block down. The topsoil and volume lines follow once they are known, so
 * call order is the order on the sheet. Cubicacion_Estado carries areas, PK and totals between
 * sections, so with volumes on they must come in PK order.
 */
#include "road/superf_sec_tipo.h"

#include "view/sel_estado.h"
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/capas_crea.h"
#include "model/poli_superficie.h"
#include "model/polilineas_crea.h"
#include "platform/ajustes.h"
#include "platform/picture.h"
#include "road/desbroce_seccion.h"
#include "kernels/columnas_aparte.h"
#include "road/guitarra.h"
#include "road/seccion_lineas.h"
#include "road/superficies_seccion.h"
#include "view/gdi.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

const QString Sub_Seccion_Tipo = QStringLiteral("Seccion Tipo");
const QString Fuente_Bloque = QStringLiteral("Courier New");
constexpr int32_t Hoja_Blanco = RGB(255, 255, 255);

// Polygon kind of the pieces from the setting "Color Relleno T".
int32_t tipo_relleno(const QString& t) {
    // None of these kinds is -63, by which Superf_Sec_Tipo later finds the topsoil polygon, so a
    // filled piece cannot be taken for topsoil.
    static const std::pair<const char*, int32_t> tabla[] = {{"1", -61}, {"2", -54}, {"3", -55}, {"4", -52},
                                                            {"5", -53}, {"6", -50}, {"7", -51}};
    for (const auto& [k, v] : tabla)
        if (t == QLatin1String(k)) return v;
    return 0;
}

// Returns a reference into the document, so writes through it are stored at once; without a valid
// active drawing it raises the subscript error.
Perfil_Bloque& bloque_activo() {
    if (Doc.Dibujo_Actual < 1 || Doc.Dibujo_Actual > std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()))
        Lanza_Subindice();
    return Doc.Dibujos[Doc.Dibujo_Actual].Perfil_Bloque;
}

int32_t vertices_pol(int32_t p) {
    if (p < 1 || p > W.NPol) return 0;
    const Poli_Datos& l = std::as_const(W.Poli_Datos)[p];
    return std::min(l.NVertices, l.Vertices.Limite_Superior());
}

// A two-point line between two new points, on the current layer.
void linea_hoja(double x1, double y1, double x2, double y2) {
    Punto_crea(QString(), x1, y1, 0, QString(), 0);
    Punto_crea(QString(), x2, y2, 0, QString(), 0);
    Poli_crea(2, 0);
    Poli_Datos& p = W.Poli_Datos[W.NPol];
    // The two points were appended just before, so they are the last two; a point created in
    // between would shift these indices.
    p.Vertices[1] = W.NPuntos - 1;
    p.Vertices[2] = W.NPuntos;
}

// A leader label: its number text "1" and its third point at (x3, y3).
void con_guia(double x3, double y3) {
    // Works on the text created last, so it has to follow its Crea_Texto directly.
    Texto_Datos& t = W.Texto_Datos[W.NTex];
    t.Estilo = QStringLiteral("1");
    t.X3 = x3;
    t.Y3 = y3;
}

// The sheet of one section: what the annotation needs and its label writer.
struct Hoja {
    double h = 1, xmin = 0, xmax = 0, ymin = 0, ymax = 0, y0 = 0;
    int32_t B = 0;                         // the block's height in half-lines
    int32_t n = 0;                         // the block's half-lines still free above the last line
    void escribe(const QString& texto) {
        // The step comes before the writing: with B = 5 the two lines land 3h and 1h above the
        // datum.
        n -= 2;
        Crea_Texto(texto, xmin - 23 * h, y0 + n * h, 0, h, Fuente_Bloque, 0, 0);
    }
};

Hoja hoja_de(int32_t nter, int32_t nsec, double h, const Bloque_Cubicacion& b) {
    Hoja s;
    s.h = h;
    const auto& X = std::as_const(W.PtoX);
    const auto& Y = std::as_const(W.PtoY);
    const Poli_Datos& t = std::as_const(W.Poli_Datos)[nter];
    const Poli_Datos& d = std::as_const(W.Poli_Datos)[nsec];
    // Both lines are taken to run from left to right, so the first and last vertices give the
    // sheet's width.
    s.xmin = X[t.Vertices[1]];
    s.xmax = std::max(X[t.Vertices[vertices_pol(nter)]], X[d.Vertices[vertices_pol(nsec)]]);
    bool hay = false;
    for (const auto& [p, l] : {std::pair{nter, &t}, std::pair{nsec, &d}})
        for (int32_t k = 1; k <= vertices_pol(p); ++k) {
            const double y = Y[l->Vertices[k]];
            s.ymin = hay ? std::min(s.ymin, y) : y;
            s.ymax = hay ? std::max(s.ymax, y) : y;
            hay = true;
        }
    // The lowest vertex rounded down, then 1 and two text heights lower: ymin = 101.4 with h = 1
    // gives 98.
    s.y0 = std::floor(s.ymin) - 1 - 2 * h;
    // Twice the number of lines plus one: 2 or 3 area lines need 5 or 7, and the 8 or 11 lines
    // with volumes need 17 or 23. A line added to Bloque_Lineas must be counted here too, or the
    // text runs below the datum.
    s.B = b.Desbroce ? (b.Volumenes != 0 ? 23 : 7) : (b.Volumenes != 0 ? 17 : 5);
    s.n = s.B;
    return s;
}

QString m2(const QString& rotulo, double v) { return rotulo + Formato_Num(v, 2, 7) + QStringLiteral(" m2"); }
QString m3(const QString& rotulo, double v) { return rotulo + Formato_Num(v, 3, 6) + QStringLiteral(" m3"); }

// The first half of the sheet: axis, datum, the area lines of the block, the datum and elevation
// texts, the PK title and the data band of the grade points.
void hoja_primera(Hoja& s, const Bloque_Cubicacion& b, double pk, int32_t guitarra) {
    const double h = s.h;
    if (W.NCapas >= 3) {
        W.CapaActual = 3;
        W.Capa_Datos[3].Tipo = 0;
    }
    Capa_Propiedad_Pon(QStringLiteral("Eje"), Hoja_Blanco, 0, -1, 3);
    linea_hoja(0, s.ymax + 1 + 3 * h, 0, s.y0);
    double arriba = s.ymax + 4 * h;
    Capa_Propiedad_Pon(QStringLiteral("PC"), Hoja_Blanco, 0, -1, 0);
    linea_hoja(s.xmin, s.y0, s.xmax, s.y0);
    const std::vector<QString> lineas = Bloque_Lineas(b);
    // Only the two areas are final here; TVeg and the volumes in b are still 0, and
    // Superf_Sec_Tipo writes their lines later, continuing from s.n.
    s.escribe(lineas[0]);
    s.escribe(lineas[1]);
    Crea_Texto(QStringLiteral("PC=") + Formato_Num(s.y0, 2), s.xmin, s.y0 + 0.5 * h, 0, h, QString(), 0, 0);
    // The higher elevation is labelled above and the lower one below, so the labels move apart: Zr
    // = 102, Zt = 100 and h = 1 put them at 105 and 97.
    const double d = b.Zr >= b.Zt ? 3 * h : -3 * h;
    Crea_Texto(Formato_Num(b.Zr, 3), 3 * h, b.Zr + d, 0, h, QString(), 0, 0);
    arriba = std::max(arriba, b.Zr + d + 1.5 * h);
    con_guia(0, b.Zr);
    Crea_Texto(Formato_Num(b.Zt, 3), 3 * h, b.Zt - d, 0, h, QString(), 0, 0);
    arriba = std::max(arriba, b.Zt - d + 1.5 * h);
    con_guia(0, b.Zt);
    const QString titulo = QStringLiteral("PK ") + Formato_PK(pk, 2);
    // Half the measured width centres the title on the axis at x = 0; `arriba` keeps it over both
    // the section and the elevation labels.
    Crea_Texto(titulo, -Texto_Ancho_GDI(titulo, 1.5 * h, QStringLiteral("Arial")) / 2, arriba + 1, 0, 1.5 * h, QString(), 0, 0);

    Capa_Propiedad_Pon(QStringLiteral("Guitarra"), Hoja_Blanco, 0, -1, 0);
    if (guitarra != 1) return;
    // The grade points, in increasing X (equal X in point order).
    std::vector<std::pair<double, double>> rasante;
    for (int32_t i = 1; i <= W.NPuntos; ++i)
        if (std::as_const(W.PtoTxt)[i] == QLatin1String("Rasante"))
            rasante.emplace_back(std::as_const(W.PtoX)[i], std::as_const(W.PtoY)[i]);
    std::stable_sort(rasante.begin(), rasante.end(), [](const auto& a, const auto& c) { return a.first < c.first; });
    // A point closer than h to the one before has its texts 1.4h aside; where they would still
    // fall on the texts before (three close points, a point just beyond h), further aside.
    std::vector<double> sitios;
    for (size_t j = 0; j < rasante.size(); ++j) {
        const double x = rasante[j].first;
        // With h = 1, points at 3.5 and 4.0 get columns at 3.5 and 5.4. The test uses the points'
        // own X, not the shifted place of the one before, so the separation pass is still needed.
        sitios.push_back(x + (j > 0 && rasante[j - 1].first + h > x ? 1.4 * h : 0));
    }
    sitios = Columnas_Separadas(std::move(sitios), Guitarra_Separacion * h);
    for (size_t j = 0; j < rasante.size(); ++j) {
        const auto [x, y] = rasante[j];
        Crea_Texto(Formato_Num(x, 3), sitios[j], s.y0 - 8 * h, 300, h, QString(), 0, 0);
        Crea_Texto(Formato_Num(y, 3), sitios[j], s.y0 - 15 * h, 300, h, QString(), 0, 0);
    }
    linea_hoja(s.xmin, s.y0 - 8.5 * h, s.xmax, s.y0 - 8.5 * h);
    linea_hoja(s.xmin, s.y0 - 15.5 * h, s.xmax, s.y0 - 15.5 * h);
    Crea_Texto(QStringLiteral("Distancias"), s.xmin - 15 * h, s.y0 - 6 * h, 0, h, QString(), 0, 0);
    Crea_Texto(QStringLiteral("Cotas Rasante"), s.xmin - 15 * h, s.y0 - 13 * h, 0, h, QString(), 0, 0);
}

// The frame of the label block.
void marco(const Hoja& s) {
    const double h = s.h;
    const int32_t alto = s.B;
    // The frame takes the whole range of points from here on, so no other point may be created
    // among its four corners.
    const int32_t primero = W.NPuntos + 1;
    Punto_crea(QString(), s.xmin - 24 * h, s.y0, 0, QString(), 0);
    Punto_crea(QString(), s.xmin - 24 * h, s.y0 + alto * h, 0, QString(), 0);
    Punto_crea(QString(), s.xmin - 2 * h, s.y0 + alto * h, 0, QString(), 0);
    Punto_crea(QString(), s.xmin - 2 * h, s.y0, 0, QString(), 0);
    Poli_crea_de_rango(primero, W.NPuntos);
}

} // namespace

// Callers rely on the positions: the sheet takes the first two lines by index and later resumes
// just after the area lines.
std::vector<QString> Bloque_Lineas(const Bloque_Cubicacion& b) {
    std::vector<QString> r{m2(QStringLiteral("Sup.Desm. ="), b.Des), m2(QStringLiteral("Sup.Terr. ="), b.Terr)};
    if (b.Desbroce) r.push_back(m2(QStringLiteral("Sup.T.Veg.="), b.TVeg));
    if (b.Volumenes != 1) return r;
    r.push_back(m3(QStringLiteral("Vol.Desm. ="), b.Vd));
    r.push_back(m3(QStringLiteral("Vol.Terr. ="), b.Vt));
    if (b.Desbroce) r.push_back(m3(QStringLiteral("Vol.T.Veg.="), b.Vv));
    r.push_back(m3(QStringLiteral("Acu.Desm. ="), b.Acu_D));
    r.push_back(m3(QStringLiteral("Acu.Terr. ="), b.Acu_T));
    if (b.Desbroce) r.push_back(m3(QStringLiteral("Acu.T.Veg.="), b.Acu_V));
    r.push_back(QStringLiteral("Z.Rasante =") + Formato_Num(b.Zr, 3, 6));
    r.push_back(QStringLiteral("Z.Terreno =") + Formato_Num(b.Zt, 3, 6));
    return r;
}

void Superf_Sec_Tipo(int32_t nter, int32_t nsec, double, double& des, double& terr, double& tveg) {
    Guarda_Procedimiento(QStringLiteral("Superf_Sec_Tipo"), [&] {
        if (vertices_pol(nter) < 2 || vertices_pol(nsec) < 3) return;
        const int32_t color_terr = int32_t(Val_Punto(Ajuste_Lee(Grupo_Quiloma, Sub_Seccion_Tipo, QStringLiteral("Color Terr"), 65280)));
        const int32_t color_desm = int32_t(Val_Punto(Ajuste_Lee(Grupo_Quiloma, Sub_Seccion_Tipo, QStringLiteral("Color Desm1"), 255)));
        const QString relleno = Ajuste_Lee(Grupo_Quiloma, Sub_Seccion_Tipo, QStringLiteral("Color Relleno T"), QStringLiteral("1"));
        double h = Val_Punto(Ajuste_Lee(Grupo_Quiloma, Sub_Seccion_Tipo, QStringLiteral("AlturaR"), 1));
        // The negated test also catches a value that is not a number; the sheet's distances are
        // multiples of h, so it must be positive and finite.
        if (!(h > 0) || !std::isfinite(h)) h = 1;
        // Superficies_Piezas adds to both totals, so they start at zero, but only after the length
        // check that leaves the caller's values alone.
        des = 0;
        terr = 0;
        Superf_Poligono_Corta(W, nter, nsec);
        Superf_Poligono_Parte(W, nter, nsec);
        // Has to follow the two steps above, since it reads the lines' vertices as they stand; n0
        // marks where the boundary points begin.
        const int32_t n0 = Superficies_Frontera(W, nter, nsec, Captura.Cercano_Activo == -1);
        Superficies_Piezas_Opciones o;
        o.Capa_Desmonte = Capa_Propiedad_Pon(QStringLiteral("Desmonte"), color_desm, 0, 0, 0);
        o.Capa_Terraplen = Capa_Propiedad_Pon(QStringLiteral("Terraplen"), color_terr, 0, 0, 0);
        o.Tipo = tipo_relleno(relleno);
        Superficies_Piezas(W, nter, nsec, n0, o, des, terr);
        Perfil_Bloque& pb = bloque_activo();
        // Fill goes before cut here, the reverse of the argument order. Elements 0 to 2 must
        // already hold the PK, the terrain elevation and the grade elevation, which the sheet
        // reads below.
        pb.Valores[3] = terr;
        pb.Valores[4] = des;

        const auto& obra = Obra_Cubicacion;
        Bloque_Cubicacion b;
        b.Des = des, b.Terr = terr, b.Zt = pb.Valores[1], b.Zr = pb.Valores[2];
        b.Desbroce = obra.Desbroce > 0;
        b.Volumenes = obra.Obra_Volumenes;
        Hoja s = hoja_de(nter, nsec, h, b);
        const double pk = pb.Valores[0];
        hoja_primera(s, b, pk, obra.Obra_Guitarra);
        Superf_Poligonos_Ordena(W);

        if (b.Desbroce) {
            Repon_Desbroce();
            // The first polygon of kind -63 gives the area. With none, tveg keeps the value passed
            // in, and the block and the volumes use that.
            for (int32_t i = 1; i <= W.NPol; ++i)
                if (std::as_const(W.Poli_Datos)[i].Vertices[0] == -63) {
                    double perimetro = 0;
                    tveg = Pol_Superficie(i, perimetro);
                    break;
                }
            b.TVeg = tveg;
            bloque_activo().Marca = Formato_Num(tveg, 2);
            s.escribe(m2(QStringLiteral("Sup.T.Veg.="), tveg));
        }
        if (obra.Obra_Volumenes == 1) {
            auto& c = Cubicacion_Estado;
            // Taken before PK_Anterior is overwritten; a PK lower than the previous one makes it
            // negative and takes volume off the totals.
            const double d = pk - c.PK_Anterior;
            c.PK_Anterior = pk;
            // Cuts of 4 and 6 m2 at 20 m give (4 + 6) * 20 / 2 = 100 m3. For the first section,
            // whatever the state holds on entry counts as the previous one.
            b.Vd = (c.Desm_Anterior + des) * d / 2;
            b.Vt = (c.Terr_Anterior + terr) * d / 2;
            b.Vv = (c.TVeg_Anterior + tveg) * d / 2;
            c.Desm_Acumulado += b.Vd;
            c.Terr_Acumulado += b.Vt;
            c.TVeg_Acumulado += b.Vv;
            b.Acu_D = c.Desm_Acumulado, b.Acu_T = c.Terr_Acumulado, b.Acu_V = c.TVeg_Acumulado;
            c.Desm_Anterior = des;
            c.Terr_Anterior = terr;
            c.TVeg_Anterior = tveg;
            // The volume and total lines, then the two elevations, as the block lists them.
            const std::vector<QString> lineas = Bloque_Lineas(b);
            for (size_t i = b.Desbroce ? 3 : 2; i < lineas.size(); ++i) s.escribe(lineas[i]);
        }
        marco(s);
    });
}

} // namespace qlm
