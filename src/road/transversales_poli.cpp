/*
 * Cuts terrain cross sections along a polyline, as a full run at an interval or as one section at
 * a given distance. Both ways first settle the settings (key store, registry, dialog), then load
 * the terrain into the shared engine, profile the polyline and walk its stations with a callback.
 * One Perfil_Datos carries the settings and is refilled at each station, so the longitudinal
 * drawing has to be made before the walk starts and each section drawing before the next station.
 * The full run collects its drawings and changes the plan at the end; the single section adds them
 * as it goes.
 */
#include "road/transversales_poli.h"

#include "road/linea_2_puntos.h"
#include "core/claves.h"
#include "work/constructores.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "model/arbol_trabajo.h"
#include "model/capa_elimina.h"
#include "model/capas_crea.h"
#include "model/poli_tipos.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "kernels/estaciones_seccion.h"
#include "road/lote_trabajo.h"
#include "road/motor_ajustes.h"
#include "road/perfil_crea_dibujo.h"
#include "road/perfil_solidos.h"
#include "road/perfil_ventana.h"
#include "road/perfiles_estado.h"
#include "work/espera.h"
#include "road/secciones_obra.h"
#include "road/transversales_comun.h"
#include "view/redibujo.h"

#include <cmath>

namespace qlm {

namespace {

const QString Sub_Transv = QStringLiteral("Transv. Terreno");

// One setting under its two names: `clave` in the plan's key store and `registro` in the registry.
// `texto` tells whether the value is copied as it stands or read as a number and written out
// again.
struct Clave_Transv {
    const char* clave;
    const char* registro;
    bool texto;
};

// The keys refreshed into the registry before the dialog (numbers, then the text keys).
const Clave_Transv Claves_Registro[] = {
    {"P_Par", "Distancia parcial", false},        {"P_Izq", "Ancho Izquda", false},
    {"P_Dch", "Ancho Decha", false},              {"P_Pko", "Pk origen poli", false},
    {"P_HRo", "Altura rotulac", false},           {"P_RoP", "Altura rotulac en planta", false},
    {"P_CuH", "Cuadricula interv horiz", false},  {"P_CuV", "Cuadricula interv vertical", false},
    {"P_CuC", "Cuadricula color1", false},        {"P_Inv", "Invetir sentido Poli", true},
    {"P_PcE", "Dibujar PC y Eje", true},          {"P_NPe", "Rotular el nº de perfil", true},
};

// The registry names hold characters outside ASCII, such as the one in "nº", so they must be
// decoded as UTF-8.
QString utf8_de(const char* s) { return QString::fromUtf8(s); }

// A store holding fewer than nine blank-separated pieces (a name and up to four pairs) cannot hold
// a whole set of these settings: it is not trusted, and left as it is.
bool claves_completas() {
    // The settings are read from the name of layer entry 0, so without that entry there is nothing
    // to check.
    if (W.Capa_Datos.Limite_Superior() < 0) return false;
    const QString nombre = std::as_const(W.Capa_Datos)[0].Nombre.trimmed();
    // A name and four key-value pairs give 1 + 4 * 2 = 9 pieces. The P_Hch mark must be there too;
    // Transv_Claves_Guarda writes it with each set.
    return nombre.split(QLatin1Char(' ')).size() >= 9 && Clave_Lee(QStringLiteral("P_Hch")) == QLatin1String("Si");
}

// The settings of the run: the stored set proposed again, then the dialog. False when cancelled.
bool pide_ajustes(Perfil_Datos& r, int32_t pol, double& altura) {
    Transv_Claves_A_Registro();
    // P_CDb has no row in Claves_Registro, so it does not travel through the registry and is put
    // into the settings directly.
    if (claves_completas()) r.P_CDb = int32_t(Clave_Lee_Numero(QStringLiteral("P_CDb")));
    Motor_Ajustes_Pide(r, pol, altura);
    // The dialog's outcome is read from the interval: 0 or less counts as cancelled, which also
    // keeps a walk by that interval from starting.
    return r.P_Par > 0;
}

// The label and line of one section in the plan, on the current layer.
void rotula_en_planta(Lote_Trabajo& lote, const Seccion_Cortada& s, double altura) {
    // The label sits at the second end of the section line and is turned by the section's azimuth.
    // Text and line go to W.CapaActual, so the caller must have made the "Perfiles" layer current
    // before.
    lote.Texto(QStringLiteral("PK ") + Formato_PK(s.PK, 0), s.X2, s.Y2, s.Az, altura, QStringLiteral("Arial"),
               W.CapaActual);
    const int32_t a = lote.Punto(QString(), s.X1, s.Y1, 0, QStringLiteral("/"), 0);
    const int32_t b = lote.Punto(QString(), s.X2, s.Y2, 0, QStringLiteral("/"), 0);
    lote.Linea(a, b, W.CapaActual);
}

// The section drawing's members that belong to the run: kind, name, PK, terrain at the axis,
// direction towards the right end and the axis point.
void completa_dibujo(Dibujo& d, const Seccion_Cortada& s, const Perfil_Datos& r, bool nombra) {
    d.Tipo = tipos::Perfil;
    // With `nombra` false the drawing keeps the name that Seccion_Crea_Dibujo gave it.
    if (nombra) d.Nombre = QStringLiteral("PK ") + Formato_PK(s.PK, 0);
    auto& b = d.Perfil_Bloque;
    // Valores[0] must hold the chainage: the volume listing takes the distance between two
    // sections from the difference of these values.
    b.Valores[0] = s.PK;
    b.Valores[1] = r.Eje_Z;
    // The direction is kept as text, 100 more than the section's azimuth: an Az of 50 is stored as
    // 150 with five decimals.
    b.Marca = Formato_Num(s.Az + 100, 5);
    b.Datos[2] = r.Eje_X;
    b.Datos[3] = r.Eje_Y;
}

} // namespace

void Transv_Claves_A_Registro() {
    if (!claves_completas()) return;
    for (const Clave_Transv& c : Claves_Registro) {
        const QString k = QString::fromUtf8(c.clave);
        // Numbers pass through Clave_Lee_Numero and Texto_General, so the registry gets them in
        // the program's general number format, not as they were typed in the store.
        Ajuste_Guarda(Grupo_Quiloma, Sub_Transv, utf8_de(c.registro),
                      c.texto ? Clave_Lee(k) : Texto_General(Clave_Lee_Numero(k)));
    }
}

// Writes the set that claves_completas looks for, the P_Hch mark included. Both commands call it
// near their end, so a cancelled dialog leaves the stored settings of the last run alone.
void Transv_Claves_Guarda(const Perfil_Datos& r, double altura_planta, int32_t pol) {
    const auto num = [](double v) { return Texto_General(v); };
    const auto ent = [](int32_t v) { return QString::number(v); };
    const std::pair<const char*, QString> claves[] = {
        {"P_Hch", QStringLiteral("Si")}, {"P_Par", num(r.P_Par)}, {"P_Izq", num(r.P_Izq)}, {"P_Dch", num(r.P_Dch)},
        {"P_CuC", ent(r.P_CuC)},         {"P_CDb", ent(r.P_CDb)}, {"P_CuH", num(r.P_CuH)}, {"P_CuV", num(r.P_CuV)},
        {"P_HRo", num(r.P_HRo)},         {"P_Inv", ent(r.P_Inv)}, {"P_Pko", num(r.P_Pko)}, {"P_NPe", ent(r.P_NPe)},
        {"P_PcE", ent(r.P_PcE)},         {"P_RoP", num(altura_planta)}, {"P_POL", ent(pol)},
    };
    for (const auto& [k, v] : claves) Clave_Guarda(QString::fromUtf8(k), v);
}

void Perfil_Transversales_1MDT(int32_t& poli) {
    int32_t paso = -1;
    Guarda_Procedimiento([&] { return QStringLiteral("Transversales en ") + QString::number(paso); }, [&] {
        // Polylines count from 1; an index out of range ends the command before anything is asked
        // or hidden.
        if (poli < 1 || poli > W.NPol) return;
        Perfil_Barra_Oculta();
        const int32_t eje = Eje_Secciones();
        // Old sections: the question comes first, their deletion only once the new set is made.
        if (!Perfiles_Pregunta(eje)) return;
        paso = -3;
        Perfil_Datos r;
        double altura = 0;
        if (!pide_ajustes(r, poli, altura)) return;

        paso = -5;
        // The direction is fixed here once, so the stations and the "@" data taken from `camino`
        // below refer to the same sense of travel.
        const Polilinea_Recorrido camino = Polilinea_Recorrido_De(poli, r.P_Inv == 1);
        const bool complementarias = Pregunta_Complementarias(camino.Arrobas);
        Proceso_En_Curso proceso{QStringLiteral("Perfiles transversales")};
        Motor_Transversales& m = Perfiles_Motor();
        Transversales_Terreno(m);

        paso = -6;
        Revit_Perfil_Longitud(poli, r);
        m.Perfil_Polilinea(poli, r);
        // Distances start at the chosen origin instead of 0: with P_Pko = 1000 a point 25 along
        // the polyline gets 1025. The shift must come before the longitudinal drawing, which shows
        // these distances.
        for (int32_t i = 1; i <= r.NPerfil; ++i) r.Perfil_D[i] += r.P_Pko;
        // The longitudinal drawing goes first in the list. It has to be built now, because cutting
        // the sections reuses `r`.
        std::vector<Dibujo> nuevos{m.Longitudinal_Dibujo(r, QStringLiteral("Terreno"), W.Capa_Datos)};

        paso = -7;
        std::vector<Seccion_Cortada> hechas;
        Estaciones_Recorre(camino.Largos, r.P_Par, Regla_Estaciones::Polilinea, camino.Arroba, complementarias,
                           [&](double S, int32_t v) {
                               Seccion_Cortada s = Seccion_En_Estacion(m, r, camino, S, v, true);
                               // A station that could not be cut is passed over, and the walk goes
                               // on to the next one.
                               if (s.Hecha) {
                                   Dibujo d = m.Seccion_Crea_Dibujo(r, QStringLiteral("PK ") + Formato_PK(s.PK, 0),
                                                                    W.Capa_Datos, eje);
                                   // An empty name means that no drawing came out. The section
                                   // still goes into `hechas`, so its line and label appear in the
                                   // plan.
                                   if (!d.Nombre.isEmpty()) {
                                       completa_dibujo(d, s, r, true);
                                       nuevos.push_back(std::move(d));
                                   }
                                   hechas.push_back(s);
                               }
                               Cede_si_Entrada();
                               // Returning false asks for the next station; true would end the
                               // walk, as the single-section command does.
                               return false;
                           });

        // The run is complete: the plan and the work take it.
        paso = -2;
        Transversales_Eje_En_Planta(poli);
        Capas_crea(QStringLiteral("Perfiles"), -1, r.P_CuC, 0, -1, 0, 0, 0);
        // The layer just created is the last one. It must be current before the loop below, since
        // rotula_en_planta draws on W.CapaActual.
        W.CapaActual = int16_t(W.NCapas);
        {
            // The batch lives in its own block, so it is closed before the tree and the plan are
            // refreshed.
            Lote_Trabajo lote;
            for (const Seccion_Cortada& s : hechas) rotula_en_planta(lote, s, altura);
        }
        W.Ver_Flags.Textos_Ver() = 1;
        Transv_Claves_Guarda(r, altura, poli);
        Perfiles_Sustituye(eje, true, nuevos);
        Arbol_de_Trabajo();
        Dibuja(0, 0);
        poli = -1;
    });
}

void Inserta_Transversal_por_PK(int32_t pol, int32_t seg, double x, double y) {
    // The index is checked before Doc.Dibujos is read with it; the order of the three tests
    // matters.
    if (Doc.Dibujo_Actual < 1 || Doc.Dibujo_Actual > Arbol_Hasta(Doc) || Doc.Dibujos[Doc.Dibujo_Actual].Tipo != tipos::Planta) {
        MsgBox(QStringLiteral("Debes seleccionar el eje en un dibujo de planta"), msg::Critico,
               QStringLiteral("No es un dibujo de Planta"));
        return;
    }
    if (pol < 1 || pol > W.NPol) return;
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[pol];
    // The smaller of the stated vertex count and the real upper bound, so that a segment accepted
    // below always has its first vertex in the list.
    const int32_t n = std::min(p.NVertices, p.Vertices.Limite_Superior());
    if (seg < 1 || seg > n) return;
    const auto& X = std::as_const(W.PtoX);
    const auto& Y = std::as_const(W.PtoY);
    double d = 0;
    // Adds the segments before the clicked one, then the straight distance from its first vertex
    // to the click. With segments of 10 and 20 and a click on segment 3, 5 beyond vertex 3, the
    // proposal is 10 + 20 + 5 = 35.
    for (int32_t k = 2; k <= seg; ++k)
        d += Distancia_Puntos(X[p.Vertices[k - 1]], Y[p.Vertices[k - 1]], X[p.Vertices[k]], Y[p.Vertices[k]]);
    d += Distancia_Puntos(X[p.Vertices[seg]], Y[p.Vertices[seg]], x, y);
    // Rounded through text, so the value proposed is the one with two decimals: 35.128 becomes
    // 35.13.
    d = Val_Punto(Formato_Num(d, 2));
    bool cancelado = false;
    const double pk = A_Imput_Numero_R1(d, QStringLiteral("Añadir Perfil por PK:"), &cancelado);
    if (cancelado) return;
    Transversales_por_Pk(pol, pk);
}

void Transversales_por_Pk(int32_t pol, double p) {
    Guarda_Procedimiento(QStringLiteral("Transversales Pk"), [&] {
        if (pol < 1 || pol > W.NPol) return;
        // Written as a negation so that a distance that is not a number is refused as well.
        if (!(p > 0)) {
            MsgBox(QStringLiteral("La distancia tiene que ser mayor que cero"), msg::Critico,
                   QStringLiteral("Añadir Perfil por PK:"));
            return;
        }
        Perfil_Barra_Oculta();
        Tipo_de_Pol_mete(pol, 4);
        // Kept because drawings are added and sorted before the plan is opened again.
        const int32_t activo = Doc.Dibujo_Actual;
        Perfil_Datos r;
        double altura = 0;
        if (!pide_ajustes(r, pol, altura)) return;

        Proceso_En_Curso proceso{QStringLiteral("Perfiles transversales")};
        Motor_Transversales& m = Perfiles_Motor();
        Transversales_Terreno(m);
        // Made before the walk, because the callback draws the line and label on the current layer
        // as soon as a section is found.
        Capas_crea(QStringLiteral("Perfiles"), -1, r.P_CuC, 0, 0, 0, 0, 0);
        W.CapaActual = int16_t(W.NCapas);
        Revit_Perfil_Longitud(pol, r);
        m.Perfil_Polilinea(pol, r);
        for (int32_t i = 1; i <= r.NPerfil; ++i) r.Perfil_D[i] += r.P_Pko;
        M_anade_Fichero(m.Longitudinal_Dibujo(r, QStringLiteral("Longitudinales"), W.Capa_Datos));

        // The section alone: the spans along the polyline do not belong in it.
        r.NTramos = 0;
        const Polilinea_Recorrido camino = Polilinea_Recorrido_De(pol, r.P_Inv == 1);
        // The distance serves as the interval: with p = 35 the stations tried are 35, 70, 105 and
        // so on, until the callback returns true.
        Estaciones_Recorre(camino.Largos, p, Regla_Estaciones::Desde_Distancia, {}, false, [&](double S, int32_t v) {
            const Seccion_Cortada s = Seccion_En_Estacion(m, r, camino, S, v, false);
            // Fewer than two terrain points make no line, so nothing is drawn for this station and
            // the next one is tried.
            if (r.NPerfil < 2) {
                Cede_si_Entrada();
                return false;
            }
            Lote_Trabajo lote;
            rotula_en_planta(lote, s, altura);
            Dibujo d = m.Seccion_Crea_Dibujo(r, QStringLiteral("PK ") + Formato_PK(s.PK, 0), W.Capa_Datos, Eje_Secciones());
            completa_dibujo(d, s, r, false);
            M_anade_Fichero(d);
            return true;
        });

        W.Ver_Flags.Textos_Ver() = 1;
        Quiloma_Haz();
        // The plan the command started in is opened again, wherever the sort put it.
        Doc.Dibujo_Actual = Ordena_Dibujos_Siguiendo(activo);
        {
            // The same plan comes back: the command stays for the next click.
            Bandera_Activa lote(Sesion.Lote_Dibujos);
            int16_t q = 0;
            Quiloma_Lee1(q);
        }
        // The settings belong to the plan's store, so they are written once the plan is loaded
        // again; the Quiloma_Haz after them must follow, not precede, this call.
        Transv_Claves_Guarda(r, altura, pol);
        Quiloma_Haz();
        Arbol_de_Trabajo();
        Dibuja(0, 0);
    });
}

} // namespace qlm
