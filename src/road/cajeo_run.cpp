/*
 * Runs the boxing of the typical section over all the cross sections of the current axis.
 * Sec_Tipo_Cajea checks that the needed drawings exist, evens out the typical sections, projects
 * the grade line, fits each cross section and then builds the stake-out plan with its terrain
 * model. Drawings are worked on one at a time: activa_dibujo_cajeo opens one into W and
 * Quiloma_Haz packs W back, so each change must be packed before the next drawing is opened.
 * Results gather in Cajeo_Estado, mainly the station table that the plan and the warnings read. A
 * copy of the document taken at the start is put back if the run fails.
 */
#include "road/cajeo_run.h"

#include "work/constructores.h"
#include "core/dibujo_datos1.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "model/capas_agrupar.h"
#include "platform/dialogos.h"
#include "road/cajeo_ajustes.h"
#include "road/cajeo_avisos.h"
#include "road/cajeo_estado.h"
#include "road/cajeo_inserta.h"
#include "road/cajeo_panel.h"
#include "road/cajeo_poli.h"
#include "road/cubicacion_estado.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"
#include "road/peralte_ajustes.h"
#include "road/peralte_diagrama.h"
#include "road/peralte_obra.h"
#include "road/perfil_proyecta.h"
#include "road/perfiles_3d.h"
#include "road/rasante_obra.h"
#include "road/rasante_origen.h"
#include "road/cajeo_replanteo.h"
#include "terrain/calcula_mdt.h"
#include "view/extremos.h"
#include "view/redibujo_ligero.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace qlm {

