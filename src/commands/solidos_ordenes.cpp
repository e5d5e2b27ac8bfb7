// The commands that raise solids, walls (5107/5108, 5131/5132) and buildings (5121/5122) from
// picked plan polylines, with their settings dialogs.
#include "commands/solidos_ordenes.h"

#include "model/captura_punto.h"
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/ordenes_servicios.h"
#include "commands/pasos.h"
#include "work/seleccion_estado.h"
#include "view/sel_estado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/solidos.h"
#include "platform/ajustes.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "view/flecha.h"
#include "view/redibujo.h"
#include "work/en3d_estado.h"
#include "view/vista_3d.h"
#include "core/codigos_orden.h"

#include <cmath>
#include <functional>

namespace qlm {

namespace {

// Section and key are read as UTF-8 because some keys, such as "Coronación", carry accents;
// lee_solido and guarda_solido must convert them alike or a saved value would not be found again.
QString lee_solido(const char* seccion, const char* clave, const QVariant& defecto) {
    return Ajuste_Lee(Grupo_Quiloma, QString::fromUtf8(seccion), QString::fromUtf8(clave), defecto);
}
void guarda_solido(const char* seccion, const char* clave, const QVariant& v) {
    Ajuste_Guarda(Grupo_Quiloma, QString::fromUtf8(seccion), QString::fromUtf8(clave), v);
}

// The index of the current drawing is checked against both ends of the list before it is used, so
// with no valid drawing the answer is simply false.
bool es_planta_solido() {
    return Doc.Dibujo_Actual >= 0 && Doc.Dibujo_Actual <= Doc.Dibujos.Limite_Superior() &&
           std::as_const(Doc.Dibujos)[Doc.Dibujo_Actual].Tipo == tipos::Planta;
}

// The list of base elevations, each label padded so that the equals signs line up.
int campo_cotas_solido(Dialogo_Propiedades& d, const QString& rotulo, double zmax, double zmedia, double zmin) {
    const int c = d.Anade_Campo(campo::Lista, rotulo);
    d.Anade_Elemento(c, QStringLiteral("1 - La cota máxima  =  ") + Formato_Num(zmax, 3));
    d.Anade_Elemento(c, QStringLiteral("2 - La cota media    =  ") + Formato_Num(zmedia, 3));
    d.Anade_Elemento(c, QStringLiteral("3 - La cota mínima   =  ") + Formato_Num(zmin, 3));
    return c;
}

// The way the picked segment runs, shown at the pick: a wall's left and right follow it.
void flecha_muro() {
    const int32_t a = Captura.Seg_Punto_1, b = Captura.Seg_Punto_2;
    const auto& x = PtoX_Vista();
    const auto& y = PtoY_Vista();
    // Without two different captured points inside the view's coordinates there is no direction to
    // draw, and the dialog goes on without the arrow.
    if (a < 1 || b < 1 || a > x.Limite_Superior() || b > x.Limite_Superior() || a == b) return;
    Picture* pic = Ventana().Dibujo_Picture();
    if (!pic) return;
    Dibuja_Flecha(*pic, Inter.Mundo_Ultimo_X, Inter.Mundo_Ultimo_Y, x[a], y[a], x[b], y[b]);
    Ventana().Dibujo_Refresca();
}

// Turns the list choice into an elevation: with 12, 10 and 8 as highest, mean and lowest, choice 2
// gives 10. A choice outside 1 to 3 keeps `actual`, the value the caller came with.
double cota_elegida_solido(int eleccion, double zmax, double zmedia, double zmin, double actual) {
    return eleccion == 1 ? zmax : eleccion == 2 ? zmedia : eleccion == 3 ? zmin : actual;
}

} // namespace

// The dialog is always built and filled from the stored settings, but shown only when `repetir` is
// 0. The incoming `ancho` serves just to tell a wall from a solid; its value is replaced by the
// stored or typed width.
void Solido_Propiedades(int32_t& pol, double& altura, int32_t& corona, double& base, double& ancho, int16_t repetir) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Solido_Propiedades - Error nº "); }, [&] {
        const double ancho_m = Val_Punto(lee_solido("Solido", "AnchoM", 0.3));
        altura = Val_Punto(lee_solido("Solido", "Altura", 5));
        const int corona_g = int(Val_Punto(lee_solido("Solido", "Coronación", 1)));
        const int situa = int(Val_Punto(lee_solido("Solido", "Situa", 2)));
        const int base_g = int(Val_Punto(lee_solido("Solido", "Base", 1)));
        double zmax = 0, zmedia = 0, zmin = 0;
        Solido_Cotas(pol, zmax, zmedia, zmin);
        // On a flat base the three elevations coincide, so crown and base are not asked: their
        // fields are never created, `corona` becomes 0 and `base` keeps the caller's value. Every
        // later read of those two fields must stay under the same test.
        const bool plana = zmax == zmin;
        const bool muro = ancho != 0;
        Dialogo_Propiedades d;
        d.Titulo(muro ? QStringLiteral("Propiedades Muro:") : QStringLiteral("Propiedades Sólido:"));
        if (muro) flecha_muro();
        const int c_altura = d.Anade_Campo(campo::Numero, QStringLiteral("Altura de elevación:"), Texto_General(altura));
        int c_corona = 0, c_base = 0;
        if (!plana) {
            c_corona = d.Anade_Campo(campo::Lista, QStringLiteral("Tipo coronación"));
            d.Anade_Elemento(c_corona, QStringLiteral("1 - Horizontal"));
            d.Anade_Elemento(c_corona, QStringLiteral("2 - Paralela a la base"));
            d.Selecciona(c_corona, corona_g);
            c_base = campo_cotas_solido(d, QStringLiteral("Elevación sobre"), zmax, zmedia, zmin);
            d.Selecciona(c_base, base_g);
        }
        int c_ancho = 0, c_lado = 0;
        if (muro) {
            c_ancho = d.Anade_Campo(campo::Numero, QStringLiteral("Ancho Muro:"), Texto_General(ancho_m));
            c_lado = d.Anade_Campo(campo::Lista, QStringLiteral("Situación "));
            d.Anade_Elemento(c_lado, QStringLiteral("1 - A la Izquierda"));
            d.Anade_Elemento(c_lado, QStringLiteral("2 - A la derecha "));
            d.Selecciona(c_lado, situa);
        }
        if (repetir == 0) {
            d.Mostrar();
            if (d.Cancelado()) {
                // A zero `pol` is how the caller learns of the cancel. Nothing has been saved yet,
                // so the stored settings stay as they were, though `altura` already holds the
                // stored height.
                pol = 0;
                return;
            }
        }
        // When the dialog was not shown, this reads back the stored height the field was created
        // with.
        altura = Val_Punto(d.Lee(c_altura));
        guarda_solido("Solido", "Altura", altura);
        if (!plana) {
            // A later pick of the same command keeps the crown and base chosen at the first.
            const int eleccion_corona = repetir == 0 ? int(Val_Punto(d.Lee(c_corona))) : corona_g;
            const int eleccion_base = repetir == 0 ? int(Val_Punto(d.Lee(c_base))) : base_g;
            corona = eleccion_corona;
            base = cota_elegida_solido(eleccion_base, zmax, zmedia, zmin, base);
            // Saved only when they were really asked, since on a repeated pick both values have
            // just come from the settings.
            if (repetir == 0) {
                guarda_solido("Solido", "Coronación", eleccion_corona);
                guarda_solido("Solido", "Base", eleccion_base);
            }
        } else {
            corona = 0;
        }
        if (muro) {
            // The side travels in the sign of the width: 0.3 with side 1 returns -0.3, with side 2
            // it returns 0.3. The setting keeps the positive width, and the side is stored apart
            // under "Situa", so a typed minus sign has no effect.
            const double a = std::abs(Val_Punto(d.Lee(c_ancho)));
            const int lado = int(Val_Punto(d.Lee(c_lado)));
            ancho = lado == 1 ? -a : a;
            guarda_solido("Solido", "AnchoM", a);
            guarda_solido("Solido", "Situa", lado);
        }
    });
}

