/*
 * Rebuilds the active cross-section drawing around a typical section fitted to its ground.
 * Sec_Tipo_Dibuja picks the typical section by station and calls Sec_Tipo_Inserta, which recovers
 * the ground, reads the typical line from the auxiliary drawing and lets calcula_taludes_seccion
 * cast the slopes and remake the points. They share the working drawing W and the Perfil_Bloque of
 * the current drawing, whose Valores[0] is used as the station and Valores[2] as the grade
 * elevation. What is needed from the old drawing has to be read before the rebuild, which
 * renumbers the points and drops the other polylines.
 */
#include "road/cajeo_inserta.h"

#include "work/constructores.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "kernels/estado_seccion.h"
#include "work/sumar_dibujo.h"
#include "model/capas_crea.h"
#include "model/polilineas_crea.h"
#include "road/bombeo.h"
#include "road/cajeo_estado.h"
#include "road/cajeo_pk.h"
#include "road/cajeo_poli.h"
#include "road/desbroce_seccion.h"
#include "road/peralte_ajustes.h"
#include "road/peralte_obra.h"
#include "road/peralte_seccion.h"
#include "road/rasante_obra.h"
#include "road/superf_sec_tipo.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace qlm {

namespace {

// One stretch of a solid cut, held by coordinates because the rebuild renumbers the points.
// Palabra carries the Color of the polyline it came from.
struct Segmento_BIM_Cajeo {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int32_t Palabra = 0;
};


Perfil_Bloque& bloque_seccion_activa() {
    if (Doc.Dibujo_Actual < 1 || Doc.Dibujo_Actual > Doc.Dibujos.Limite_Superior()) Lanza_Subindice();
    return Doc.Dibujos[Doc.Dibujo_Actual].Perfil_Bloque;
}


// The depth of an earlier stripping, from the topsoil polygon: a stripped point and the point
// made above or below it at the same X. The current depth when there is none.
double profundidad_previa(double actual) {
    for (int32_t l = 1; l <= Cajeo_NPol(); ++l) {
        const Poli_Datos& p = std::as_const(W.Poli_Datos)[l];
        if (Cajeo_Tipo(p) != Tipo_Desbroce_Pol) continue;
        const int32_t n = std::min(p.NVertices, p.Vertices.Limite_Superior());
        for (int32_t a = 1; a <= n; ++a) {
            const int32_t q = p.Vertices[a];
            if (std::as_const(W.PtoCod)[q] != QLatin1String(Codigo_Desbroce)) continue;
            for (int32_t b = 1; b <= n; ++b) {
                const int32_t r = p.Vertices[b];
                // The two X values must be exactly equal. The first pair found decides the depth
                // for the whole section: a stripped point at 99.70 with another at 100.00 gives
                // 0.30.
                if (r != q && W.PtoX[r] == W.PtoX[q] && W.PtoY[r] != W.PtoY[q]) return std::fabs(W.PtoY[r] - W.PtoY[q]);
            }
        }
    }
    return actual;
}

// The vertices of polyline 1 as section points, with the indices of their points. A section
// fitted before holds its terrain stripped: the terrain as it was is taken back (from the natural
// ground it kept over the stripping, or for a section stripped before it kept one, from its
// stripped vertices raised back), so that fitting again does not strip it twice.
Linea_Sec terreno_seccion_activa(std::vector<int32_t>& puntos, double desbroce) {
    Linea_Sec t;
    if (Cajeo_NPol() < 1) return t;
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[1];
    std::vector<Pto_Desbroce> linea;
    bool desbrozado = false;
    for (int32_t k = 1; k <= std::min(p.NVertices, p.Vertices.Limite_Superior()); ++k) {
        const int32_t q = p.Vertices[k];
        linea.push_back({std::as_const(W.PtoX)[q], std::as_const(W.PtoY)[q], std::as_const(W.PtoCod)[q]});
        desbrozado = desbrozado || linea.back().Codigo == QLatin1String(Codigo_Desbroce);
        puntos.push_back(q);
    }
    // The kept natural ground is preferred to raising the stripped points. In both restored cases
    // puntos is emptied, because the line no longer matches the drawing's points one to one and
    // their numbers and codes must not be copied.
    if (const std::vector<Pto_Desbroce> natural = Desbroce_Natural_Lee(); !natural.empty()) {
        puntos.clear();
        return Terreno_Sin_Repetidos(Terreno_Con_Natural(linea, natural));
    }
    if (desbrozado) {
        puntos.clear();
        return Terreno_Sin_Repetidos(Terreno_Sin_Desbroce(linea, profundidad_previa(desbroce)));
    }
    // A point equal to the one before it is dropped, and its index with it, so that puntos stays
    // parallel to the result: indices 5, 6, 7 with 5 and 6 on the same spot leave 5, 7.
    std::vector<int32_t> kept;
    for (size_t k = 0; k < linea.size(); ++k) {
        const Pto_Sec s{linea[k].X, linea[k].Y};
        if (!t.empty() && s == t.back()) continue;
        t.push_back(s);
        kept.push_back(puntos[k]);
    }
    puntos = kept;
    return t;
}

// Points 1..n of the drawing made anew from a list, polyline 1 through them in order.
void puntos_seccion_nuevos(int32_t n, const std::function<void(int32_t i, QString& num, double& x, double& y, QString& cod)>& de) {
    const int32_t capa = 1;
    // The point arrays are rewritten from 1, so another polyline would be left pointing at
    // unrelated points; the caller cuts the drawing down to polyline 1 first. What `de` does not
    // set stays empty or 0.
    W.PtoNum.Redim(n), W.PtoX.Redim(n), W.PtoY.Redim(n), W.PtoZ.Redim(n);
    W.PtoCod.Redim(n), W.PtoTxt.Redim(n), W.PtoCapa.Redim(n);
    for (int32_t i = 1; i <= n; ++i) {
        QString num, cod;
        double x = 0, y = 0;
        de(i, num, x, y, cod);
        W.PtoNum[i] = num, W.PtoX[i] = x, W.PtoY[i] = y, W.PtoZ[i] = 0, W.PtoCod[i] = cod, W.PtoCapa[i] = capa;
    }
    W.NPuntos = n;
    Poli_Datos& p = W.Poli_Datos[1];
    p.Vertices.Redim(n);
    p.NVertices = n;
    for (int32_t i = 1; i <= n; ++i) p.Vertices[i] = i;
}

// Slopes cast, topsoil stripped and the section rebuilt around the fitted line, which becomes
// polyline `pol_aux` + 1 of kind -505.
void calcula_taludes_seccion(int32_t seccion, const Linea_Sec& terreno, const std::vector<int32_t>& origen, const Linea_Sec& tipo,
                     double cota, int32_t pol_aux, const Cajeo_Contexto& c) {
    Guarda_Procedimiento(QStringLiteral("Sec_Tipo_calcula_Taludes"), [&] {
        // The caller has raised `tipo` to the grade, while the fitting takes heights relative to
        // it. With cota 100, a vertex at 99.5 goes back to -0.5.
        Linea_Sec rel = tipo;
        for (Pto_Sec& p : rel) p.Z -= cota;
        const Encaje_Seccion e = Encaja_Seccion(terreno, rel, cota, c.Taludes, c.Desbroce, c.Gradiente_Izq, c.Gradiente_Dch);
        bloque_seccion_activa().Marca = e.Estado;
        Cajeo_Estado.Estado_Encaje = e.Estado;
        // A side counts as without ground when its slope found none or when its result carries the
        // Marca flag.
        Cajeo_Estado.Sin_Suelo_Encaje = {!e.Izq.Hallado || e.Izq.Marca, !e.Dch.Hallado || e.Dch.Marca};
        if (c.Modo == QLatin1String("T2") || c.Modo == QLatin1String("T4")) {
            for (int32_t p : {1, 2}) {
                if (p > Cajeo_NPol() || (p == 2 && W.NCapas <= 1)) continue;
                const int32_t capa = std::as_const(W.Poli_Datos)[p].Capa;
                if (capa >= 1 && capa <= W.Capa_Datos.Limite_Superior()) W.Capa_Datos[capa].Activa = 0;
            }
        }
        // Only the terrain line stays; the stripped (or lengthened) line makes its points anew.
        W.NPol = 1;
        W.NTex = 0;
        // Copied while the old points are still there, since the numbers and codes of the ground
        // are read from it after W is rewritten.
        const Trabajo viejo = W;
        if (c.Desbroce != 0) {
            puntos_seccion_nuevos(int32_t(e.Desbrozado.size()), [&](int32_t i, QString&, double& x, double& y, QString& cod) {
                const Pto_Desbroce& p = e.Desbrozado[size_t(i - 1)];
                x = p.X, y = p.Y, cod = p.Codigo;
            });
        } else {
            puntos_seccion_nuevos(int32_t(e.Terreno.size()), [&](int32_t i, QString& num, double& x, double& y, QString& cod) {
                x = e.Terreno[size_t(i - 1)].X, y = e.Terreno[size_t(i - 1)].Z;
                // Lengthened ground gets one code for its points instead of the old ones.
                // Otherwise point i takes its number and code from origen[i - 1], and an empty
                // origen leaves them blank.
                if (e.Alargado) cod = QStringLiteral("Alargado Izq");
                else if (size_t(i - 1) < origen.size()) {
                    num = std::as_const(viejo.PtoNum)[origen[size_t(i - 1)]];
                    cod = std::as_const(viejo.PtoCod)[origen[size_t(i - 1)]];
                }
            });
        }
        // Points after nt are those Sumar_Dibujo brings from the typical section, drawn with the
        // grade at 0, so they alone are raised. With nt 12 and cota 100, point 13 at -0.5 goes to
        // 99.5.
        const int32_t nt = W.NPuntos;
        int32_t fuente = seccion;
        int16_t con_mdt = 0;
        Sumar_Dibujo(fuente, con_mdt, 0, -1, -1);
        for (int32_t i = nt + 1; i <= W.NPuntos; ++i) W.PtoY[i] = std::as_const(W.PtoY)[i] + cota;
        // The ground is the one polyline left, so the lines of the typical section follow it: its
        // third becomes the fourth here.
        int32_t encajada = pol_aux + 1;
        Pol_ordena_Izq_Dch2(int32_t(tipo.size()), encajada, 0);
        if (encajada < 1 || encajada > Cajeo_NPol()) Lanza_Subindice();
        Poli_Datos& p = W.Poli_Datos[encajada];
        p.Vertices[0] = Tipo_Seccion_Encajada;
        W.PtoTxt.Erase();
        W.PtoTxt.Redim(W.NPuntos);
        // The fitted vertices are written by position onto the ordered polyline, which is why the
        // ordering comes first. The shorter of the two lists sets the limit.
        const int32_t n = std::min<int32_t>(p.NVertices, int32_t(e.Tipo.size()));
        for (int32_t i = 1; i <= n; ++i) {
            const int32_t q = std::as_const(p.Vertices)[i];
            W.PtoX[q] = e.Tipo[size_t(i - 1)].X;
            W.PtoY[q] = e.Tipo[size_t(i - 1)].Z;
            W.PtoTxt[q] = QStringLiteral("Rasante");
            W.PtoCod[q] = QStringLiteral("Rasante");
        }
        // The ground the stripping took the place of stays with the section: its topsoil polygon
        // and a later fitting are made from it.
        if (c.Desbroce != 0) Desbroce_Natural_Guarda(e.Natural);
    });
}

} // namespace

