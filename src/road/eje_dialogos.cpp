// The display settings of the axis ("Propiedades Eje en Planta:") and the geometry of the linear
// work ("Geometría Obra Lineal:"), each kept in memory, in the settings store and in the work.
#include "core/error_vb.h"
#include "core/numeros_texto.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "view/eje_ajustes.h"
#include "kernels/eje_calculo.h"
#include "view/eje_estado.h"
#include "road/eje_ordenes.h"
#include "road/cajeo_obra_lineal.h"
#include "road/rasante_origen.h"
#include "view/redibujo_ligero.h"
#include "work/fichero_estado.h"

#include <cmath>

namespace qlm {

namespace {

QString numero_texto(double v) { return Texto_General(v); }

// An interval typed as 0 or less is refused: the stations along the axis need a positive step.
double intervalo_leido(const QString& texto, double actual) {
    const double v = Val_Punto(texto);
    // With 20 in force, a typed "10" comes back as 10, while "0" or "-5" brings the message and 20
    // again. Since the result is positive whenever the current interval is, callers assign it
    // straight to the setting.
    if (v > 0) return v;
    MsgBox(QStringLiteral("El intervalo debe ser mayor que 0; se mantiene ") + numero_texto(actual),
           msg::Ok | msg::Informacion, QStringLiteral("Intervalo"));
    return actual;
}

} // namespace

// The flags count as set only at -1. With solo_carga the settings are loaded and 0 is returned
// with no dialog. Otherwise the result is -1 only after the edited values have been stored, and 0
// when the dialog is cancelled.
int16_t Clo_Propiedades_Eje(int16_t solo_carga, int16_t con_intervalo) {
    int16_t r = 0;
    if (solo_carga == -1) {
        Clo_Propiedades_Taludes();
        return 0;
    }
    // The work takes the settings only once the dialog is confirmed.
    Clo_Propiedades_Taludes_Lee();
    // A return inside the lambda leaves only the lambda, so every way out of the dialog reaches
    // the final return with whatever r holds by then.
    Guarda_Procedimiento(QStringLiteral("Clo_Propiedades_Eje"), [&] {
        Eje_Ajustes_Datos& a = Eje_Estado.Eje_Ajustes;
        // Lee further down takes a field by its position in this list, counted from 1 with the
        // headings included: "Dibujar" is 1, so "Lineas Transversales" is 2 and the first colour
        // is 11. A field inserted or moved here shifts the numbers read below.
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Propiedades Eje en Planta:"));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Dibujar"));
        d.Anade_Campo(campo::Casilla, QStringLiteral("Lineas Transversales"), a.Dibujar_Trans);
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Rotular"));
        d.Anade_Campo(campo::Casilla, QStringLiteral("Pk de Transversales"), a.Etiq_Tras);
        d.Anade_Campo(campo::Casilla, QStringLiteral("Puntos Especiales"), a.Etiq_Esp);
        d.Anade_Campo(campo::Casilla, QString::fromUtf8("Valores de Vèrtices"), a.Etiq_Vert);
        d.Anade_Campo(campo::Rotulo, QString::fromUtf8("Altura Rotulación"));
        d.Anade_Campo(campo::Numero, QStringLiteral("Pk Transversales"), numero_texto(a.Altura));
        d.Anade_Campo(campo::Numero, QStringLiteral("Puntos Especiales"), numero_texto(a.Altura_Esp));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Colores"));
        d.Anade_Campo(campo::Color, QStringLiteral("Eje"), QString::number(a.Color_Eje));
        d.Anade_Campo(campo::Color, QStringLiteral("Transversales Pk"), QString::number(a.Color_Espec));
        d.Anade_Campo(campo::Color, QString::fromUtf8("Rótulos PK"), QString::number(a.Colro_Texto));
        d.Anade_Campo(campo::Color, QStringLiteral("Puntos Especiales."), QString::number(a.Colro_Tex_ESp));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Opcional"));
        d.Anade_Campo(campo::Numero, QStringLiteral("Desplazada Izquierda"), numero_texto(a.Desplado_Izqu));
        d.Anade_Campo(campo::Numero, QStringLiteral("Desplazada Derecha"), numero_texto(a.Desplado_Dcha));
        // The optional pair goes last, as 18 and 19, so the positions of the other fields are the
        // same with or without it.
        if (con_intervalo == -1) {
            d.Anade_Campo(campo::Rotulo, QStringLiteral("Pk"));
            d.Anade_Campo(campo::Numero, QString::fromUtf8("Intérvalo "), numero_texto(a.Intervalo));
        }
        d.Seccion(0);
        d.Mostrar();
        if (d.Cancelado()) return;
        // Built ahead of the first change to the work; its Cuenta comes after the last slot is
        // written. The geometry dialog keeps the same order.
        const Datos1_Antes antes;
        Ajustes_Eje_A_Obra();
        a.Dibujar_Trans = d.Lee(2);
        a.Etiq_Tras = d.Lee(4);
        a.Etiq_Esp = d.Lee(5);
        a.Etiq_Vert = d.Lee(6);
        a.Altura = Val_Punto(d.Lee(8));
        a.Altura_Esp = Val_Punto(d.Lee(9));
        a.Desplado_Izqu = Val_Punto(d.Lee(16));
        a.Desplado_Dcha = Val_Punto(d.Lee(17));
        // Field 19 exists only under this same condition, which must match the one that added it.
        if (con_intervalo == -1) a.Intervalo = intervalo_leido(d.Lee(19), a.Intervalo);
        // Colours come back as text and are rounded to the nearest whole number, not truncated:
        // 254.6 would give 255.
        a.Color_Eje = int32_t(std::lround(Eje_Valor_Texto(d.Lee(11))));
        a.Color_Espec = int32_t(std::lround(Eje_Valor_Texto(d.Lee(12))));
        a.Colro_Texto = int32_t(std::lround(Eje_Valor_Texto(d.Lee(13))));
        a.Colro_Tex_ESp = int32_t(std::lround(Eje_Valor_Texto(d.Lee(14))));
        Ajustes_Eje_Almacena(a);
        Ranuras_Dibujo_Escribe(a);
        antes.Cuenta();
        // Set last, so that an error in any step above leaves the result at 0.
        r = -1;
    });
    return r;
}