// Checks the drawing and the polyline, asks for the settings, replaces a wall's axis by its
// outline and then raises the body. The checks set `pol` to 0, which the pick step reads as
// nothing to show in 3D.
void Muro_Solido_Crear(int32_t& pol, int16_t modo) {
    if (!es_planta_solido()) {
        pol = 0;
        MsgBox(QStringLiteral("Debes estar en un dibujo de Planta"), msg::Informacion, QStringLiteral("Crear Muro:"));
        return;
    }
    if (pol < 1 || pol > W.NPol) {
        pol = 0;
        return;
    }
    // Slot 0 of the vertex list carries the polyline's type mark, not a vertex. A polyline that is
    // already a face of a solid is refused here, before any dialog appears.
    if (std::as_const(W.Poli_Datos)[pol].Vertices[0] == Tipo_Cara_Solido) {
        pol = 0;
        MsgBox(QStringLiteral("Ya se ha convertido en Sólido"), msg::Informacion, QStringLiteral("Crear Sólido:"));
        return;
    }
    // The 0.3 only tells Solido_Propiedades that this is a wall; the width used comes back from
    // there. A solid passes 0 and gets no width fields.
    double altura = 0, base = 0, ancho = modo == -1 ? 0.3 : 0;
    int32_t corona = 0;
    Solido_Propiedades(pol, altura, corona, base, ancho, Solidos.Repetir);
    if ((modo == -1 && ancho == 0) || pol == 0) return;
    if (modo == -1) {
        // From here on `pol` is the wall's outline, so the same raising call serves walls and
        // solids.
        const int32_t q = Muro_Contorno(pol, ancho);
        if (q == 0) return;
        pol = q;
    }
    Solido_Levanta(pol, altura, corona, base);
    // Set only once a body has been raised: a first pick that was cancelled or refused leaves it
    // at 0, and the next one shows the dialog again. Walls and solids share this flag.
    Solidos.Repetir = -1;
}