int32_t Seccion_Tipo_de_PK(double pk) { return Seccion_Tipo_En(Cajeo_Estado.PK_Secciones, pk); }

void Sec_Tipo_Inserta(int32_t seccion, double cota, const Cajeo_Contexto& c) {
    Guarda_Procedimiento(QStringLiteral("Sec_Tipo_Inserta"), [&] {
        if (seccion < 1 || seccion > Cajeo_NDibujos() ||
            std::as_const(Doc.Dibujos)[seccion].Tipo != tipos::Seccion)
            return;
        std::vector<int32_t> origen;
        const Linea_Sec terreno = terreno_seccion_activa(origen, c.Desbroce);
        Dibujo_Carga_Aux(std::as_const(Doc.Dibujos)[seccion], 0, 0);
        auto& aux = Sesion.Dibujo_Aux;
        if (const Peralte_Ajustes_Datos a = Peralte_Ajustes_Carga(); Peralte_Activo(a) && aux.Polilineas.NPol >= 1) {
            int16_t lado = 0;
            // Both sides start from minus Bombeo. The superelevation has to be done before the
            // typical line is read from the auxiliary drawing below.
            double izq = -a.Bombeo, dch = -a.Bombeo;
            Clo_Peralte(bloque_seccion_activa().Valores[0], lado, izq, dch);
            Clo_Peralte_Haz(-1, 0, izq, dch, 0, -1);
        }
        // The first typical-section polyline of the drawing, at the grade elevation.
        int32_t pol_aux = 0;
        const auto& pols = aux.Polilineas;
        for (int32_t i = 1; i <= std::min(pols.NPol, pols.Poli_Datos.Limite_Superior()) && pol_aux == 0; ++i)
            if (Cajeo_Tipo(std::as_const(pols.Poli_Datos)[i]) == Tipo_Seccion_Tipo_Pol) pol_aux = i;
        if (pol_aux == 0) return;
        const Poli_Datos& p = std::as_const(pols.Poli_Datos)[pol_aux];
        Linea_Sec tipo;
        for (int32_t k = 1; k <= std::min(p.NVertices, p.Vertices.Limite_Superior()); ++k) {
            const int32_t q = p.Vertices[k];
            tipo.push_back({std::as_const(aux.Puntos.PtoX)[q], std::as_const(aux.Puntos.PtoY)[q] + cota});
        }
        // Needs at least four typical vertices and some ground; otherwise it leaves before the
        // drawing is rebuilt.
        if (tipo.size() <= 3 || terreno.empty()) return;
        calcula_taludes_seccion(seccion, terreno, origen, tipo, cota, pol_aux, c);
        double des = 0, terr = 0, tveg = 0;
        Superf_Sec_Tipo(1, pol_aux + 1, c.Altura_Rotulacion, des, terr, tveg);
        double valor = 0;
        Clo_Pte_Maxima(-1, valor);
    });
}