// Returns 0 after a plain load or a cancelled dialog, and -1 otherwise, even where no value was
// changed.
int16_t Clo_Geomeria_Eje(int16_t solo_carga) {
    int16_t r = 0;
    // The work takes the settings only once the dialog is confirmed.
    if (solo_carga == -1) Clo_Propiedades_Taludes();
    else Clo_Propiedades_Taludes_Lee();
    Clo_Secc_Anchos();
    if (solo_carga == -1) return 0;
    Guarda_Procedimiento(QStringLiteral("Clo_Geomeria_Eje"), [&] {
        auto& st = Eje_Estado;
        Eje_Ajustes_Datos& a = st.Eje_Ajustes;
        Dialogo_Propiedades d;
        d.Titulo(QString::fromUtf8("Geometría Obra Lineal:"));
        d.Anade_Campo(campo::Numero, QStringLiteral("Pk origen"), numero_texto(a.PK_Origen));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Perf. Transversales"));
        d.Anade_Campo(campo::Numero, QStringLiteral("Intervalo "), numero_texto(a.Intervalo));
        d.Anade_Campo(campo::Numero, QStringLiteral("Ancho Izquierda"), numero_texto(a.Ancho_Izq));
        d.Anade_Campo(campo::Numero, QStringLiteral("Ancho Derecha"), numero_texto(a.Ancho_Drc));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Opcional"));
        d.Anade_Campo(campo::Numero, QStringLiteral("Desplazada Izquierda"), numero_texto(a.Desplado_Izqu));
        d.Anade_Campo(campo::Numero, QStringLiteral("Desplazada Derecha"), numero_texto(a.Desplado_Dcha));
        d.Seccion(0);
        d.Mostrar();
        if (d.Cancelado()) return;
        // Set before the acceptance test: a dialog that is neither cancelled nor accepted still
        // returns -1, with nothing read from it or stored.
        r = -1;
        if (!d.Aceptado()) return;
        const Datos1_Antes antes;
        Ajustes_Eje_A_Obra();
        const double izq = Val_Punto(d.Lee(7)), dcha = Val_Punto(d.Lee(8));
        // Compared before the two assignments below, which overwrite the old offsets; afterwards
        // the test would find no difference.
        const bool desplazadas = izq != a.Desplado_Izqu || dcha != a.Desplado_Dcha;
        a.Desplado_Izqu = izq;
        a.Desplado_Dcha = dcha;
        // The offsets are stored ahead of the geometry test because both ways on from it need
        // them.
        Ajuste_Eje_Guarda(QStringLiteral("Desplado_Dcha"), a.Desplado_Dcha);
        Ajuste_Eje_Guarda(QStringLiteral("Desplado_Izqu"), a.Desplado_Izqu);
        const double pk = Val_Punto(d.Lee(1)), intervalo = Val_Punto(d.Lee(3));
        const double ancho_i = Val_Punto(d.Lee(4)), ancho_d = Val_Punto(d.Lee(5));
        // With origin, interval and widths unchanged, the grade line and the sections stay as they
        // are; a new offset asks only for a redraw.
        if (pk == a.PK_Origen && intervalo == a.Intervalo && ancho_i == a.Ancho_Izq && ancho_d == a.Ancho_Drc) {
            Ranuras_Desplazadas_Escribe(a);
            antes.Cuenta();
            if (desplazadas) Dibuja_1(0);
            return;
        }
        // The grade line moves with the stations.
        Rasante_Sigue_Origen(a.PK_Origen, pk);
        // Replaced only after the call above, which needs the old origin beside the new one: going
        // from 0 to 1000 it receives 0 and 1000, but after this line it would receive 1000 twice.
        a.PK_Origen = pk;
        // Read again through the check, since the value compared above is the raw one: a typed 0
        // differs from a current 20, gets this far, and leaves 20 in place.
        a.Intervalo = intervalo_leido(d.Lee(3), a.Intervalo);
        a.Ancho_Izq = ancho_i;
        a.Ancho_Drc = ancho_d;
        Ajuste_Eje_Guarda(QStringLiteral("PK Origen"), a.PK_Origen);
        Ajuste_Eje_Guarda(QStringLiteral("Intervalo"), a.Intervalo);
        Ajuste_Eje_Guarda(QStringLiteral("Ancho Izq"), a.Ancho_Izq);
        Ajuste_Eje_Guarda(QStringLiteral("Ancho Drc"), a.Ancho_Drc);
        Ranuras_Geometria_Escribe(a);
        Ranuras_Desplazadas_Escribe(a);
        antes.Cuenta();
        // Comes last, once the settings, the store and the work's slots all hold the new geometry.
        Eje_Secciones_Cortar_De_Nuevo();
    });
    return r;
}

} // namespace qlm