// Loads the stored building settings into `a`, then lets the dialog change them unless the call is
// silent. The elevations of `pol` decide whether crown and base are offered, and also supply the
// base values to choose from.
void Edificio_Propiedades(int32_t pol, Edificio_Ajustes& a, double& ancho_muros, int16_t callado) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Edificio_Propiedades - Error nº "); }, [&] {
        a.plantas = int32_t(Val_Punto(lee_solido("Edificio", "Numero Plantas", 2)));
        a.altura = Val_Punto(lee_solido("Edificio", "Altura Planta", 2.5));
        a.forjado = Val_Punto(lee_solido("Edificio", "Altura forjado", 0.4));
        ancho_muros = Val_Punto(lee_solido("Edificio", "Ancho Muros", 0.3));
        a.tipo = int32_t(Val_Punto(lee_solido("Edificio", "Tipo", 2)));
        const int corona_g = int(Val_Punto(lee_solido("Edificio", "Coronación", 1)));
        double zmax = 0, zmedia = 0, zmin = 0;
        Solido_Cotas(pol, zmax, zmedia, zmin);
        a.corona = 0;
        // A silent call ends with the stored values. The crown stays 0 and `a.base` keeps what it
        // came with, because both are set only from the dialog.
        if (callado == -1) return;
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Propiedades Edificio:"));
        const int c1 = d.Anade_Campo(campo::Entero, QStringLiteral("Número de Plantas"), QString::number(a.plantas));
        const int c2 = d.Anade_Campo(campo::Numero, QStringLiteral("Altura de Plantas"), Texto_General(a.altura));
        const int c3 = d.Anade_Campo(campo::Lista, QStringLiteral("Tipo de Estructura"));
        d.Anade_Elemento(c3, QStringLiteral("1 - Muros y Forjados (no disponible)"));
        d.Anade_Elemento(c3, QStringLiteral("2 - Solo Forjados"));
        d.Anade_Elemento(c3, QStringLiteral("3 - Caras Exteriores"));
        d.Selecciona(c3, a.tipo);
        const int c4 = d.Anade_Campo(campo::Numero, QStringLiteral("Altura de Forjados"), Texto_General(a.forjado));
        const bool plana = zmax == zmin;
        int c6 = 0, c7 = 0;
        if (!plana) {
            d.Anade_Campo(campo::Rotulo, QStringLiteral("Coronación"));
            c6 = d.Anade_Campo(campo::Lista, QStringLiteral("Tipo "));
            d.Anade_Elemento(c6, QStringLiteral("1 - Horizontal"));
            d.Anade_Elemento(c6, QStringLiteral("2 - Paralela a la base"));
            d.Selecciona(c6, corona_g);
            c7 = campo_cotas_solido(d, QStringLiteral("Elevación sobre"), zmax, zmedia, zmin);
            // The highest elevation is always preselected: unlike the crown, the base choice of a
            // building is not kept in the settings.
            d.Selecciona(c7, 1);
        }
        d.Mostrar();
        if (d.Cancelado()) {
            // Zero floors is the cancel mark that Edifico_Crear tests; a typed 0 ends the command
            // in the same way, but only after being saved.
            a.plantas = 0;
            return;
        }
        a.plantas = int32_t(Val_Punto(d.Lee(c1)));
        a.altura = Val_Punto(d.Lee(c2));
        a.tipo = int32_t(Val_Punto(d.Lee(c3)));
        a.forjado = Val_Punto(d.Lee(c4));
        // The same test as when the fields were created, since c6 and c7 stay 0 on a flat base.
        if (!plana) {
            a.corona = int32_t(Val_Punto(d.Lee(c6)));
            a.base = cota_elegida_solido(int(Val_Punto(d.Lee(c7))), zmax, zmedia, zmin, a.base);
            guarda_solido("Edificio", "Coronación", a.corona);
        }
        guarda_solido("Edificio", "Numero Plantas", a.plantas);
        guarda_solido("Edificio", "Altura Planta", a.altura);
        guarda_solido("Edificio", "Altura forjado", a.forjado);
        // The dialog has no field for the wall width, so this writes back the value read at the
        // start.
        guarda_solido("Edificio", "Ancho Muros", ancho_muros);
        guarda_solido("Edificio", "Tipo", a.tipo);
    });
}

