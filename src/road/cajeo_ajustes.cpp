/*
 * Loads, shows and saves the settings used to box a road, through two dialogs that share the four
 * side slopes. The slope texts come from slots 100 to 103 of the work, are edited in a local copy,
 * and on acceptance go back to the slots and to the settings store, while their numeric form goes
 * into Eje_Estado. Each dialog runs in a loop that shows it again while a slope cannot be read,
 * and a cancel is reported by setting `modo` to -1. Taludes_Para_Seccion then hands the numeric
 * slopes on in the order the section casting expects.
 */
#include "road/cajeo_ajustes.h"

#include "core/dibujo_datos1.h"
#include "core/error_vb.h"
#include "core/numeros_texto.h"
#include "platform/ajustes.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "road/bombeo.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"
#include "road/peralte_ajustes.h"
#include "road/peralte_calculo.h"
#include "work/fichero_estado.h"

#include <array>
#include <cmath>

namespace qlm {

namespace {

// Slots 100..103: fill left, cut left, fill right, cut right.
enum { Talud_Terr_Izq = 0, Talud_Desm_Izq = 1, Talud_Terr_Dch = 2, Talud_Desm_Dch = 3 };

// Gives a copy for editing: a default put in here reaches the slots only when a dialog is
// accepted. The shortest slope that can be written, such as "2/1", has three characters, so a
// shorter text is replaced by the default.
std::array<QString, 4> textos_taludes_obra() {
    Dibujo_DATOS1(QString());
    std::array<QString, 4> t;
    for (int k = 0; k < 4; ++k) {
        t[size_t(k)] = Ranura_DATOS1(100 + k).Texto;
        if (t[size_t(k)].size() < 3) t[size_t(k)] = Talud_Defecto(k);
    }
    return t;
}

QString numero_3_decimales(double v) { return Formato_Num(v, 3); }

// Reads the four slopes of a dialog into Subida in the given order; false at the first bad one.
bool subidas_de_taludes(const std::array<QString, 4>& t, std::initializer_list<int> orden) {
    // A result of -1 from HV is the refusal. Slopes ahead of the bad one in `orden` have already
    // been stored by then, and the next accepted pass writes over them.
    for (int k : orden) {
        double h = 0, v = 0;
        const double r = HV(t[size_t(k)], -1, h, v);
        if (r == -1) return false;
        Eje_Estado.Obra_Taludes.Talud[size_t(k)].Paso_V = r;
    }
    return true;
}

// Writes both places: the settings store and the slots of the work. Loading reads the slots, so
// writing the store alone would not change what the next dialog shows.
void guarda_taludes_obra(const std::array<QString, 4>& t) {
    for (int k = 0; k < 4; ++k) Ajuste_Guarda(Grupo_Quiloma, Sub_Seccion_Tipo, Clave_Talud(k), t[size_t(k)]);
    for (int k = 0; k < 4; ++k) Ranura_DATOS1(100 + k).Texto = t[size_t(k)];
}

} // namespace

// The order must match the slot enum, since k indexes this list, the slots and Obra_Taludes alike.
// The strings are the stored keys, mixed capitals included; changing one would lose the value
// saved under it.
const QString& Clave_Talud(int k) {
    static const std::array<QString, 4> c = {QStringLiteral("Talud Terraplen Iz H/V"), QStringLiteral("Talud desmonte Iz H/V"),
                                             QStringLiteral("Talud Terraplen Dc H/V"), QStringLiteral("Talud desmonte Dc H/V")};
    return c[size_t(k)];
}

// Relies on the enum giving fill the even numbers and cut the odd ones: 0 and 2 yield 2/1, 1 and 3
// yield 1/2.
const QString& Talud_Defecto(int k) {
    static const QString terr = QStringLiteral("2/1"), desm = QStringLiteral("1/2");
    return k % 2 == 0 ? terr : desm;
}

void Taludes_Propiedades(int16_t& modo, int16_t&) {
    Guarda_Procedimiento(QStringLiteral("Taludes_Propiedades"), [&] {
        std::array<QString, 4> t = textos_taludes_obra();
        auto& o = Eje_Estado.Obra_Taludes;
        // This value has no field in the dialog, but it is among the keys saved at the end, so it
        // has to be loaded first.
        Peralte_Ajustes.Transv_P_Sing = Transv_P_Sing_Lee();
        for (int k = 0; k < 4; ++k) o.Talud[size_t(k)].Texto_Seccion = t[size_t(k)];
        // Razon comes from the texts of the work on each call, even with `modo` -1. Paso_V is set
        // apart from it, from the texts typed in the dialog.
        for (int k : {Talud_Terr_Izq, Talud_Desm_Izq, Talud_Terr_Dch, Talud_Desm_Dch}) {
            double h = 0, v = 0;
            o.Talud[size_t(k)].Razon = HV(t[size_t(k)], 0, h, v);
        }
        if (modo == -1) return;
        // After a refusal the dialog is built anew. The slopes come back as typed because they are
        // kept in t; the other fields are filled from the settings again.
        for (;;) {
            Dialogo_Propiedades d;
            d.Titulo(QStringLiteral("Parámetro de Cajeo:"));
            // Lee counts fields from 1 in the order they are added, headings included: this
            // heading is 1, the left fill slope 2, the right one 3. Adding or moving a field
            // shifts the numbers used in the reads below.
            d.Anade_Campo(campo::Rotulo, QStringLiteral("Talud Terraplén H/V"));
            d.Anade_Campo(campo::Texto, QStringLiteral("Por la izquierda "), t[Talud_Terr_Izq]);
            d.Anade_Campo(campo::Texto, QStringLiteral("Por la derecha   "), t[Talud_Terr_Dch]);
            d.Anade_Campo(campo::Rotulo, QStringLiteral("Talud Desmonte H/V "));
            d.Anade_Campo(campo::Texto, QStringLiteral("Por la izquierda  "), t[Talud_Desm_Izq]);
            d.Anade_Campo(campo::Texto, QStringLiteral("Por la derecha    "), t[Talud_Desm_Dch]);
            // The order matters: Clo_Bombeo sets the crown from the typical section, or 2, and
            // must have the last word over what the superelevation settings hold. The 0 leaves the
            // drawing without a redraw.
            Clo_Propiedades_Peralte();
            Clo_Bombeo(0);
            auto& a = Peralte_Ajustes;
            // The crown goes at once into the work's own superelevation record, where the loads
            // read it; a work without that record (X not -1) is written only once the dialog is
            // confirmed, so that a cancel leaves it as it was.
            if (Texto_Datos& r = Ranura_DATOS1(Ranura_Peralte); r.X == -1) r.X2 = std::fabs(a.Bombeo);
            d.Anade_Campo(campo::Rotulo, QStringLiteral("Desbroce     "));
            d.Anade_Campo(campo::Texto, QStringLiteral("Altura    "), numero_3_decimales(a.Desbroce));
            d.Anade_Campo(campo::Rotulo, QStringLiteral("Peralte "));
            d.Anade_Campo(campo::Casilla, QStringLiteral("Aplicar Peraltes"), Peralte_Activo(a) ? QStringLiteral("1") : QStringLiteral("0"));
            d.Anade_Campo(campo::Numero, QStringLiteral("Peralte %"), numero_3_decimales(a.Peralte));
            d.Anade_Campo(campo::Numero, QStringLiteral("Bombeo Existente"), numero_3_decimales(a.Bombeo));
            d.Anade_Campo(campo::Numero, QStringLiteral("SobreAncho"), numero_3_decimales(a.Sobreancho));
            d.Anade_Campo(campo::Casilla, QStringLiteral("SobreA. ambos Lados"), QString::number(a.Sobreancho_Dbl));
            // The transition the arcs take: a stored one too short to run a crossfall out over
            // shows as the one used in its place, as in the linear-work window.
            const double transicion = Transicion_Arcos(a.Trancision);
            d.Anade_Campo(campo::Numero, QStringLiteral("Transición (sin clotoides)"), numero_3_decimales(transicion));
            d.Mostrar();
            // Nothing typed has been read at this point, so the slopes and settings entered in
            // this turn are dropped.
            if (d.Cancelado() || !d.Aceptado()) {
                modo = -1;
                return;
            }
            t[Talud_Terr_Izq] = d.Lee(2);
            t[Talud_Terr_Dch] = d.Lee(3);
            t[Talud_Desm_Izq] = d.Lee(5);
            t[Talud_Desm_Dch] = d.Lee(6);
            if (!subidas_de_taludes(t, {Talud_Terr_Izq, Talud_Desm_Izq, Talud_Terr_Dch, Talud_Desm_Dch})) continue;
            // A transition too short for the crossfall to run out over is refused with superelevation
            // applied, as the linear-work window refuses it.
            if (Val_Punto(d.Lee(10)) != 0 && std::fabs(Campo_Numero(d.Lee(15), transicion, 3)) < Transicion_Minima) {
                // The refusal comes before the slots and the store are written. With "Aplicar
                // Peraltes" unticked the short transition is let through.
                MsgBox(Transicion_Corta_Mensaje(), msg::Informacion, QStringLiteral("Parámetro de Cajeo:"));
                continue;
            }
            // Must be built before the first slot is written, with Cuenta called after the last
            // one; a new write to the slots belongs between the two.
            const Datos1_Antes antes;
            guarda_taludes_obra(t);
            // Keeps the section texts in step with the slots just written, as the loading above
            // does.
            for (int k = 0; k < 4; ++k) o.Talud[size_t(k)].Texto_Seccion = t[size_t(k)];
            // A field left as shown keeps the value with every digit it has.
            a.Desbroce = std::fabs(Campo_Numero(d.Lee(8), a.Desbroce, 3));
            // The tick box is read as a number and kept as an integer; it is the same field the
            // transition test above looks at.
            a.Peralte_SiNo = int32_t(Val_Punto(d.Lee(10)));
            a.Peralte = std::fabs(Campo_Numero(d.Lee(11), a.Peralte, 3));
            // A typed crown holds only when there is no typical section with a crown. With a
            // section of 2 %, typing 2.5 brings a message and 2 is kept.
            a.Bombeo = Bombeo_Escrito(std::fabs(Campo_Numero(d.Lee(12), a.Bombeo, 3)), 3);
            a.Sobreancho = std::fabs(Campo_Numero(d.Lee(13), a.Sobreancho, 3));
            a.Sobreancho_Dbl = int32_t(Val_Punto(d.Lee(14)));
            a.Trancision = std::fabs(Campo_Numero(d.Lee(15), transicion, 3));
            // The limit is applied before the slot and the store are written, so both receive the
            // reduced value; 18 typed is saved as the maximum. The dialog is not shown again for
            // this.
            if (a.Peralte > Peralte_Maximo) {
                MsgBox(QStringLiteral("Peralte máximo de 15%"), msg::Informacion, QStringLiteral("Peralte:"));
                a.Peralte = Peralte_Maximo;
            }
            Peralte_Ranura_Escribe(a);
            // The store gets each value with three decimals, whole-number flags too, whereas the
            // settings in memory keep all their digits.
            const std::pair<const char*, double> claves[] = {
                {"Peralte_SiNo", a.Peralte_SiNo}, {"Peralte", a.Peralte},         {"Bombeo", a.Bombeo},
                {"Sobreancho", a.Sobreancho},     {"Sobreancho_Dbl", a.Sobreancho_Dbl}, {"Trancision", a.Trancision},
                {"Transv_P_Sing", a.Transv_P_Sing}, {"Desbroce", a.Desbroce}};
            for (const auto& [k, v] : claves) Ajuste_Guarda(Grupo_Quiloma, Sub_Clotoide, QString::fromLatin1(k), Formato_Num(v, 3));
            antes.Cuenta();
            return;
        }
    });
}

// Handles the typical-section settings of the linear work. `paso` marks the stage reached; the
// name given to the guard is built by a function that reads it when called, so an error names the
// latest stage and not the first.
void Sec_Tipo_Obra_Lineal(int16_t& modo) {
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("Sec_Tipo_Obra_Lineal ") + paso; }, [&] {
        std::array<QString, 4> t = textos_taludes_obra();
        auto& c = Cajeo_Ajustes;
        // The label height travels in the record of slot 103, next to the right cut slope, and not
        // in a slot of its own. A height of 0 there counts as not set and becomes 0.5.
        c.Altura_Rotulacion = Ranura_DATOS1(103).Altura;
        if (c.Altura_Rotulacion == 0) c.Altura_Rotulacion = 0.5;
        paso = QStringLiteral("4");
        // Reads one key of the typical-section group, giving `defecto` as the value to use when
        // the store has none.
        auto lee = [](const char* k, const QVariant& defecto) {
            return Ajuste_Lee(Grupo_Quiloma, Sub_Seccion_Tipo, QString::fromLatin1(k), defecto);
        };
        c.Capa_Replanteo = lee("Capa", QStringLiteral("Replanteo"));
        c.Volumen_Documento = lee("Volumen1", QStringLiteral("Volumen"));
        // Colours are stored as decimal text, so they pass through a number and are rounded to an
        // integer.
        int32_t color_terr = int32_t(std::lround(Val_Punto(lee("Color Terr", 65280))));
        int32_t color_desm = int32_t(std::lround(Val_Punto(lee("Color Desm1", 255))));
        // Just the text "1" shows the box as ticked; another stored text shows it as "No".
        QString relleno = lee("Color Relleno", QStringLiteral("1"));
        // A load ends here. The layer, document and label height are already in Cajeo_Ajustes,
        // while the colours and the fill flag were read for the dialog alone.
        if (modo == -1) return;
        for (;;) {
            paso = QStringLiteral("9");
            Dialogo_Propiedades d;
            d.Titulo(QStringLiteral("Cajear Obra Lineal:"));
            // The slopes are grouped by side here, and by fill and cut in the other dialog, so the
            // same number means another slope: field 3 is the left cut here and the right fill
            // there. Headings count as well, which makes the layer field 8 and the fill box 14.
            d.Anade_Campo(campo::Rotulo, QStringLiteral("Taludes Izquier.(H/V)"));
            d.Anade_Campo(campo::Texto, QStringLiteral("Terraplén     "), t[Talud_Terr_Izq]);
            d.Anade_Campo(campo::Texto, QStringLiteral("Desmonte   "), t[Talud_Desm_Izq]);
            d.Anade_Campo(campo::Rotulo, QStringLiteral("Taludes Derecha (H/V)"));
            d.Anade_Campo(campo::Texto, QStringLiteral("Terraplén    "), t[Talud_Terr_Dch]);
            d.Anade_Campo(campo::Texto, QStringLiteral("Desmonte    "), t[Talud_Desm_Dch]);
            d.Anade_Campo(campo::Rotulo, QStringLiteral("Resultados"));
            d.Anade_Campo(campo::Texto, QStringLiteral("Planta de replanteo"), c.Capa_Replanteo);
            d.Anade_Campo(campo::Texto, QStringLiteral("Movimientos de tierra"), c.Volumen_Documento);
            d.Anade_Campo(campo::Numero, QStringLiteral("Altura rotulac. perfiles"), Formato_Num(c.Altura_Rotulacion, 3));
            d.Anade_Campo(campo::Rotulo, QStringLiteral("Colores "));
            d.Anade_Campo(campo::Color, QStringLiteral("Superf. Desmonte"), QString::number(color_desm));
            d.Anade_Campo(campo::Color, QStringLiteral("Superf. Terraplen"), QString::number(color_terr));
            d.Anade_Campo(campo::Casilla, QStringLiteral("Superf. Rellenas"),
                          relleno == QLatin1String("1") ? QStringLiteral("Si") : QStringLiteral("No"));
            d.Mostrar();
            if (d.Cancelado() || !d.Aceptado()) {
                modo = -1;
                return;
            }
            paso = QStringLiteral("10");
            t[Talud_Terr_Izq] = d.Lee(2);
            t[Talud_Desm_Izq] = d.Lee(3);
            t[Talud_Terr_Dch] = d.Lee(5);
            t[Talud_Desm_Dch] = d.Lee(6);
            // The same check as in the other dialog, so an accepted slope also updates Paso_V
            // here.
            if (!subidas_de_taludes(t, {Talud_Terr_Izq, Talud_Desm_Izq, Talud_Terr_Dch, Talud_Desm_Dch})) continue;
            const QString capa = d.Lee(8);
            if (capa.isEmpty()) {
                MsgBox(QStringLiteral("El nombre de la capa no es correcto"), msg::Critico, QStringLiteral("Cajear secion tipo:"));
                return;
            }
            c.Capa_Replanteo = capa;
            c.Volumen_Documento = d.Lee(9);
            c.Altura_Rotulacion = Val_Punto(d.Lee(10));
            color_desm = int32_t(std::lround(Val_Punto(d.Lee(12))));
            color_terr = int32_t(std::lround(Val_Punto(d.Lee(13))));
            // Passing through a number gives the flag one written form, so a ticked box is stored
            // as the "1" that the comparison above looks for.
            relleno = QString::number(Val_Punto(d.Lee(14)));
            paso = QStringLiteral("11");
            for (int k = 0; k < 4; ++k) Ajuste_Guarda(Grupo_Quiloma, Sub_Seccion_Tipo, Clave_Talud(k), t[size_t(k)]);
            const std::pair<const char*, QString> claves[] = {
                {"Capa", c.Capa_Replanteo},
                {"AlturaR", Formato_Num(c.Altura_Rotulacion, 3)},
                {"Volumen1", c.Volumen_Documento},
                {"Color Desm1", QString::number(color_desm)},
                {"Color Terr", QString::number(color_terr)},
                {"Color Relleno", relleno}};
            for (const auto& [k, v] : claves) Ajuste_Guarda(Grupo_Quiloma, Sub_Seccion_Tipo, QString::fromLatin1(k), v);
            // Only the slots need to lie between this object and Cuenta; the store writes above do
            // not concern the work.
            const Datos1_Antes antes;
            for (int k = 0; k < 4; ++k) Ranura_DATOS1(100 + k).Texto = t[size_t(k)];
            // Written to the slot because loading takes the height from there; the "AlturaR" key
            // saved above is not read back in this routine.
            Ranura_DATOS1(103).Altura = c.Altura_Rotulacion;
            antes.Cuenta();
            return;
        }
    });
}

// The result is filled by position: left cut, left fill, right cut, right fill. That is slots 1,
// 0, 3, 2, not the slot order, so swapping two entries would exchange cut and fill without a
// compile error.
Taludes_Seccion Taludes_Para_Seccion() {
    const auto& o = Eje_Estado.Obra_Taludes.Talud;
    auto paso = [&](int k) { return Talud_Paso{o[size_t(k)].Paso_H, o[size_t(k)].Paso_V}; };
    return {paso(Talud_Desm_Izq), paso(Talud_Terr_Izq), paso(Talud_Desm_Dch), paso(Talud_Terr_Dch)};
}

} // namespace qlm
