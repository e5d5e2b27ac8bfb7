/*
 * Fills the data of the floating help card and corrects its place at the right edge of the window.
 * Both entry functions write the shared Tarjeta: one takes the texts from the command table and
 * leaves visibility alone, the other takes them as arguments, places the card and shows or hides
 * it. Captions have to be set before the common step, which measures the width from them, and the
 * edge correction comes last because it needs that width.
 */
#include "commands/tarjeta.h"

#include "commands/comandos_tabla.h"
#include "commands/etiquetas.h"
#include "core/error_vb.h"
#include "work/fichero_estado.h"
#include "work/ventana.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <cmath>

namespace qlm {

namespace {

constexpr double Tarjeta_Ancho = 5400, Titulo_Left = 100, Twips = 15;

// Font metrics come in pixels and the card works in twips, 15 to a pixel: a text of 400 pixels
// gives 6000.
double ancho_texto(const QString& t) {
    const QFontMetrics fm(QGuiApplication::font());
    return fm.horizontalAdvance(t) * Twips;
}

// Common steps after the captions: number, icon, illustration, widths and the right edge.
void comunes(int16_t numero, const QString& carpeta) {
    Tarjeta_Datos& t = Tarjeta;
    const double w = std::floor(std::max(ancho_texto(t.Titulo), ancho_texto(t.Orden)));
    t.Numero = QString::number(numero);
    t.Imagen = Fichero_Existe_Sin_Caso(Comando_Gif(t.Numero, -1));
    t.Ilustracion = Fichero_Existe_Sin_Caso(carpeta + QStringLiteral("/Jpg/") + t.Numero + QStringLiteral(".Bmp"));
    t.Height = t.Ilustracion.isEmpty() ? 1935 : 5265;
    t.Ancho_Texto = 5300;
    t.Width = Tarjeta_Ancho;
    // A caption of 5500 exceeds the normal card (100 + 5500 > 5400), so the width becomes 5750 and
    // the help text 5600.
    if (Titulo_Left + w > Tarjeta_Ancho) {
        t.Width = w + Titulo_Left + 150;
        t.Ancho_Texto = t.Width - 150;
    }
}

void borde_derecho() {
    Tarjeta_Datos& t = Tarjeta;
    // With a window of 10000, a card at 5000 moves left to 4420, leaving 180 free, and goes down
    // 460.
    if (t.Left + t.Width + 20 > t.Ancho_Ventana) {
        t.Left = t.Ancho_Ventana - t.Width - 180;
        t.Top += 460;
    }
}

} // namespace

void Etiqueta_haz(int16_t numero) {
    Guarda_Procedimiento(QStringLiteral("Etiqueta_haz"), [&] {
        Tarjeta_Datos& t = Tarjeta;
        const Comando_Ficha* f = Comando_Busca(numero);
        if (!f) {
            // Nothing of the card shown before stays: neither its caption nor its number and picture.
            t.Titulo = QStringLiteral("Sin definir");
            t.Orden.clear();
            t.Numero.clear();
            t.Texto.clear();
            t.Imagen.clear();
            borde_derecho();
            return;
        }
        t.Titulo = f->Grupo;
        t.Orden = f->Titulo + QStringLiteral("       ") + f->Tecla;
        t.Texto = f->Ayuda;
        comunes(numero, Carpeta_Programa());
        borde_derecho();
    });
}

void Etiqueta_pon(int16_t numero, const QString& titulo, const QString& orden, const QString& ayuda, int32_t left,
                  int32_t top) {
    Guarda_Procedimiento(QStringLiteral("Etiqueta_pon"), [&] {
        Tarjeta_Datos& t = Tarjeta;
        if (numero == 0) {
            t.Visible = false;
            return;
        }
        t.Titulo = titulo;
        t.Orden = orden;
        t.Texto = ayuda;
        comunes(numero, Carpeta_Programa());
        t.Left = left + 200;
        t.Top = top;
        borde_derecho();
        t.Visible = true;
    });
    // Outside the guarded body, so hiding the card refreshes the window too.
    Ventana().Interaccion_Refresca();
}

} // namespace qlm
