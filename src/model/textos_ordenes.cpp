/*
 * Changes the text records in W.Texto_Datos on command and then paints the result. A command on
 * one text takes its number and does nothing when Texto_Existe rejects it; the others walk
 * 1..NTex. Where values are asked for, the dialog runs first and the records are written after it
 * is accepted. Deletions pass a condition to Textos_Quita, after which later texts have new
 * numbers, so a number kept from before a deletion must not be used again.
 */
#include "model/textos_ordenes.h"

#include "model/captura_punto.h"
#include "view/interaccion.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/textos_comun.h"
#include "model/textos_estado.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "view/desplazamiento.h"
#include "view/redibujo.h"

#include <cmath>

namespace qlm {

namespace {

// The factor of the scale dialogs (no factor when cancelled).
bool factor(const QString& titulo, const QString& capa, double& f) {
    // `f` is written only on acceptance, so a cancelled dialog leaves the caller's value alone.
    // The factor is field 2 when the layer row is shown and field 1 when it is not, hence the kept
    // number `k`.
    Dialogo_Propiedades d;
    d.Titulo(titulo);
    if (!capa.isNull()) d.Anade_Campo(campo::Texto, QStringLiteral("Capa seleccionada"), capa);
    const int k = d.Anade_Campo(campo::Numero, QStringLiteral("Factor de escala"), QStringLiteral("2"));
    d.Mostrar();
    if (!d.Aceptado()) return false;
    f = Val_Punto(d.Lee(k));
    return true;
}


// The texts whose third point is the point they refer to (a coordinate label's point, a
// dimension's line): they mirror about it; every other text about its insertion point.
bool con_referencia(const Texto_Datos& t) {
    // Same kinds as con_linea in textos_raton.cpp plus kind 1, which moves and turns by its
    // insertion point there but mirrors about its third point here.
    const int k = Texto_Tipo_Valor(t);
    return k == 1 || (k >= 5 && k <= 8) || k == 11 || k == 12;
}

void voltea(int32_t n, bool en_x) {
    if (!Texto_Existe(n)) return;
    auto& t = W.Texto_Datos[n];
    if (con_referencia(t)) {
        if (en_x) t.X = 2 * t.X3 - t.X2;
        else t.Y = 2 * t.Y3 - t.Y2;
    } else {
        // The end is computed afresh rather than read from X2, Y2. With X = 12 and the end at 16,
        // X2 becomes 12 and X becomes 8. X2 must take the old X before X is overwritten.
        double x2, y2;
        Texto_Fin_Linea(t, x2, y2);
        // The text swings to the other side of its insertion point and still reads forward.
        if (en_x) t.X2 = t.X, t.X = 2 * t.X - x2, t.Y2 = y2;
        else t.Y2 = t.Y, t.Y = 2 * t.Y - y2, t.X2 = x2;
    }
    Dibuja();
}

} // namespace

void Rotular_Datos(int32_t n) {
    Guarda_Procedimiento(QStringLiteral("Rotular Datos"), [&] {
        if (!Texto_Existe(n)) return;
        auto& e = Textos_Estado;
        if (e.Altura_Texto == 0) e.Altura_Texto = 2;
        // A copy of the record before the edit; its colour is compared with the new one at the end
        // to choose how to paint.
        const Texto_Datos t = W.Texto_Datos[n];
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Modificar textos:"));
        d.Anade_Campo(campo::Texto, QStringLiteral("Texto:"), t.Texto);
        d.Anade_Campo(campo::Numero, QStringLiteral("Altura"), Formato_Num(t.Altura, 2));
        d.Anade_Campo(campo::Numero, QStringLiteral("Orientación"), Formato_Num(t.Orientacion, 2));
        const int estilos = d.Anade_Campo(campo::Lista, QStringLiteral("Estilo"));
        Estilos_Lista_Rellena(d, estilos, t.Fuente);
        const int fondo = d.Anade_Campo(campo::Lista, QStringLiteral("Fondo trasparente"));
        d.Anade_Elemento(fondo, QStringLiteral("Si"));
        d.Anade_Elemento(fondo, QStringLiteral("No"));
        d.Selecciona(fondo, t.Color != 0 ? 2 : 1);
        d.Mostrar();
        if (!d.Aceptado()) return;
        auto& r = W.Texto_Datos[n];
        // Fields 1 to 3 are read by their position in the dialog, so a field added before them
        // would shift these numbers.
        r.Texto = d.Lee(1);
        r.Altura = Val_Punto(d.Lee(2));
        r.Orientacion = Val_Punto(d.Lee(3));
        const QString fuente = Estilo_Elegido(d.Lee(estilos));
        // A style left unchosen keeps the text's own font (a name outside the font list).
        if (d.Lee(estilos) != u"0") r.Fuente = fuente;
        // "No" keeps an own colour; "Si" gives the layer's colour on a clear background.
        if (d.Lee(fondo) == u"1") r.Color = 0;
        else if (r.Color <= 1) r.Color = 1;
        // The full redraw runs only when a non-zero colour has become 0, for example 5 before and
        // 0 after. In the other cases text n alone is painted.
        if (r.Color == t.Color || r.Color != 0) Texto_Pinta(n, 1);
        else Dibuja();
    });
}

void Texto_elimina_seleccionado(int32_t n) {
    Guarda_Procedimiento(QStringLiteral("Texto_elimina_seleccionado"), [&] {
        if (!Texto_Existe(n)) return;
        // Taken off the picture first, while number n still names this record.
        Texto_Pinta(n, 3);
        int32_t i = 0;
        // The condition ignores the record and counts its own calls, so it hits text n only if
        // Textos_Quita asks once per text, in order from 1.
        Textos_Quita([&](const Texto_Datos&) { return ++i == n; });
        Dibuja();
        Tex_Marca_Cercana();
    });
}

void Texto_elimina_por_capa(int32_t n) {
    Guarda_Procedimiento(QStringLiteral("Texto_elimina_por_capa"), [&] {
        if (!Texto_Existe(n)) return;
        // The layer is copied out because the deletion moves the records while the condition is
        // still comparing against it.
        const int16_t capa = W.Texto_Datos[n].Capa;
        Textos_Quita([&](const Texto_Datos& t) { return t.Capa == capa || t.Texto.isEmpty(); });
        Dibuja();
    });
}

void Texto_escala_por_capa(int32_t n) {
    Guarda_Procedimiento(QStringLiteral("Texto_elimina_por_capa"), [&] {
        if (!Texto_Existe(n)) return;
        const int16_t capa = W.Texto_Datos[n].Capa;
        // A layer number outside the table only costs the name in the dialog; the scaling below
        // compares numbers and still works.
        const QString nombre = capa >= 0 && capa <= W.Capa_Datos.Limite_Superior() ? W.Capa_Datos[capa].Nombre
                                                                                   : QStringLiteral("");
        double f = 0;
        if (!factor(QStringLiteral("Escalar textos por capa:"), nombre, f)) return;
        for (int32_t i = 1; i <= W.NTex; ++i)
            if (W.Texto_Datos[i].Capa == capa) W.Texto_Datos[i].Altura *= f;
        // Drawn anew, as after every change of texts here: a text painted out in the background
        // colour would leave its trace on whatever lay under it.
        Dibuja();
    });
}

void Texto_Alinea_X(int32_t n) {
    if (!Texto_Existe(n)) return;
    // Pto0 is shared with the move command, where Texto_Copia_Estado stores the click in it, so it
    // must hold the first pick of this command by now.
    W.Texto_Datos[n].X = Inter.Pto0_X;
    Dibuja();
}

void Texto_Alinea_Y(int32_t n) {
    if (!Texto_Existe(n)) return;
    W.Texto_Datos[n].Y = Inter.Pto0_Y;
    Dibuja();
}

void Texto_Voltea_X(int32_t n) { voltea(n, true); }
void Texto_Voltea_Y(int32_t n) { voltea(n, false); }

void Escalar_Textos() {
    Guarda_Procedimiento(QStringLiteral("Escalar textos"), [&] {
        double f = 0;
        // The null layer name leaves the layer row out of the dialog. With factor 2, heights 2 and
        // 3.5 become 4 and 7; positions stay.
        if (!factor(QStringLiteral("Escalar los textos:"), QString(), f)) return;
        for (int32_t i = 1; i <= W.NTex; ++i) W.Texto_Datos[i].Altura *= f;
        Dibuja();
    });
}

void Textos_eliminar() {
    // Count and array go down together, because the loops over 1..NTex index the array directly.
    W.NTex = 0;
    W.Texto_Datos.Redim(0);
    Dibuja_Orden(0);
}

void Textos_editar() {
    Guarda_Procedimiento(QStringLiteral("Textos_editar"), [&] {
        // A count beyond the array is cut back before anything loops over it: 8 texts with an
        // upper bound of 5 become 5.
        if (W.Texto_Datos.Limite_Superior() < W.NTex) W.NTex = std::max(0, W.Texto_Datos.Limite_Superior());
        Textos_Quita([](const Texto_Datos& t) { return t.Texto.isEmpty() || t.Texto == u" "; });
        Tabla_Textos tabla;
        for (int32_t c = 1; c <= W.NCapas; ++c) tabla.capas << W.Capa_Datos[c].Nombre;
        for (int i = 1; i <= Estilos_Numero; ++i)
            if (!Fuente_Nombre(i).isEmpty() && !tabla.fuentes.contains(Fuente_Nombre(i))) tabla.fuentes << Fuente_Nombre(i);
        for (int32_t i = 1; i <= W.NTex; ++i) {
            const auto& t = W.Texto_Datos[i];
            // Each row carries its current number as `origen`, the link back to its record after
            // rows have been removed or added.
            tabla.textos.push_back({i, t.Texto, t.Capa, t.X, t.Y, t.Orientacion, t.Altura, t.Color, t.Fuente, t.Estilo});
        }
        if (Dialogos().Editor_Textos(tabla)) {
            // Built apart from the old array, since a later row may still need an old record. If
            // texts 1 and 2 are removed, the row with origen 3 becomes text 1.
            Arreglo<Texto_Datos> nuevos;
            nuevos.Redim(int32_t(tabla.textos.size()));
            nuevos[0] = W.Texto_Datos[0];
            int32_t k = 0;
            for (const auto& f : tabla.textos) {
                // Starting from the old record keeps what the table does not write back, such as
                // X3 and Y3. A row with no valid origin starts from a blank record.
                Texto_Datos t = f.origen >= 1 && f.origen <= W.NTex ? W.Texto_Datos[f.origen] : Texto_Datos{};
                t.Texto = f.texto;
                // With 4 layers, 0 becomes 1 and 9 becomes 4. The inner max keeps the upper limit
                // at 1 when there are no layers, as std::clamp needs ordered limits.
                t.Capa = int16_t(std::clamp(f.capa, 1, std::max(1, W.NCapas)));
                t.X = f.x, t.Y = f.y;
                t.Orientacion = f.orientacion;
                t.Altura = f.altura;
                t.Color = f.color;
                t.Fuente = f.fuente;
                nuevos[++k] = t;
            }
            W.Texto_Datos = nuevos;
            W.NTex = k;
        }
        // Redrawn after a cancel too, since blank texts were already removed above.
        Dibuja_Orden(0);
    });
}

} // namespace qlm