namespace {

const QString Titulo_Cajea = QStringLiteral("Cajear Sección Tipo");

// A section this close past an end of the grade line lies on it: the line's stations are written
// to the millimetre where the sections' may not be.
constexpr double Rasante_Holgura_Extremos = 0.001;


// The kind is kept in slot 0 of the vertex list; a polyline without a list counts as kind 0.
int32_t tipo_poli_cajeo(int32_t l) {
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[l];
    return p.Vertices.Limite_Superior() >= 0 ? p.Vertices[0] : 0;
}
int32_t vertices_cuenta_cajeo(int32_t l) { return std::as_const(W.Poli_Datos)[l].NVertices; }

// It does not pack the drawing being left, so callers run Quiloma_Haz first when they have changed
// it.
void activa_dibujo_cajeo(int32_t i) {
    Doc.Dibujo_Actual = i;
    int16_t q = -1;
    Quiloma_Lee1(q);
}

std::vector<int32_t> vertices_poli_cajeo(int32_t l) {
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[l];
    std::vector<int32_t> v;
    for (int32_t k = 1; k <= std::min(p.NVertices, p.Vertices.Limite_Superior()); ++k) v.push_back(p.Vertices[k]);
    return v;
}

// Dummy vertices_poli_cajeo so that every typical section has as many vertices_poli_cajeo on each side.
void iguala_secciones() {
    // The first pass finds the largest vertex count on each side, the second brings every section
    // up to it. With one section of 3 left and 2 right and another of 2 and 4, both end with 3 and
    // 4. This needs two passes because the maximum is unknown until all sections have been read.
    auto& e = Cajeo_Estado;
    e.Sec_Tipo_Insertados = 0;
    int32_t max_izq = 0, max_dch = 0;
    auto cada_seccion = [&](const std::function<void(int32_t l)>& f) {
        for (int32_t i = 1; i <= Cajeo_NDibujos(); ++i) {
            if (std::as_const(Doc.Dibujos)[i].Tipo != tipos::Seccion) continue;
            activa_dibujo_cajeo(i);
            // Typical polylines with fewer than 4 vertices are passed over in both passes.
            for (int32_t l = 1; l <= Cajeo_NPol(); ++l)
                if (tipo_poli_cajeo(l) == Tipo_Seccion_Tipo_Pol && vertices_cuenta_cajeo(l) >= 4) f(l);
            Quiloma_Haz();
        }
    };
    cada_seccion([&](int32_t l) {
        // Ordering and wall clearing come before the count, so that the sides are counted on the
        // geometry the fitting will use.
        Pol_ordena_Izq_Dch(l, 0);
        Pol_quita_paderes(l);
        const Lados_Cuenta c = Cuenta_Lados(vertices_poli_cajeo(l), W.PtoX.Datos());
        if (c.Izq != max_izq || c.Dch != max_dch) e.Sec_Tipo_Insertados = -1;
        max_izq = std::max(max_izq, c.Izq);
        max_dch = std::max(max_dch, c.Dch);
    });
    if (e.Sec_Tipo_Insertados == 0) return;
    cada_seccion([&](int32_t l) {
        const std::vector<Vertice_Igualado> r = Iguala_Vertices(vertices_poli_cajeo(l), W.PtoX.Datos(), W.PtoY.Datos(), max_izq, max_dch);
        if (r.empty()) return;
        // More than 1000 vertices raises the subscript error, which undoes the whole run.
        if (r.size() > 1000) Lanza_Subindice();
        Arreglo<int32_t> v;
        v.Redim(int32_t(r.size()));
        // The new list replaces the old one whole, so the kind has to be written again or the
        // polyline would stop being a typical section.
        v[0] = Tipo_Seccion_Tipo_Pol;
        int32_t k = 0;
        for (const Vertice_Igualado& x : r) {
            // An entry with point 0 is a dummy vertex that has no point yet: one is created at its
            // position and its index is the new point count. Existing vertices keep their points.
            if (x.Punto == 0) Punto_crea(QString(), x.X, x.Y, 0, x.Codigo, 0);
            v[++k] = x.Punto == 0 ? W.NPuntos : x.Punto;
        }
        Poli_Datos& p = W.Poli_Datos[l];
        p.Vertices = v;
        p.NVertices = k;
    });
}

void progreso_cajeo(int32_t i, int32_t paso) {
    // A step below 1 would divide by zero. With a step of 5 the bar moves at drawings 5, 10 and
    // 15, to 1, 2 and 3.
    if (paso < 1 || i % paso != 0) return;
    Barra_Progreso_Valor(i / paso);
    if (Cajeo_Estado.Sin_Dibujar != -1) QCoreApplication::processEvents();
}

// What the run derives once: slopes, topsoil depth and gradients, label height.
Cajeo_Contexto contexto_cajeo(const QString& modo) {
    Cajeo_Contexto c;
    c.Modo = modo;
    int16_t carga = -1, nada = 0;
    Taludes_Propiedades(carga, nada);
    const Peralte_Ajustes_Datos peralte = Peralte_Ajustes_Carga();
    // The flag is set to -1 again because the call above takes it by reference and may have
    // changed it.
    Sec_Tipo_Obra_Lineal(carga = -1);
    c.Taludes = Taludes_Para_Seccion();
    c.Desbroce = peralte.Desbroce;
    // The volumes take the same topsoil depth as the fitting.
    Obra_Cubicacion.Desbroce = c.Desbroce;
    c.Altura_Rotulacion = Cajeo_Ajustes.Altura_Rotulacion;
    // The cut slopes as the linear work holds them; one unreadable slope drops vertically.
    const auto& t = Eje_Estado.Obra_Taludes.Talud;
    double h = 0, v = 0;
    // The slope's own text comes first, and the section's text stands in when it is empty. Entry 1
    // is the left cut slope and entry 3 the right one. Only the returned gradient is used; h and v
    // just receive the parts.
    c.Gradiente_Izq = HV(t[1].Texto.isEmpty() ? t[1].Texto_Seccion : t[1].Texto, 0, h, v);
    c.Gradiente_Dch = HV(t[3].Texto.isEmpty() ? t[3].Texto_Seccion : t[3].Texto, 0, h, v);
    return c;
}

// The contour intervals and colours of a plan drawing's record, for the active drawing.
void curvado_de_la_planta(const Dibujo& planta) {
    // The values go to the display flags first and are then copied from there to the contour
    // settings, so that both hold the same.
    const Bloque_Terreno& p = planta.Visualizacion.Ver_Flags.Terreno;
    Bloque_Terreno& t = W.Ver_Flags.Terreno;
    t.Equidistancia_Finas = p.Equidistancia_Finas;
    t.Equidistancia_Maestras = p.Equidistancia_Maestras;
    t.Color_Finas = p.Color_Finas;
    t.Color_Maestras = p.Color_Maestras;
    // The drawing's contour settings, which unpacking gives the display settings back from.
    Curvado_Ajustes& a = W.Curvado_Datos.Ajustes;
    a.Equidistancia_Finas = t.Equidistancia_Finas, a.Equidistancia_Maestras = t.Equidistancia_Maestras;
    a.Color_Finas = t.Color_Finas, a.Color_Maestras = t.Color_Maestras;
}

// What the run tells with its result: the curves whose superelevation run-outs overlapped, the
// stations whose slopes met no ground.
QString avisos_del_encaje() {
    QStringList avisos;
    if (const auto peralte = Peralte_Eje(); peralte->Aplicado) avisos << Peralte_Solapes_Texto(peralte->Diagrama.Solapes);
    std::vector<Estacion_Sin_Suelo> sin_suelo;
    // Stations without a drawing were not fitted and have no slopes to report on.
    for (const Cajeo_Estacion& est : Cajeo_Estado.Cajeo_Estaciones)
        if (est.Dibujo >= 1) sin_suelo.push_back({std::as_const(Doc.Dibujos)[est.Dibujo].Perfil_Bloque.Valores[0], est.Sin_Suelo});
    avisos << Taludes_Sin_Suelo_Texto(sin_suelo);
    // A text function that had nothing to tell leaves an empty entry, which would otherwise add
    // blank lines to the message.
    avisos.removeAll(QString());
    return avisos.isEmpty() ? QString() : avisos.join(QStringLiteral("\r\n\r\n"));
}

} // namespace

