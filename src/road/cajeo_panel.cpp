/*
 * Decides what the linear-work panel shows for the active drawing and lays the result on the
 * window. Panel_Obra_Calcula reads the work and returns a Panel_Obra_Vista, and FRA_Pdef turns
 * that view into control settings. When a plan has no summary text in DATOS1 slot 121, the view
 * comes back marked as pending and FRA_Pdef queues one volume run, which redraws the drawing when
 * it ends. Resumen_Obra_Olvida undoes both halves of that state, the kept text and the request
 * flag, so that a later paint can queue the run again.
 */
#include "road/cajeo_panel.h"

#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/panel_obra.h"
#include "platform/ajustes.h"
#include "road/cajeo_ajustes.h"
#include "road/cajeo_estado.h"
#include "view/eje_ajustes.h"
#include "view/perfil_rasante.h"
#include "road/peralte_ajustes.h"
#include "road/cajeo_volumen.h"
#include "road/rasante_obra.h"
#include "work/ventana.h"
#include "work/pintores_estado.h"
#include "view/redibujo_ligero.h"

#include <QTimer>
#include <array>

namespace qlm {

namespace {

// Whether the plan's summary was already computed for the panel in this work.
struct Resumen_Panel_Datos {
    // 0 while the volume run may still be queued, -1 from the moment it is queued.
    // Resumen_Obra_Olvida sets it back to 0.
    int16_t Pedido = 0;
};
Resumen_Panel_Datos Resumen_Panel;
const Reinicio_Registrado Resumen_Panel_reinicio{[] { Resumen_Panel = Resumen_Panel_Datos{}; }};

const QString Fin_Panel = QStringLiteral("\r\n");

// A polyline counts when its layer number is within both the layer count and the array and that
// layer's Activa is -1. A match on a layer that is off does not end the search, since a later
// polyline of the same kind may be on a visible one.
bool hay_tipo_visible(int32_t tipo) {
    for (int32_t l = 1; l <= Cajeo_NPol(); ++l) {
        const Poli_Datos& p = std::as_const(W.Poli_Datos)[l];
        if (Cajeo_Tipo(p) != tipo) continue;
        if (p.Capa >= 1 && p.Capa <= std::min(W.NCapas, W.Capa_Datos.Limite_Superior()) &&
            std::as_const(W.Capa_Datos)[p.Capa].Activa == -1)
            return true;
    }
    return false;
}

// Ignores layers, unlike hay_tipo_visible: for typical sections and longitudinal drawings the
// grade has to exist, not to be shown.
bool hay_tipo_panel(int32_t tipo) {
    for (int32_t l = 1; l <= Cajeo_NPol(); ++l)
        if (Cajeo_Tipo(std::as_const(W.Poli_Datos)[l]) == tipo) return true;
    return false;
}

// The kept text of a DATOS1 slot, without making the drawing.
QString ranura_guardada(int32_t n) {
    // The search ends at the first DATOS1 drawing. No such drawing, a slot beyond its texts and a
    // blank slot all give an empty string, which the callers read as nothing kept.
    for (int32_t i = 1; i <= Cajeo_NDibujos(); ++i) {
        const Dibujo& d = std::as_const(Doc.Dibujos)[i];
        if (d.Tipo != tipos::Datos1) continue;
        const auto& t = d.Textos.Texto_Datos;
        return n <= t.Limite_Superior() ? t[n].Texto : QString();
    }
    return QString();
}

// "Izquierda     2/1           1/2": the cut slope 14 characters after the fill slope begins (one
// blank at least, whatever the length of the fill slope).
QString linea_taludes(const QString& rotulo, const QString& terr, const QString& desm) {
    // With a fill slope of "2/1", 3 characters long, 11 blanks follow; from 13 characters on a
    // single blank is left.
    return rotulo + terr + QString(std::max<int>(1, 14 - int(terr.size())), QLatin1Char(' ')) + desm;
}

} // namespace

// The view starts out hidden, so each early return of an untouched v takes the panel off the
// window.
Panel_Obra_Vista Panel_Obra_Calcula() {
    Panel_Obra_Vista v;
    const int32_t d = Doc.Dibujo_Actual;
    if (d < 1 || d > Cajeo_NDibujos()) return v;
    const Dibujo& dib = std::as_const(Doc.Dibujos)[d];
    const auto& pl = Panel_Obra;
    if (dib.Tipo == tipos::Planta) {
        if (W.NPol < 1) return v;
        bool aislada = false;
        for (int32_t i = 1; i <= Cajeo_NDibujos() && !aislada; ++i)
            aislada = std::as_const(Doc.Dibujos)[i].Nombre == QLatin1String("Plataforma_Aislada");
        const int32_t eje = -(3000 + Cajeo_Eje());
        // This case needs the axis out of sight and the next one needs it visible, so the two
        // never mix their fields in one view.
        if (hay_tipo_visible(-4001) && !hay_tipo_visible(eje) && aislada) {
            v.Visible = true, v.Titulo = QStringLiteral("Plataforma"), v.Ancho = 1300, v.Alto = 735;
            v.Boton2 = true;
            v.Texto = pl.Panel_Obra_Activo == -1 ? QStringLiteral("On") : QStringLiteral("Off");
        }
        if (hay_tipo_visible(eje) && Clo_Rasante_Busca() > 0) {
            v.Visible = true;
            v.Titulo = QStringLiteral("OBRA LINEAL - Eje ") + QString::number(Cajeo_Eje());
            const QString resumen = ranura_guardada(121);
            // Pending needs the panel switched on and not reduced, so a panel that is off or
            // reduced never starts the volume run through FRA_Pdef.
            v.Resumen_Pendiente = pl.Panel_Obra_Activo == -1 && pl.Panel_Obra_Reducido == 0 && resumen.isEmpty();
            if (pl.Panel_Obra_Activo == -1 && pl.Panel_Obra_Reducido == 0 && !resumen.isEmpty()) {
                v.Texto = resumen, v.Ancho = 3900, v.Alto = Desbroce_Obra() > 0 ? 1700 : 1500;
                v.Boton1 = v.Boton2 = true;
            } else {
                v.Texto = QStringLiteral("Volumenes"), v.Ancho = 2100, v.Alto = 735;
                v.Boton1 = true;
                v.Boton2 = pl.Panel_Obra_Activo == -1;
            }
        }
        return v;
    }
    if (dib.Tipo == tipos::Seccion) {
        if (!hay_tipo_panel(Tipo_Seccion_Tipo_Pol)) {
            if (W.NPol < 1) return v;
            v.Visible = true, v.Aviso = true, v.Texto = QStringLiteral("Pulsa para seleccionar la Secc. Tipo");
            v.Alto = 650, v.Ancho = 4500, v.Boton1 = true, v.Modo = QStringLiteral("ST");
            return v;
        }
        v.Visible = true;
        v.Titulo = QStringLiteral("SECCION TIPO - ") + dib.Nombre;
        v.Consejo = QStringLiteral("Pulsa para editar los Taludes");
        // The order matters twice: index k is also the offset from slot 100 and the argument of
        // Clave_Talud and Talud_Defecto.
        std::array<QString, 4> t;             // fill left, cut left, fill right, cut right
        for (int k = 0; k < 4; ++k) t[size_t(k)] = ranura_guardada(100 + k);
        // The first slot alone decides. When it is empty all four slopes come from the settings,
        // so kept and default slopes are not mixed in one table.
        if (t[0].isEmpty())
            for (int k = 0; k < 4; ++k) t[size_t(k)] = Ajuste_Lee(Grupo_Quiloma, Sub_Seccion_Tipo, Clave_Talud(k), Talud_Defecto(k));
        const Peralte_Ajustes_Datos a = Peralte_Ajustes_Carga();
        // With superelevation inactive, both it and the widening print as zero, whatever the
        // settings hold. The topsoil line below does not depend on this.
        const bool peralte = Peralte_Activo(a);
        v.Texto = QStringLiteral("Seleccionada para cajear") + Fin_Panel + Fin_Panel + QStringLiteral("TALUDES    TERRAPLÉN     DESMONTE  ") +
                  Fin_Panel + linea_taludes(QStringLiteral("Izquierda     "), t[0], t[1]) + Fin_Panel +
                  linea_taludes(QStringLiteral("Derecha       "), t[2], t[3]) + Fin_Panel + Fin_Panel + QStringLiteral("Peralte  = ") +
                  Formato_Num(peralte ? a.Peralte : 0.0, 2) + QStringLiteral("%") + QStringLiteral("  SobreAncho = ") +
                  Formato_Num(peralte ? a.Sobreancho : 0.0, 2);
        v.Alto = 2000, v.Ancho = 4500;
        if (a.Desbroce > 0) {
            v.Texto += Fin_Panel + QStringLiteral("Desbroce = ") + Formato_Num(a.Desbroce, 2);
            v.Alto += 100;
        }
        v.Boton1 = v.Boton2 = true;
        return v;
    }
    if (dib.Tipo == tipos::Longitudinal) {
        if (hay_tipo_panel(Tipo_Rasante_Pol) || hay_tipo_panel(Tipo_Alineacion_Rasante)) {
            v.Visible = true, v.Titulo = QStringLiteral("LONGITUDINAL - ") + dib.Nombre;
            v.Texto = QStringLiteral("Rasante vertical seleccionada para cajear"), v.Ancho = 5900, v.Alto = 650;
            v.Boton1 = v.Boton2 = true;
            return v;
        }
        // Three polylines are enough; with just two, the second must not be of kind
        // Tipo_Pies_Estaciones.
        const bool lineas = W.NPol >= 3 || (W.NPol == 2 && Cajeo_Tipo(std::as_const(W.Poli_Datos)[2]) != Tipo_Pies_Estaciones);
        int32_t cuenta = 0;
        bool seccion = false;
        for (int32_t i = 1; i <= Cajeo_NDibujos(); ++i) {
            const QString& k = std::as_const(Doc.Dibujos)[i].Tipo;
            seccion = seccion || k == tipos::Seccion;
            cuenta += k == tipos::Perfil;
        }
        // The count must reach three cross-section drawings: two give 1 + 2 = 3, which is not
        // above 3. FRA_Pdef keeps the "LG" set here, and while any mode is kept this prompt is not
        // offered.
        if (pl.Panel_Obra_Modo.isEmpty() && lineas && seccion && 1 + cuenta > 3) {
            v.Visible = true, v.Aviso = true, v.Texto = QStringLiteral("Pulsa para seleccionar la Rasante");
            v.Alto = 650, v.Ancho = 4500, v.Boton1 = true, v.Modo = QStringLiteral("LG");
        }
        return v;
    }
    return v;
}

// Text and flag have to go together: with the text cleared but the flag still at -1, the view
// would stay pending and FRA_Pdef would not queue the run.
void Resumen_Obra_Olvida() {
    for (int32_t i = 1; i <= Cajeo_NDibujos(); ++i) {
        Dibujo& d = Doc.Dibujos[i];
        if (d.Tipo != tipos::Datos1) continue;
        if (d.Textos.Texto_Datos.Limite_Superior() >= 121) d.Textos.Texto_Datos[121].Texto.clear();
        // Stops at the first DATOS1 drawing because that is the one ranura_guardada reads.
        break;
    }
    Resumen_Panel.Pedido = 0;
}

void FRA_Pdef() {
    Guarda_Procedimiento(QStringLiteral("FRA_Pdef"), [] {
        // While a drawing is printed to PDF the panel of a document or other drawing stays as
        // the printing left it.
        const int32_t d = Doc.Dibujo_Actual;
        if (Pintores.Pdf_Activo == -1 && d >= 1 && d <= Cajeo_NDibujos()) {
            const QString& k = std::as_const(Doc.Dibujos)[d].Tipo;
            if (k != tipos::Planta && k != tipos::Seccion && k != tipos::Bloque && k != tipos::Longitudinal) return;
        }
        const Panel_Obra_Vista v = Panel_Obra_Calcula();
        if (v.Resumen_Pendiente && Resumen_Panel.Pedido == 0) {
            // Tried once per work: a summary that cannot be made is not asked for at every paint.
            Resumen_Panel.Pedido = -1;
            // A zero timer runs from the event loop, after the current paint has returned. The
            // flag is already -1 by then, so the redraw at the end cannot queue a second run even
            // if no summary was made.
            QTimer::singleShot(0, [] {
                Guarda_Procedimiento(QStringLiteral("FRA_Pdef"), [] {
                    const int32_t activo = Doc.Dibujo_Actual;
                    QString resumen;
                    double desmonte = 0, terraplen = 0, diferencia = 0, vegetal = 0;
                    int32_t documento = 0;
                    Volumen_Seccion_Tipo(resumen, desmonte, terraplen, diferencia, -1, documento, QString(), vegetal);
                    // The volume run can leave another drawing active. The number is put back
                    // before Quiloma_Lee1, which is given no drawing number, and it is checked
                    // against the count again because the run has had the document in its hands.
                    if (Doc.Dibujo_Actual != activo && activo >= 1 && activo <= Cajeo_NDibujos()) {
                        Doc.Dibujo_Actual = activo;
                        int16_t q = 0;
                        Quiloma_Lee1(q);
                    }
                });
                Dibuja_1(0);
            });
        }
        // Only a prompt writes the mode; a view without one leaves the mode kept earlier as it
        // was.
        if (!v.Modo.isEmpty()) Panel_Obra.Panel_Obra_Modo = v.Modo;
        auto& w = Ventana();
        w.Control_Visible(QStringLiteral("fraaPDF"), false);
        // Red, or blue while the panel asks for the missing grade.
        const int32_t fondo = v.Aviso ? Panel_Obra_Azul : Panel_Obra_Rojo;
        w.Control_Fondo(QStringLiteral("FraPDF"), fondo);
        w.Control_Fondo(QStringLiteral("labPDF"), fondo);
        w.Control_Visible(QStringLiteral("FraPDF"), v.Visible);
        // A hidden panel keeps its old texts and buttons, as they are set anew before it matters:
        // every visible layout passes through the lines below.
        if (!v.Visible) return;
        w.Control_Consejo(QStringLiteral("labPDF"), v.Consejo);
        w.Control_Texto(QStringLiteral("FraPDF"), v.Titulo);
        w.Control_Texto(QStringLiteral("labPDF"), v.Texto);
        w.Control_Visible(QStringLiteral("IcoN1_Obra_1"), v.Boton1);
        w.Control_Visible(QStringLiteral("IcoN1_Obra_2"), v.Boton2);
    });
}

} // namespace qlm
