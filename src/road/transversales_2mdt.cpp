/*
 * Cuts two terrain models with the same section lines along one axis and turns each station into a
 * drawing that holds both profiles. The dialog yields two plan indices; the run then switches the
 * active drawing between the two plans, with the axis copied into a plan it was not picked in.
 * Each model sits in its own builder, so both can be cut at a station while the initial plan stays
 * active. Stations are collected during that loop, and the final plan receives its lines and
 * labels afterwards, once it is active in turn. The working data W belongs to the active drawing,
 * so indices into it do not carry over from one plan to the other.
 */
#include "road/transversales_2mdt.h"
#include "view/interaccion.h"

#include "work/constructores.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "model/arbol_trabajo.h"
#include "model/capas_crea.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "kernels/estaciones_seccion.h"
#include "road/lote_trabajo.h"
#include "road/motor_ajustes.h"
#include "road/perfil_crea_dibujo.h"
#include "road/perfil_ventana.h"
#include "road/perfiles_estado.h"
#include "road/secciones_obra.h"
#include "road/transversales_comun.h"
#include "work/ventana.h"
#include "view/redibujo.h"
#include "view/zoom.h"

#include <cmath>

namespace qlm {

namespace {

const QString Titulo_Volumen = QStringLiteral("Volumen entre dos MDT:");

// The plans of the work in drawing order.
std::vector<int32_t> plantas() {
    std::vector<int32_t> r;
    for (int32_t i = 1; i <= Arbol_Hasta(Doc); ++i)
        if (Doc.Dibujos[i].Tipo == tipos::Planta) r.push_back(i);
    return r;
}

// Makes drawing k active (packing the active one first) and unpacks it.
void activa(int32_t k) {
    // Nothing is packed or read when k is already active. Otherwise the packing comes before
    // Dibujo_Actual changes, while the index still names the drawing being left.
    if (Doc.Dibujo_Actual == k) return;
    Quiloma_Haz();
    Doc.Dibujo_Actual = k;
    Bandera_Activa lote(Sesion.Lote_Dibujos);
    int16_t q = -1;
    Quiloma_Lee1(q);
}

// A copy of the axis in the active drawing (new points at its vertices, Z 0, no number or code,
// and a plain polyline, on the current layer); returns its index.
int32_t copia_eje(const std::vector<double>& X, const std::vector<double>& Y) {
    // The vertex list counts from 1, hence the shift: the source vertex k = 0 goes to v[1]. Each
    // point is appended, so W.NPuntos right after Punto_crea is the index of the new point.
    Arreglo<int32_t> v;
    v.Redim(int32_t(X.size()));
    for (size_t k = 0; k < X.size(); ++k) {
        Punto_crea(QString(), X[k], Y[k], 0, QString(), 0);
        v[int32_t(k) + 1] = W.NPuntos;
    }
    Crea_Pol_Capa(int32_t(X.size()), v);
    return W.NPol;
}

// One station kept for the final plan's lines.
struct Estacion_2MDT {
    // Kept because the final plan is not active while the sections are cut; its lines are made
    // from these values later.
    double X1, Y1, X2, Y2, PK, Az;
};

} // namespace

// The lists show positions 1..n in `p`, which are mapped back to drawing indices. With plans at
// drawings 2, 5 and 9, choosing item 3 gives p[2] = 9. The first and last plans are preselected,
// so accepting at once gives two different ones.
void Transversales_2MDT_Dialogo(int32_t& inicial, int32_t& final) {
    const std::vector<int32_t> p = plantas();
    inicial = p.empty() ? 0 : p.front();
    final = 0;
    if (p.size() < 2) {
        MsgBox(QStringLiteral("Necesitas dos MDT"), msg::Critico, Titulo_Volumen);
        inicial = 0;
        return;
    }
    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("Transversales a dos MDT:"));
    d.Anade_Campo(campo::Rotulo, QStringLiteral("Seleciona MDT:"), QString());
    const int ci = d.Anade_Campo(campo::Lista, QStringLiteral("Terreno inicial"));
    const int cf = d.Anade_Campo(campo::Lista, QStringLiteral("Terreno final"));
    for (size_t k = 0; k < p.size(); ++k) {
        const QString item = Numero_Con_Blanco(int64_t(k) + 1) + QStringLiteral(" - ") + Doc.Dibujos[p[k]].Nombre;
        d.Anade_Elemento(ci, item);
        d.Anade_Elemento(cf, item);
    }
    d.Selecciona(ci, 1);
    d.Selecciona(cf, int(p.size()));
    d.Mostrar();
    if (!d.Aceptado()) {
        inicial = final = 0;
        return;
    }
    const int a = d.Lee(ci).toInt(), b = d.Lee(cf).toInt();
    // A reading outside 1..n, including the 0 that toInt gives for text that is no number, becomes
    // 0 and ends the dialog like a cancel.
    inicial = a >= 1 && a <= int(p.size()) ? p[size_t(a - 1)] : 0;
    final = b >= 1 && b <= int(p.size()) ? p[size_t(b - 1)] : 0;
    if (inicial == 0 || final == 0) {
        inicial = final = 0;
        return;
    }
    if (inicial == final) {
        MsgBox(QStringLiteral("Los dos MDT tienen que ser diferentes"), msg::Critico, Titulo_Volumen);
        inicial = final = 0;
    }
}