// Returns the first polyline of this kind on an active layer, or 0. One whose layer number is
// outside the current layer count is skipped, so the result depends on W.NCapas as well as on the
// polylines.
int32_t Pol_de_Codigo_Busca(int32_t tipo) {
    for (int32_t l = 1; l <= Cajeo_NPol(); ++l) {
        if (tipo_poli_cajeo(l) != tipo) continue;
        const int32_t capa = std::as_const(W.Poli_Datos)[l].Capa;
        if (capa >= 1 && capa <= std::min(W.NCapas, W.Capa_Datos.Limite_Superior()) && std::as_const(W.Capa_Datos)[capa].Activa == -1)
            return l;
    }
    return 0;
}

// Returns 0 when the grade line was projected, -1 when the axis has none and -2 when the
// projection failed. A profile with the right name but no grade polyline does not end the search.
int32_t Proyecta_Rasante(int16_t& callado) {
    int32_t r = -1;
    QString paso = QStringLiteral("1");
    const bool bien = Guarda_Procedimiento_Literal([&] { return QStringLiteral("Proyecta_Rasante ") + paso + QStringLiteral("- Error nº "); }, [&] {
        // The grade line at the stations of the sections: a drawing made for another origin is
        // moved to the work's first.
        Rasante_Eje_Al_Origen(Cajeo_Eje(), Eje_Estado.Eje_Ajustes.PK_Origen);
        const int32_t guardado = Doc.Dibujo_Actual;
        const QString nombre = Rasante_Nombre(Cajeo_Eje());
        for (int32_t i = 1; i <= Cajeo_NDibujos() && r == -1; ++i) {
            const Dibujo& d = std::as_const(Doc.Dibujos)[i];
            if (d.Nombre != nombre || d.Tipo != tipos::Longitudinal) continue;
            paso = QStringLiteral("1a");
            const auto& pols = d.Polilineas;
            for (int32_t a = 1; a <= std::min(pols.NPol, pols.Poli_Datos.Limite_Superior()); ++a) {
                const auto& v = std::as_const(pols.Poli_Datos)[a].Vertices;
                if (v.Limite_Superior() < 0 || v[0] != Tipo_Rasante_Pol) continue;
                paso = QStringLiteral("2");
                M_Dibujo_Pon(i, -1);
                paso = QStringLiteral("3");
                // The position found in the stored drawing serves here because that same drawing
                // has just been opened. A silent caller (-1) passes 0 on as the last argument, any
                // other passes -1.
                Perfil_Proyecta(a, -1, callado == -1 ? 0 : -1);
                r = 0;
                break;
            }
        }
        paso = QStringLiteral("4");
        // Perfil_Proyecta needed the profile open, so the caller's drawing is opened again here.
        if (Doc.Dibujo_Actual != guardado) M_Dibujo_Pon(guardado, -1);
        paso = QStringLiteral("5");
        // During a batch nothing is redrawn; Sec_Tipo_Cajea sets that flag for its whole run.
        if (Sesion.Lote_Dibujos != -1) Dibuja_1(-1);
    });
    // A failed projection leaves stale grade elevations: the run must not go on with them.
    return bien ? r : -2;
}