// Handles one polyline or the whole selection with a single set of settings. `pol` at 0 on entry
// means the selection; it is also the value left behind on refusal or cancel, so after a selection
// run it says nothing about success.
void Edifico_Crear(int32_t& pol, int16_t callado) {
    // Kept outside the guarded body and captured by reference, so that an error message names the
    // stage reached; Edificio_Levanta gets a pointer to it too.
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento_Literal([&] { return QStringLiteral("Edifico_Crear en ") + paso + QStringLiteral(" - Error nº "); }, [&] {
        const QString titulo = QStringLiteral("Crear Edifico");
        if (!es_planta_solido()) {
            MsgBox(QStringLiteral("Debes estar en un dibujo de Planta"), msg::Informacion, titulo);
            pol = 0;
            return;
        }
        // Zero passes this check on purpose, as it stands for the selection, whose members are
        // tested one by one further down.
        if (pol >= 1 && (pol > W.NPol || !Poli_Cerrada_Indices(pol))) {
            MsgBox(QStringLiteral("La polilínea debe estar cerrada"), msg::Informacion, titulo);
            pol = 0;
            return;
        }
        // On a selection, the statistics come from its first closed polyline.
        auto& s = Seleccion;
        // With a picked polyline the loop does not run, since `muestra` is already set. On a
        // selection such as {4 open, 7 closed, 9 closed} it stops at 7.
        int32_t muestra = pol;
        for (int32_t k = 1; muestra == 0 && k <= s.NSelPol; ++k) {
            const int32_t q = std::as_const(s.SelPol)[k];
            if (q >= 1 && q <= W.NPol && Poli_Cerrada_Indices(q)) muestra = q;
        }
        Edificio_Ajustes a;
        double ancho = 0;
        Edificio_Propiedades(muestra, a, ancho, callado);
        if (a.plantas == 0) {
            pol = 0;
            return;
        }
        paso = QStringLiteral("2");
        if (pol == 0) {
            paso = QStringLiteral("3");
            // Open polylines and indices out of range are skipped without a message, and the rest
            // of the selection is still raised.
            for (int32_t k = 1; k <= s.NSelPol; ++k) {
                const int32_t q = std::as_const(s.SelPol)[k];
                if (q >= 1 && q <= W.NPol && Poli_Cerrada_Indices(q)) Edificio_Levanta(q, a, &paso);
            }
            // Emptying the counts drops the selection, so the next use of the command arms a pick
            // instead of raising the same buildings again.
            s.NSelPol = 0;
            s.NSelPto = 0;
            return;
        }
        paso = QStringLiteral("3");
        Edificio_Levanta(pol, a, &paso);
    });
}