void Sec_Tipo_Dibuja(int16_t& insertado, const Cajeo_Contexto& c) {
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("Sec_Tipo_Dibuja en ") + paso; }, [&] {
        // The cuts through solids are set aside and put back after the rebuild.
        paso = QStringLiteral("3");
        std::vector<Segmento_BIM_Cajeo> bim;
        for (int32_t i = 1; i <= Cajeo_NPol(); ++i) {
            const Poli_Datos& p = std::as_const(W.Poli_Datos)[i];
            if (Cajeo_Tipo(p) != Tipo_Corte_BIM) continue;
            for (int32_t j = 2; j <= std::min(p.NVertices, p.Vertices.Limite_Superior()); ++j) {
                const int32_t a = p.Vertices[j - 1], b = p.Vertices[j];
                bim.push_back({W.PtoX[a], W.PtoY[a], W.PtoX[b], W.PtoY[b], p.Color});
            }
        }
        paso = QStringLiteral("10   ");
        const Perfil_Bloque& b = bloque_seccion_activa();
        const int32_t elegida = Seccion_Tipo_de_PK(b.Valores[0]);
        paso = QStringLiteral("11  ");
        // Without a range for the station, or with a marker that does not start as a projected
        // section's does, the drawing and `insertado` stay as they were.
        if (elegida == 0 || !b.Marca.startsWith(Estado_Seccion_Proyectada)) return;
        auto& por_perfil = Cajeo_Estado.Seccion_Tipo_de_Perfil;
        if (size_t(Doc.Dibujo_Actual) < por_perfil.size()) por_perfil[size_t(Doc.Dibujo_Actual)] = elegida;
        paso = QStringLiteral("12");
        Sec_Tipo_Inserta(elegida, b.Valores[2], c);
        // Set even when Sec_Tipo_Inserta has returned early, as it reports nothing back.
        insertado = -1;
        if (bim.empty()) return;
        Capas_crea(QStringLiteral("BIM"), -1, 255, 0, 0, 0, 0, 0);
        paso = QStringLiteral("13");
        for (const Segmento_BIM_Cajeo& s : bim) {
            Punto_crea(QString(), s.X1, s.Y1, 0, QString(), W.NCapas);
            Punto_crea(QString(), s.X2, s.Y2, 0, QString(), W.NCapas);
            int32_t capa = W.NCapas;
            // The two points just made are the last two, and the layer made above is taken as the
            // last layer. A cut of four vertices comes back as three separate two-point lines.
            Poli_crea_LINEA(W.NPuntos - 1, W.NPuntos, capa, Tipo_Corte_BIM);
            W.Poli_Datos[W.NPol].Color = s.Palabra;
        }
        paso = QStringLiteral("14");
        Quiloma_Haz();
    });
}

} // namespace qlm