void Sec_Tipo_Cajea(int16_t& hecho, const QString& modo, int32_t& replanteo) {
    int32_t paso_error = 0;
    const int32_t guardado = Doc.Dibujo_Actual;
    // Packing comes before the copy, so that edits still only in W are part of what a failed run
    // goes back to.
    Quiloma_Haz();
    const Documento respaldo = Doc;
    const Cajeo_Estado_Datos estado_previo = Cajeo_Estado;
    // The batch flag goes down in the destructor, so an early return or an error inside the run
    // also clears it.
    struct Lote {
        Lote() { Sesion.Lote_Dibujos = -1; }
        ~Lote() { Sesion.Lote_Dibujos = 0; }
    };
    auto vuelve = [&] {
        if (Doc.Dibujo_Actual != guardado && guardado >= 1 && guardado <= Cajeo_NDibujos()) activa_dibujo_cajeo(guardado);
    };
    // The title is built when an error occurs, so it carries the step reached: 50007 means the
    // seventh section of the axis while it was being fitted, 51007 the same one while its result
    // was being read.
    const bool bien = Guarda_Procedimiento_Literal(
        [&] { return QStringLiteral("Sec_Tipo_Cajea ") + QString::number(paso_error) + QStringLiteral("  - Error nº "); }, [&] {
            Proceso_En_Curso proceso(QStringLiteral("Calculando volumen"));
            Lote lote;
            int16_t partes = 0;
            const int32_t s = Progreso_Paso(std::max(1, Cajeo_NDibujos()), partes, 0);
            // Census of the drawings by kind.
            int32_t n_perfil = 0, n_seccion = 0, n_long = 0;
            for (int32_t i = 1; i <= Cajeo_NDibujos(); ++i) {
                Dibujo& d = Doc.Dibujos[i];
                // The short spelling of the type is replaced in the drawing itself, so the
                // comparisons that follow need to know only one.
                if (d.Tipo == QLatin1String("PERF")) d.Tipo = tipos::Perfil;
                n_perfil += d.Tipo == tipos::Perfil;
                n_seccion += d.Tipo == tipos::Seccion;
                n_long += d.Tipo == tipos::Longitudinal;
            }
            // Stops the run with a message. `hecho` is not touched, so the caller can tell it from
            // a completed run.
            auto para = [&](const QString& texto, const QString& titulo) {
                MsgBox(texto, msg::Critico, titulo);
                vuelve();
            };
            if (n_perfil == 0) return para(QStringLiteral("No existen dibujos de Perfiles Tranversales"), Titulo_Cajea);
            if (n_seccion == 0) return para(QStringLiteral("No existen dibujos de Secciones Tipo"), Titulo_Cajea);
            if (n_long == 0) return para(QStringLiteral("No existe el Perfil Longitudinal con la Rasante"), Titulo_Cajea);
            // The superelevation settings are read once for the whole run.
            const Peralte_Ajustes_Fijos peralte_fijo;
            const Cajeo_Contexto c = contexto_cajeo(modo);
            // It must come before the fitting: the stake-out plan joins vertex k of one station to
            // vertex k of the next, which needs equal counts along the road.
            iguala_secciones();
            auto& e = Cajeo_Estado;
            const int32_t eje = Cajeo_Eje();
            int32_t del_eje = 0;
            for (int32_t i = 1; i <= Cajeo_NDibujos(); ++i) {
                progreso_cajeo(i, s);
                Dibujo& d = Doc.Dibujos[i];
                if (d.Tipo == tipos::Perfil) {
                    // A section without an axis number belongs to axis 1; the fitting loop applies
                    // the same rule.
                    if (d.Perfil_Bloque.Eje == 0) d.Perfil_Bloque.Eje = 1;
                    del_eje += d.Perfil_Bloque.Eje == eje;
                } else if (d.Tipo == tipos::Seccion) {
                    paso_error = 1;
                    activa_dibujo_cajeo(i);
                    // Slot 0 takes a copy of each section drawing in turn, so the last one stays
                    // there.
                    Doc.Dibujos[0] = std::as_const(Doc.Dibujos)[i];
                    for (int32_t l = 1; l <= Cajeo_NPol(); ++l) {
                        if (tipo_poli_cajeo(l) == Tipo_Seccion_Tipo_Pol && vertices_cuenta_cajeo(l) > 3) {
                            e.Seccion_Tipo_Pol = l;
                            Pol_ordena_Izq_Dch(l, 0);
                            Pol_quita_paderes(l);
                        }
                        // Outside mode TL, the first polyline past position 1 with as many
                        // vertices as the typical one is ordered and cleared too, and the search
                        // ends. With the typical one first with 8 vertices, a second of 5 is
                        // passed by and a third of 8 is taken.
                        if (modo != QLatin1String("TL") && e.Seccion_Tipo_Pol > 0 && l > 1 && e.Seccion_Tipo_Pol <= Cajeo_NPol() &&
                            vertices_cuenta_cajeo(l) == vertices_cuenta_cajeo(e.Seccion_Tipo_Pol)) {
                            Pol_ordena_Izq_Dch(l, 0);
                            Pol_quita_paderes(l);
                            break;
                        }
                    }
                    if ((modo == QLatin1String("T4") || modo == QLatin1String("T2")) && e.Seccion_Tipo_Pol < 1)
                        for (auto& t : Eje_Estado.Obra_Taludes.Talud) t.Paso_H = 1.0;
                    Quiloma_Haz();
                    if (W.NPol == 0) {
                        if (n_seccion == 1)
                            return para(QStringLiteral("No hay ninguna polilínea en el dibujo de Secciones"), Titulo_Cajea);
                        return para(QStringLiteral("No hay ninguna polilínea en el dibujo de Secciones seleccionado\r\nElige otra sección"),
                                    QStringLiteral("Cajear sección tipo"));
                    }
                } else if (d.Tipo == tipos::Longitudinal) {
                    paso_error = 2;
                }
            }
            paso_error = 3;
            int16_t callado = -1;
            // Without a grade line (or with a projection that failed, reported already) no section
            // is fitted: the run stops here, so that no volumes are given for sections it did not
            // box.
            const int32_t proyectada = Proyecta_Rasante(callado);
            if (proyectada == -2) return vuelve();
            if (proyectada == -1)
                return para(QStringLiteral("No hay Rasante en el Perfil Longitudinal del Eje ") + QString::number(eje) +
                                QStringLiteral(": no se ha cajeado ningún perfil."),
                            Titulo_Cajea);
            // The stations the grade line runs over: a section beyond its ends is not boxed on the
            // line carried past them.
            double rasante_desde = -std::numeric_limits<double>::infinity(), rasante_hasta = -rasante_desde;
            if (const auto linea = Rasante_De_Eje(eje); linea && linea->Densa.N() >= 1) {
                // The dense stations start at slot 1; slot 0 is left out so that it cannot become
                // a false minimum or maximum. N() of at least 1 means that there is a value to
                // find.
                const auto x = std::minmax_element(linea->Densa.X.begin() + 1, linea->Densa.X.end());
                rasante_desde = *x.first, rasante_hasta = *x.second;
            }
            std::vector<double> sin_rasante, sin_encajar;
            paso_error = 4;
            e.Cajeo_Estaciones.clear();
            e.Cajeo_Estaciones.reserve(size_t(del_eje));
            e.Avisos_Encaje.clear();
            // Indexed by drawing number, which starts at 1, hence the extra slot; 0 means that no
            // typical section is assigned yet.
            e.Seccion_Tipo_de_Perfil.assign(size_t(Cajeo_NDibujos()) + 1, 0);
            Cubicacion_Inicia(Eje_Estado.Eje_Ajustes.PK_Origen);
            int16_t insertado = 0;
            int32_t k = 0;
            for (int32_t i = 1; i <= Cajeo_NDibujos(); ++i) {
                progreso_cajeo(i, s);
                Dibujo& d = Doc.Dibujos[i];
                if (d.Perfil_Bloque.Eje == 0) d.Perfil_Bloque.Eje = 1;
                if (d.Tipo != tipos::Perfil || d.Perfil_Bloque.Eje != eje) continue;
                ++k;
                if (const double pk = d.Perfil_Bloque.Valores[0];
                    !(pk >= rasante_desde - Rasante_Holgura_Extremos && pk <= rasante_hasta + Rasante_Holgura_Extremos)) {
                    sin_rasante.push_back(pk);
                    // The empty entry keeps one station per section of the axis. Readers know it
                    // by a Dibujo below 1.
                    e.Cajeo_Estaciones.push_back({});
                    continue;
                }
                paso_error = 50000 + k;
                activa_dibujo_cajeo(i);
                // With the count cut to one layer, a polyline on a higher layer no longer passes
                // Pol_de_Codigo_Busca unless the fitting raises the count again.
                W.NCapas = std::min<int32_t>(W.NCapas, 1);
                // Both are copied into the station after the fitting, so they are emptied first or
                // a section could inherit the slope status of the one before it.
                e.Estado_Encaje.clear();
                e.Sin_Suelo_Encaje = {};
                Sec_Tipo_Dibuja(insertado, c);
                paso_error = 51000 + k;
                e.Cajeo_Estaciones.push_back({});
                // The reference holds because nothing more is added to the table in this turn of
                // the loop.
                Cajeo_Estacion& est = e.Cajeo_Estaciones.back();
                const int32_t m = Pol_de_Codigo_Busca(Tipo_Seccion_Encajada);
                // No fitted polyline was found: the station stays empty, its chainage goes to the
                // warnings and the drawing is packed before moving on.
                if (m < 1) {
                    sin_encajar.push_back(std::as_const(Doc.Dibujos)[i].Perfil_Bloque.Valores[0]);
                    Quiloma_Haz();
                    continue;
                }
                const Poli_Datos& p = std::as_const(W.Poli_Datos)[m];
                // The fitted line runs from left to right, so its first and last vertices are the
                // slope limits. In a section X is the offset from the axis and Y the elevation, so
                // a first vertex at X -7.25 gives a left width of 7.25.
                const int32_t a = p.Vertices[1], b = p.Vertices[p.NVertices];
                est.Dibujo = i;
                est.Ancho_Izq = std::fabs(std::as_const(W.PtoX)[a]);
                est.Ancho_Dch = std::fabs(std::as_const(W.PtoX)[b]);
                est.Cota_Izq = std::as_const(W.PtoY)[a];
                est.Cota_Dch = std::as_const(W.PtoY)[b];
                est.Cota_Rasante = std::as_const(Doc.Dibujos)[i].Perfil_Bloque.Valores[2];
                est.Lados = e.Estado_Encaje;
                est.Sin_Suelo = e.Sin_Suelo_Encaje;
                // The coordinates are copied, not the point indices, because the plan reads them
                // when this drawing is no longer open.
                for (int32_t v = 1; v <= std::min(p.NVertices, p.Vertices.Limite_Superior()); ++v)
                    est.Encajada.push_back({std::as_const(W.PtoX)[p.Vertices[v]], std::as_const(W.PtoY)[p.Vertices[v]]});
                W.Ver_Flags.Puntos_Ver() = 0;
                W.Ver_Bloques = 1;
                Capas_Agrupar_iguales(-1);
                Zoom_Todo();
                double ymin = 0;
                // The first point sets the minimum, so the starting 0 does not win over elevations
                // that are all positive. Point slot 0 then takes X 0 and this lowest elevation.
                for (int32_t q = 1; q <= W.NPuntos; ++q) ymin = q == 1 ? W.PtoY[q] : std::min(ymin, std::as_const(W.PtoY)[q]);
                if (W.PtoX.Limite_Superior() >= 0) W.PtoX[0] = 0, W.PtoY[0] = ymin;
                Quiloma_Haz();
            }
            std::sort(sin_rasante.begin(), sin_rasante.end());
            const QString no_cubre = Rasante_No_Cubre_Texto(eje, rasante_desde, rasante_hasta, sin_rasante);
            const QString sin_cajear = Perfiles_Sin_Encajar_Texto(sin_encajar);
            // Nothing boxed: no volumes are given, only why.
            if (std::none_of(e.Cajeo_Estaciones.begin(), e.Cajeo_Estaciones.end(), [](const Cajeo_Estacion& x) { return x.Dibujo >= 1; })) {
                QStringList por_que{no_cubre, sin_cajear};
                por_que.removeAll(QString());
                por_que << QStringLiteral("No se ha cajeado ningún perfil del Eje ") + QString::number(eje) + u'.';
                Resumen_Obra_Olvida();
                return para(por_que.join(QStringLiteral("\r\n\r\n")), Titulo_Cajea);
            }
            e.Avisos_Encaje = avisos_del_encaje();
            // Each text goes in front of what is there, so the sections that could not be fitted
            // come first, then those beyond the grade line, then the slope and superelevation
            // warnings.
            for (const QString& a : {no_cubre, sin_cajear})
                if (!a.isEmpty()) e.Avisos_Encaje = e.Avisos_Encaje.isEmpty() ? a : a + QStringLiteral("\r\n\r\n") + e.Avisos_Encaje;
            // It comes after the loop because it reads the finished station table.
            Dibuja_Sobreanchos(replanteo);
            e.Replanteo = replanteo;
            // The plan's terrain model, with the stored options: no dialog inside the run. Its
            // contours are drawn as the road's plan draws them (the stake-out drawing was made
            // while a cross section was open).
            if (replanteo > 0 && Doc.Dibujo_Actual == replanteo) {
                if (guardado >= 1 && guardado <= Cajeo_NDibujos() && guardado != replanteo)
                    curvado_de_la_planta(std::as_const(Doc.Dibujos)[guardado]);
                Calcula_MDT2(0, 0, 10.0, 0);
                Quiloma_Haz();
            }
            // The dummy vertices are taken out only now, when no section is left to fit.
            if (e.Sec_Tipo_Insertados == -1) Secc_Borra_Insertados();
            vuelve();
            // Set as the last step, so -1 means that the run went through to the end.
            hecho = -1;
        });
    if (!bien) {
        // The run failed part way: the work goes back to what it was before it.
        Doc = respaldo;
        Cajeo_Estado = estado_previo;
        if (guardado >= 1 && guardado <= Cajeo_NDibujos()) activa_dibujo_cajeo(guardado);
    }
}

} // namespace qlm