namespace {

// After a body was raised: in the 3D view the model is shown again with it (true coordinates and
// extents taken afresh), otherwise the drawing is redrawn.
void muestra_cuerpo(int32_t pol) {
    // A refused or cancelled pick arrives with `pol` at 0 and takes the plain redraw, which avoids
    // closing and reopening the 3D view for nothing.
    if (En3D_Estado.Activa == -1 && pol > 0) {
        Dibuja_3D_desactiva(-1);
        Dibuja_3D_activa(-1);
        return;
    }
    Dibuja(0, 0);
}

} // namespace

void Filas_Solidos(Tabla_Filas& t) {
    // The second code of each pair opens the 3D view first (and ends there without points).
    const auto pareja = [&t](const char* primero, const char* segundo, std::function<void()> hacer) {
        // `hacer` is captured by value because the table runs these rows after Filas_Solidos has
        // returned, when its locals no longer exist.
        t.Codigos({QString::fromLatin1(primero)}, [hacer](const QString&) { hacer(); });
        t.Codigos({QString::fromLatin1(segundo)}, Fila_Accion([hacer](const QString&) {
                      if (!Vision_3D_Guarda()) return Fila_Fin::Sale;
                      hacer();
                      return Fila_Fin::Cierra;
                  }));
    };
    // Returns the arming action instead of running it, so that it can be stored in the table; the
    // building row calls the result at once with a second pair of parentheses.
    const auto arma = [](const QString& clave) {
        return [clave] {
            int16_t cancela = 0;
            Iniciar(L("POL"), clave, L("Pol"), cancela, 0, L("P1"), QString());
        };
    };
    pareja(Cod::Solido, Cod::Crear_solido_3D, arma(L("Crear Solido")));
    pareja(Cod::Muro_desde_polilinea, Cod::Crear_muro_solido_3D, arma(L("Crear_Muro_Solido")));
    pareja(Cod::Edificio_desde_polilinea_cerrada, Cod::Edificio_crear_3D, [arma] {
        // Tested when the command runs, not when the table is filled: with polylines selected the
        // buildings are raised at once, otherwise a pick is armed.
        if (Seleccion.NSelPol > 0) {
            int32_t pol = 0;
            Edifico_Crear(pol, 0);
            // `pol` is still 0 after a selection run, so the polyline count is passed instead;
            // muestra_cuerpo only asks whether its argument is above 0 before it refreshes the 3D
            // view.
            muestra_cuerpo(W.NPol);
            return;
        }
        arma(L("Crear Edificio"))();
    });
}

void Pasos_Solidos(Pasos_Tablas& p) {
    // Builds the click step for both commands, with `modo` 0 for a solid and -1 for a wall. The
    // command is not ended here, so further polylines can be picked one after another.
    const auto solido = [](int16_t modo) {
        return [modo](Paso_Clic&) {
            int32_t pol = Inter.Pol_Pulsada;
            if (pol < 1) return;
            Muro_Solido_Crear(pol, modo);
            muestra_cuerpo(pol);
            Pol_Marca_Cercana();
        };
    };
    p.Cadena.Pon({L("Crear Solido")}, solido(0));
    p.Cadena.Pon({L("Crear_Muro_Solido")}, solido(-1));
    p.Cadena.Pon({L("Crear Edificio"), L("Crear Edificio0")}, [](Paso_Clic&) {
        int32_t pol = Inter.Pol_Pulsada;
        if (pol < 1) return;
        // The command name carries the state between picks: under "Crear Edificio" the dialog is
        // shown, under "Crear Edificio0" the stored settings are used silently.
        const int16_t callado = Inter.Orden_Actual == u"Crear Edificio0" ? -1 : 0;
        Edifico_Crear(pol, callado);
        if (En3D_Estado.Activa == -1 && pol > 0) {
            Dibuja_3D_desactiva(-1);
            Dibuja_3D_activa(-1);
        }
        Dibuja(0, 0);
        // Renamed only after Edifico_Crear has run, because `callado` was taken from the old name.
        // Both names are registered to this step, so the next click lands here again.
        Inter.Orden_Actual = L("Crear Edificio0");
        Pol_Marca_Cercana();
    });
}

} // namespace qlm
