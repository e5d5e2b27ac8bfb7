/*
 * Turns the selected row of the layer list into the main layer, answers the list's clicks and
 * keys, and runs the commands that recolour, rename, switch or delete layers. Row and layer share
 * one number, held in Capas_Estado.Fila_Seleccionada. The commands change the work first, then
 * either patch the rows concerned or have CAPAS_ACTUALIZA refill the list. Capas_Ignora_Clic ties
 * the events together: a double click or a key other than Enter sets it, and the next release of a
 * button other than the right one uses it up.
 */
#include "model/capa_principal.h"

#include "work/deshacer.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "model/capa_elimina.h"
#include "model/capas_actualiza.h"
#include "view/capas_estado.h"
#include "model/capas_ordenes.h"
#include "platform/dialogos.h"
#include "work/ventana.h"
#include "view/redibujo.h"

namespace qlm {

namespace {

// Both limits are tested, since the layer count may run ahead of the table's real size.
bool en_tabla(int32_t i) { return i >= 1 && i <= W.NCapas && i <= W.Capa_Datos.Limite_Superior(); }

// Only -1 counts as switched on; another value gives the switched-off icon.
int icono(int32_t i) {
    const bool encendida = W.Capa_Datos[i].Activa == -1;
    if (i == W.CapaActual) return encendida ? capa_icono::Principal_Encendida : capa_icono::Principal_Apagada;
    return encendida ? capa_icono::Encendida : capa_icono::Apagada;
}

// Icon and check mark of row i from its layer (rows exist only after a refill).
void fila_estado(int32_t i) {
    auto& f = Capas_Estado.Filas;
    if (i < 1 || size_t(i) > f.size() || !en_tabla(i)) return;
    // Rows are stored from 0 and layers numbered from 1, so layer 3 is Filas[2].
    f[size_t(i - 1)].Icono = icono(i);
    f[size_t(i - 1)].Marcada = W.Capa_Datos[i].Activa == -1;
}

} // namespace

void Capa_Principal_Pon() {
    auto& e = Capas_Estado;
    auto& w = W;
    if (e.Capas_Ignora_Clic == -1) return;
    const int32_t i = e.Fila_Seleccionada;
    if (!en_tabla(i)) return;
    w.CapaActual = int16_t(i);
    Capa_Datos& c = w.Capa_Datos[i];
    e.Principal_Nombre = c.Nombre;
    e.Principal_Color = c.Color;
    e.Linea_Alto = (double(c.Grosor) + 1) * 2;
    // The layer has to be switched on before the rows are updated below, as fila_estado takes the
    // icon and check mark from this value.
    c.Activa = -1;
    // A change of main layer alters two rows, the one that was main and the one that now is. The
    // comparison needs the previous number, so that is overwritten only afterwards.
    if (w.CapaActual != e.Capa_Principal_Anterior) {
        for (int32_t k = 1; k <= w.NCapas; ++k) fila_estado(k);
        Ventana().Capas_Fila_Refresca(0);
    }
    e.Capa_Principal_Anterior = w.CapaActual;
    Ventana().Capa_Principal_Refresca();
}

void CAPAS_ACTUALIZA_Estado(int32_t capa) {
    if (capa < 1 || capa > W.NCapas) return;
    Guarda_Procedimiento(
        [&] { return QStringLiteral("CAPAS_ACTUALIZA_Estado en ") + QString::number(capa) + u'/' + QString::number(W.NCapas); },
        [&] {
            fila_estado(capa);
            Capas_Estado.Fila_Seleccionada = capa;
            Ventana().Capas_Fila_Refresca(capa);
        });
}

void Capa_Renombra(int32_t i) {
    if (!en_tabla(i)) return;
    const QString nuevo = Ext_Pide_Texto(W.Capa_Datos[i].Nombre, QStringLiteral("Renombrar capa"));
    if (nuevo.isEmpty()) return;
    W.Capa_Datos[i].Nombre = nuevo;
    // The refill also runs Comprueba_Nombres_capas, by way of Capis, so the new name goes through
    // it before the list shows.
    CAPAS_ACTUALIZA();
}

void Cap_renombrarla() { Capa_Renombra(Capas_Estado.Fila_Seleccionada); }

void Capa_color() {
    auto& w = W;
    auto& e = Capas_Estado;
    Guarda_Procedimiento(QStringLiteral("Capa_color en "), [&] {
        const int32_t i = w.CapaActual;
        if (!en_tabla(i)) return;
        int segundo = 0;
        const int32_t color = Dialogos().Elige_Color(QStringLiteral("Color capa Principal:"),
                                                     QString::number(w.Capa_Datos[i].Color), &segundo);
        if (color == 0) return;
        e.Principal_Color = color;
        Capa_Datos& c = w.Capa_Datos[i];
        c.Color = color;
        // The row may not exist yet if the list has not been refilled since the layer was added;
        // the layer's own colour is already set by then.
        if (size_t(i) <= e.Filas.size()) {
            e.Filas[size_t(i - 1)].Color = color;
            Ventana().Capas_Fila_Refresca(i);
        }
        e.Linea_Alto = (double(c.Grosor) + 1) * 10;
        Ventana().Capa_Principal_Refresca();
        Dibuja(0, 0);
    });
}

void Capas_Invertir() {
    auto& w = W;
    Guarda_Procedimiento(QStringLiteral("Capas_Invertir "), [&] {
        for (int32_t i = 1; i <= w.NCapas; ++i) {
            Capa_Datos& c = w.Capa_Datos[i];
            // The main layer is switched like the others, so it can end up off; the refill then
            // gives its name the red colour.
            c.Activa = c.Activa == -1 ? 0 : -1;
        }
        CAPAS_ACTUALIZA();
        Dibuja(0, 0);
    });
}

void Capa_Principal_Accion() {
    const int32_t i = W.CapaActual;
    if (i < 1 || i > W.NCapas) return;
    Capa_Elimina_Orden(i);
    CAPAS_ACTUALIZA();
}

void Capa_Elimina_Orden(int32_t i) {
    // The snapshot must come before the delete, which rewrites the entity and layer arrays. The
    // refill precedes the redraw because it also restores a first layer and a valid main layer
    // number when needed.
    Deshacer(0);
    Capa_Elimina(i);
    CAPAS_ACTUALIZA();
    Dibuja(0, 0);
}

void Capa_Seleccionada_Accion() {
    Deshacer(0);
    Capa_Lista_Accion(Capas_Estado.Fila_Seleccionada);
}

void Capa_Lista_Accion(int32_t i) {
    if (!en_tabla(i)) return;
    Deshacer(0);
    Capas_Elimina_Aislar(i);
    Dibuja(0, 0);
}

void ListView1_KeyDown(int tecla, int) {
    auto& e = Capas_Estado;
    Guarda_Procedimiento(QStringLiteral("ListView1_KeyDown"), [&] {
        const int32_t i = e.Fila_Seleccionada;
        // Enter clears the flag and switches the row's layer. Other keys set the flag, so the next
        // click is swallowed instead of switching a layer.
        if (tecla == 13) {
            e.Capas_Ignora_Clic = 0;
            Capa_Cambia_activa(i);
        } else {
            e.Capas_Ignora_Clic = -1;
        }
    });
}

bool ListView1_MouseUp(int boton, int) {
    auto& e = Capas_Estado;
    // The right button is tested first, so opening the menu leaves the flag as it was.
    if (boton == 2) return true;
    if (e.Capas_Ignora_Clic == -1) {
        e.Capas_Ignora_Clic = 0;
        return false;
    }
    // The row is remembered and put back in case switching the layer moves the selection, provided
    // that the layer number is still within the count.
    const int32_t i = e.Fila_Seleccionada;
    Capa_activa_descativa(i);
    if (i >= 1 && i <= W.NCapas) e.Fila_Seleccionada = i;
    return false;
}

void ListView1_DblClick() {
    // This order is needed: Capa_Principal_Pon does nothing while the flag is set. Setting it
    // afterwards makes the list ignore the release that ends the double click, which would
    // otherwise switch the new main layer off again.
    Capa_Principal_Pon();
    Capas_Estado.Capas_Ignora_Clic = -1;
}

QStringList Capas_Menu_Rotulos() {
    const int32_t i = Capas_Estado.Fila_Seleccionada;
    // With no valid row selected the name is empty and the captions end in "<>".
    const QString n = en_tabla(i) ? W.Capa_Datos[i].Nombre : QString();
    const QString a = QStringLiteral("<") + n + QStringLiteral(">");
    return {QStringLiteral("Poner como Principal la capa ") + a, QStringLiteral("Eliminar la capa ") + a,
            QStringLiteral("Renombrar la capa ") + a, QStringLiteral("Eliminar todas las capas menos ") + a};
}

} // namespace qlm