// Runs in stages: dialog, initial axis and settings, final profile, longitudinal drawing,
// stations, final plan, volume. An early return leaves `hecho` as the caller set it.
void Perfil_Transversales_2MDT(int32_t pol, int16_t volumen, int16_t& hecho) {
    Guarda_Procedimiento(QStringLiteral("Transversales_2MDT"), [&] {
        // The drawing count before the run. Drawings appended from here on have higher indices,
        // which is how Volumen_2MDT is told where to start.
        const int32_t inicio = Doc.NDibujos;
        const int32_t arranque = Doc.Dibujo_Actual;
        if (pol < 1 || pol > W.NPol) return;
        int32_t ini = 0, fin = 0;
        Transversales_2MDT_Dialogo(ini, fin);
        // Testing one index is enough, since the dialog sets both to 0 whenever it gives up.
        if (ini == 0) return;
        Perfil_Barra_Oculta();
        Bandera_Activa ocupado(Sesion.Documento_Ocupado);
        // The axis as picked: its vertices, and its codes for the complementary sections.
        const Polilinea_Recorrido picado = Polilinea_Recorrido_De(pol, false);
        // Element 0 of the walked polyline is a filler, so the copy starts at 1. The axis is read
        // before the first switch of drawing, because `pol` is an index into the plan it was
        // picked in.
        const std::vector<double> ex(picado.X.begin() + 1, picado.X.end()), ey(picado.Y.begin() + 1, picado.Y.end());

        // The initial model: its axis (a copy when the command started elsewhere) and the dialog.
        Quiloma_Haz();
        activa(ini);
        const int32_t eje_ini = ini == arranque ? pol : copia_eje(ex, ey);
        // Packed again so that the copy handed to the builder includes an axis that was just
        // added.
        Quiloma_Haz();
        Motor_Transversales& m_ini = Perfiles_Motor();
        m_ini.Dibujo_Toma(Sesion.Dibujo_Copia);
        Perfil_Datos actual;
        double altura = 0;
        Motor_Ajustes_Pide(actual, eje_ini, altura, QStringLiteral("Transversales a dos MDT:"));
        // Written as a negation so that a NaN interval is refused along with zero and negative
        // ones; the length is divided by it below.
        if (!(actual.P_Par > 0)) return;
        const bool complementarias = Pregunta_Complementarias(picado.Arrobas);
        Inter.Informa_Texto = QStringLiteral("       Optimizando detos, espera...");
        Inter.Informa_Visible = true;
        Ventana().Interaccion_Refresca();

        // The final model, in a builder of its own for the run.
        activa(fin);
        const int32_t eje_fin = fin == arranque ? pol : copia_eje(ex, ey);
        Motor_Transversales m_fin;
        Transversales_Terreno(m_fin);
        // Starts from the settings just asked for, so both models are cut with the same widths and
        // interval.
        Perfil_Datos final = actual;
        m_fin.Perfil_Polilinea(eje_fin, final);

        // The initial model again: its layer of section lines, its profile and the longitudinal drawing.
        activa(ini);
        Capas_crea(QStringLiteral("Transversales"), -1, RGB(255, 255, 255), 0, -1, 0, 0, 0);
        Transversales_Terreno(m_ini);
        m_ini.Perfil_Polilinea(eje_ini, actual);
        // Needs both records filled, so the two Perfil_Polilinea calls come first.
        M_anade_Fichero(m_ini.Longitudinal_Dibujo_2MDT(actual, final, QStringLiteral("Longitudinales")));

        Proceso_En_Curso proceso{QStringLiteral("Calculando Perfiles Transversales")};
        const Polilinea_Recorrido camino = Polilinea_Recorrido_De(eje_ini, actual.P_Inv == 1);
        Polilinea_Recorrido con_codigos = camino;
        // The copies of the axis carry no codes: the picked polyline's, in the walking order.
        for (int32_t v = 1; v <= camino.N(); ++v)
            con_codigos.Arroba[size_t(v)] = picado.Arroba[size_t(actual.P_Inv == 1 ? camino.N() + 1 - v : v)];
        double largo = 0;
        for (double l : camino.Largos) largo += l;
        // An estimate for the progress display: a length of 1050 with interval 20 gives 2 * 52 =
        // 104. The cap keeps the value within int32_t.
        const int32_t presupuesto = int32_t(std::min(2.0 * std::floor(largo / actual.P_Par), 2e9));
        int16_t partes = 100;
        const int32_t paso = std::max(1, Progreso_Paso(presupuesto, partes, 0));
        const int32_t eje = Eje_Secciones();
        std::vector<Estacion_2MDT> hechas;
        int32_t c = 0;
        bool abortado = false;
        Lote_Trabajo lote;
        Estaciones_Recorre(camino.Largos, actual.P_Par, Regla_Estaciones::Dos_Modelos, con_codigos.Arroba, complementarias,
                           [&](double S, int32_t v) {
                               if (Paso_Con_Pausa(QStringLiteral("Calculando Perfiles Transversales"), ++c, paso, presupuesto)) {
                                   abortado = true;
                                   return true;
                               }
                               const Seccion_Cortada s = Seccion_En_Estacion(m_ini, actual, camino, S, v, false);
                               // The cut of the initial model has just placed the axis point and
                               // the ends in `actual`; copying them makes the second cut follow
                               // the same line.
                               final.Eje_X = actual.Eje_X, final.Eje_Y = actual.Eje_Y;
                               final.X1 = actual.X1, final.Y1 = actual.Y1, final.X2 = actual.X2, final.Y2 = actual.Y2;
                               m_fin.Seccion_Dibuja(final, 0);
                               // A station is dropped when neither model gives two points. Terrain
                               // in one of them is enough for a drawing, a line and a label.
                               if (actual.NPerfil <= 1 && final.NPerfil <= 1) return false;
                               hechas.push_back({s.X1, s.Y1, s.X2, s.Y2, s.PK, s.Az});
                               const QString nombre = QStringLiteral("PK ") + Formato_PK(s.PK, 0);
                               Dibujo d = m_ini.Seccion_Crea_Dibujo_2MDT(actual, final, nombre, eje);
                               // Stored to two decimals, so 123.456 becomes 123.46.
                               d.Perfil_Bloque.Valores[0] = Val_Punto(Formato_Num(s.PK, 2));
                               M_anade_Fichero(d);
                               lote.Texto(nombre, s.X2, s.Y2, s.Az, altura, QStringLiteral("Arial"), W.CapaActual);
                               lote.Linea(lote.Punto(QString(), s.X1, s.Y1, 0, QStringLiteral("/"), 0),
                                          lote.Punto(QString(), s.X2, s.Y2, 0, QStringLiteral("/"), 0), W.CapaActual);
                               Cede_si_Entrada();
                               return false;
                           });
        // Done before the cancel is tested and before the drawing changes, so the lines gathered
        // so far go to the initial plan even when the run was interrupted.
        lote.Vuelca();
        // After a cancel the section drawings already added stay in the work; the final plan gets
        // no lines and `hecho` is not set.
        if (abortado) {
            Arbol_de_Trabajo();
            return;
        }
        Perfil_Barra_Oculta();

        // The final plan gets the same section lines and labels.
        Vista_Refresca();
        activa(fin);
        Capas_crea(QStringLiteral("Transversales"), -1, RGB(255, 255, 255), 0, -1, 0, 0, 0);
        {
            // The batch lives only inside this block, so it has ended before the drawing is packed
            // and redrawn.
            Lote_Trabajo planta_final;
            for (const Estacion_2MDT& e : hechas) {
                const int32_t a = planta_final.Punto(QString(), e.X1, e.Y1, 0, QString(), W.NCapas);
                const int32_t b = planta_final.Punto(QString(), e.X2, e.Y2, 0, QString(), W.NCapas);
                // The leading 0 fills slot 0; the vertices count from 1.
                planta_final.Poli({0, a, b}, W.NCapas);
                planta_final.Texto(QStringLiteral("PK ") + Formato_PK(e.PK, 0), e.X2, e.Y2, e.Az, altura,
                                   QStringLiteral("Arial"), W.CapaActual);
            }
        }
        W.Ver_Flags.Textos_Ver() = 1;
        Quiloma_Haz();
        Arbol_de_Trabajo();
        Dibuja(0, 0);
        if (volumen == -1) Volumen_2MDT(inicio, actual.P_Par, altura);
        hecho = -1;
    });
}

} // namespace qlm
