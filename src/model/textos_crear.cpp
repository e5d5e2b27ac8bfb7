/*
 * Creates texts from the pending state in Textos_Estado, which the dialogs fill and the mouse
 * commands use. A plain text goes in at one click; a dynamic one is stretched between two points,
 * previewed in slot 0 and then appended as a new record. Height labels take their wording from the
 * terrain model and their looks from the same pending state. Style and default height carry over
 * between uses through the stored settings.
 */
#include "model/textos_crear.h"
#include "work/orden_servicios.h"

#include "view/interaccion.h"
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "model/textos_comun.h"
#include "model/textos_estado.h"
#include "platform/ajustes.h"
#include "platform/dialogo_propiedades.h"
#include "view/ajustes_shell.h"
#include "model/shell_estado.h"
#include "view/mdt_tocado.h"
#include "view/marcas.h"
#include "work/vista.h"

#include <cmath>

namespace qlm {

namespace {
const QString G_Textos = QStringLiteral("Quiloma");
const QString Pref = QStringLiteral("Preferencias");
} // namespace

void Rotular_Texto_Dialogo(int modo) {
    Guarda_Procedimiento(QStringLiteral("Rotular Datos"), [&] {
        auto& e = Textos_Estado;
        Altura_Textos_D_Lee();
        const QString estilo_previo = Ajuste_Lee(G_Textos, Pref, QStringLiteral("Estilo texto1"), QStringLiteral("Arial"));
        e.Fondo_Texto = Val_Texto(Ajuste_Lee(G_Textos, Pref, QStringLiteral("Fondo texto"), 0)) == 1 ? 1 : 0;
        e.Altura_Texto = Preferencias.Altura_Textos_D / 1000.0;
        if (e.Altura_Texto < 0.01) e.Altura_Texto = 2;

        Dialogo_Propiedades d;
        d.Titulo(modo == -1 ? QStringLiteral("Crear un texto:") : QStringLiteral("Crear un texto dinámico:"));
        d.Anade_Campo(campo::Texto, QStringLiteral("Nombre:"), QStringLiteral("Texto ") + QString::number(W.NTex));
        // Only a plain text has this field, so the fields after it change number with modo. That
        // is why the indexes of style and background are kept from Anade_Campo, and why field 2 is
        // read as the height under the same condition.
        if (modo == -1) d.Anade_Campo(campo::Numero, QStringLiteral("Altura"), Formato_Num(e.Altura_Texto, 2));
        const int estilos = d.Anade_Campo(campo::Lista, QStringLiteral("Estilo"));
        Estilos_Lista_Rellena(d, estilos, estilo_previo);
        // The box asks for transparency while Fondo_Texto is 1 for opaque, so the value is
        // inverted here and again when it is read back.
        const int fondo = d.Anade_Campo(campo::Casilla, QStringLiteral("Fondo trasparente"),
                                        e.Fondo_Texto == 0 ? QStringLiteral("1") : QStringLiteral("0"));
        d.Mostrar();
        // The settings read above have already gone into the pending state, so cancelling has to
        // clear it: texto_dinamico refuses an empty text.
        if (d.Cancelado()) {
            e.Texto_Nuevo.clear();
            e.Altura_Texto = 0;
            return;
        }
        e.Texto_Nuevo = d.Lee(1);
        if (modo == -1) {
            e.Altura_Texto = Val_Punto(d.Lee(2));
            Altura_Textos_D_Guarda(e.Altura_Texto);
        }
        e.Estilo_Texto = Estilo_Elegido(d.Lee(estilos));
        e.Fondo_Texto = d.Lee(fondo) == QLatin1String("1") ? 0 : 1;
        Ajuste_Guarda(G_Textos, Pref, QStringLiteral("Estilo texto1"), e.Estilo_Texto);
        Ajuste_Guarda(G_Textos, Pref, QStringLiteral("Fondo texto"), e.Fondo_Texto);
        Vista.Texto_Elegido = -1;
        Vista_Copia();
    });
}

void Rotular_Crea(double x, double y) {
    const bool ok = Guarda_Procedimiento(QStringLiteral("Rotular crea"), [&] {
        const auto& e = Textos_Estado;
        Crea_Texto(e.Texto_Nuevo, x, y, 0, e.Altura_Texto, e.Estilo_Texto, e.Fondo_Texto, 0);
        Texto_Pinta(W.NTex, 1);
    });
    // Ends the command only when the guarded block reports success.
    if (ok) Orden_Servicios().Orden_Termina(0);
}

void Rotular_Crea_Z(double x, double y) {
    Guarda_Procedimiento(QStringLiteral("Rotular crea"), [&] {
        int16_t fuera = 0;
        const double z = MDT_Cota_Punto(x, y, fuera);
        // Outside the model there is no height to write, so no text is made. Unlike Rotular_Crea,
        // this function does not end the command.
        if (fuera == -1) return;
        const auto& e = Textos_Estado;
        Crea_Texto(QStringLiteral("   Z=") + Formato_Num(z, 3), x, y, 0, e.Altura_Texto, e.Estilo_Texto, e.Fondo_Texto,
                   0);
        // Relies on Crea_Texto leaving the new text at NTex. Changing its kind to "21" makes
        // Texto_Es_Cota true for it, and X3 keeps the height unrounded while the label shows 3
        // decimals.
        auto& t = W.Texto_Datos[W.NTex];
        t.Estilo = tipo_texto::Cota_Terreno;
        t.X3 = z;
        Texto_Pinta(W.NTex, 1);
    });
}

namespace {
// The slot-0 preview of the dynamic text between the two points of the pair; false when the
// points coincide or the text is empty (nothing to stretch).
bool texto_dinamico(Texto_Datos& t) {
    const auto& I = Inter;
    const auto& e = Textos_Estado;
    double az = 0, d = 0;
    Azimut_Distancia(I.Pto1_X, I.Pto1_Y, I.Pto2_X, I.Pto2_Y, az, d);
    // Both tests protect the next line: no distance would give a height of 0, and an empty text a
    // division by 0.
    if (d == 0 || e.Texto_Nuevo.isEmpty()) return false;
    // The height follows from the distance shared among the characters: 20 m and 10 characters
    // give 3.4.
    t.Altura = d * 1.7 / double(e.Texto_Nuevo.size());
    t.Texto = e.Texto_Nuevo;
    t.Capa = W.CapaActual;
    t.X = I.Pto1_X;
    t.Y = I.Pto1_Y;
    t.X2 = I.Pto2_X;
    t.Y2 = I.Pto2_Y;
    t.X3 = t.Y3 = 0;
    t.Orientacion = az - 100;
    // The style chosen in the dialog (the text is made in it too).
    t.Fuente = e.Estilo_Texto.size() >= 5 ? e.Estilo_Texto : QStringLiteral("Arial");
    return true;
}
} // namespace

// Fills a copy of slot 0, so when texto_dinamico refuses, both the slot and the picture stay as
// they were. The view is restored before the new preview is drawn, and the computed height becomes
// the pending one.
void Texto_Estilo_Muestra() {
    if (W.Texto_Datos.Limite_Superior() < 0) W.Texto_Datos.Redim(0);
    Texto_Datos t = W.Texto_Datos[0];
    if (!texto_dinamico(t)) return;
    t.Estilo = QStringLiteral("0");
    Textos_Estado.Altura_Texto = t.Altura;
    Vista_Restaura();
    W.Texto_Datos[0] = t;
    Texto_Pinta(0, 0);
}

// Builds the record afresh from the current pair of points instead of copying slot 0, so it does
// not need a preview to have been drawn. The array is enlarged before the new last slot is
// written.
void Texto_Estilo_Aplica() {
    if (W.Texto_Datos.Limite_Superior() < 0) W.Texto_Datos.Redim(0);
    Texto_Datos t;
    if (!texto_dinamico(t)) return;
    const int32_t k = Cuenta_Siguiente(W.NTex);
    W.NTex = k;
    W.Texto_Datos.Redim_Preserve(k);
    W.Texto_Datos[k] = t;
    W.Texto_Datos[0].Estilo = QStringLiteral("0");
    W.Ver_Flags.Textos_Ver() = 1;
    Texto_Pinta(k, 0);
}

void Propiedades_Textos() {
    Guarda_Procedimiento(QStringLiteral("Propiedades_Textos"), [&] {
        Altura_Textos_D_Lee();
        QString fuente = Ajuste_Lee(G_Textos, Pref, QStringLiteral("Estilo texto1"), QStringLiteral("Arial"));
        if (fuente == QLatin1String("0")) fuente = QStringLiteral("Arial");
        double h = Preferencias.Altura_Textos_D / 1000.0;
        if (h < 0.002) h = 2;

        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Propiedades Textos:"));
        d.Anade_Campo(campo::Texto, QStringLiteral("Altura por defecto"), Formato_Num(h, 2));
        const int estilos = d.Anade_Campo(campo::Lista, QStringLiteral("Estilo"));
        int elegido = 0;
        for (int i = 1; i <= Estilos_Numero; ++i) {
            d.Anade_Elemento(estilos, QString::number(i) + QStringLiteral(" - ") + Fuente_Nombre(i));
            if (Fuente_Nombre(i) == fuente) elegido = i;   // with repeated names the last one wins
        }
        if (elegido > 0) d.Selecciona(estilos, elegido);
        d.Mostrar();
        // Leaving without accepting keeps the pending height and style and the stored style.
        if (!d.Aceptado()) return;
        const double v = Val_Punto(d.Lee(1));
        // A height of 0 becomes the pending height but is not stored as the default;
        // Altura_Textos_D_Guarda drops negative ones too.
        Textos_Estado.Altura_Texto = v;
        if (v != 0) Altura_Textos_D_Guarda(v);
        const QString nombre = Estilo_Elegido(d.Lee(estilos));
        Ajuste_Guarda(G_Textos, Pref, QStringLiteral("Estilo texto1"), nombre);
        // The labels made next (terrain heights) take the style just chosen.
        Textos_Estado.Estilo_Texto = nombre;
    });
}

} // namespace qlm
