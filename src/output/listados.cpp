/*
 * Prints listings line by line, keeping the job, font, colour, position and page number in the
 * shared Impresora_Listados. The first output opens the job through listado_abierto, each line
 * moves the position down, Impresora_Pie finishes a page and Impresora_Termina closes the job.
 * Positions are held in twips and turned into device pixels only when drawing. Font and colour
 * settings stay in force from one call to the next, so heads and feet have to put back what the
 * body text relies on.
 */
#include "output/listados.h"

#include "core/error_vb.h"
#include "work/fichero_estado.h"
#include "work/nuevo_trabajo.h"
#include "kernels/fechas.h"
#include "view/impresora.h"
#include "kernels/membrete.h"
#include "platform/ajustes.h"
#include "platform/fuentes.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace qlm {

namespace {

constexpr double Twips_Pulgada = 1440;
// The listing is laid out in twips on an A4 sheet upright; on the page that sheet is drawn whole
// inside a margin the printers keep free, so no line reaches the paper's edge.
constexpr double Hoja_Ancho_Twips = 11906, Hoja_Alto_Twips = 16838;
constexpr double Margen_mm = 5;
// The letterhead's height on the page (75 pixels of its picture box, 15 twips each).
constexpr double Membrete_Alto_Twips = 75 * 15.0;

auto& impresora_listados() { return Impresora_Listados; }

// Needs an existing job, whose resolution it uses: at 600 dots an inch, 720 twips are 300 pixels.
double a_px(double twips) {
    auto& l = impresora_listados();
    return twips * l.Trabajo->Resolucion() / Twips_Pulgada;
}

// The painter of the page with the listing's sheet put into the margins.
class Pintor_Hoja {
public:
    explicit Pintor_Hoja(Trabajo_Impresion& t) : p_(t.Pintor()) {
        const double r = t.Resolucion();
        const double m = Margen_mm * r / 25.4;
        const double w = Hoja_Ancho_Twips * r / Twips_Pulgada, h = Hoja_Alto_Twips * r / Twips_Pulgada;
        // One factor serves both directions, so the text is not distorted, and the smaller one
        // makes the sheet fit both ways. On a page of 210 × 297 mm they are about 0.952 and 0.966,
        // and 0.952 is used.
        const double f = std::min((t.Ancho() - 2 * m) / w, (t.Alto() - 2 * m) / h);
        p_.save();
        // Centred across the page, but placed against the top margin.
        p_.translate((t.Ancho() - f * w) / 2, m);
        p_.scale(f, f);
    }
    // Undoes the shift and scale, so each output starts from the painter's own state. A copy would
    // restore twice for one save, hence the deleted copy operations.
    ~Pintor_Hoja() { p_.restore(); }
    Pintor_Hoja(const Pintor_Hoja&) = delete;
    Pintor_Hoja& operator=(const Pintor_Hoja&) = delete;
    QPainter& operator*() { return p_; }

private:
    QPainter& p_;
};

// The job, opened by the first output. False while it cannot print.
bool listado_abierto() {
    auto& l = impresora_listados();
    // After a refused opening, further output is dropped until Impresora_Termina clears the mark,
    // so the printer is not tried again for every line.
    if (l.Rechazado) return false;
    if (l.Trabajo && l.Trabajo->Abierto()) {
        // The page break noted by Impresora_Pie is carried out here, just before something is
        // printed.
        if (l.Pagina_Pendiente) {
            l.Trabajo->Nueva_Pagina();
            l.Pagina_Pendiente = false;
        }
        return true;
    }
    l.Trabajo = std::make_unique<Trabajo_Impresion>();
    const QString nombre = l.Documento.isEmpty() ? QStringLiteral("Listado") : l.Documento;
    if (!l.Trabajo->Abre(nombre, Trabajo_Impresion::Orientacion::Vertical, Impresora_Predeterminada())) {
        l.Trabajo.reset();
        l.Rechazado = true;
        return false;
    }
    l.Pagina = 1;
    l.Pagina_Pendiente = false;
    l.CurrentX = l.CurrentY = 0;
    return true;
}

// The height comes from the font in force, converted back from pixels: 100 pixels at 600 dots an
// inch are 240 twips. The job must be open.
double alto_linea() {
    auto& l = impresora_listados();
    const QFontMetricsF m(l.Fuente, l.Trabajo->Pintor().device());
    return m.lineSpacing() * Twips_Pulgada / l.Trabajo->Resolucion();
}

} // namespace

// Read only when a job opens, so it has no effect on one already open. Impresora_Termina does not
// clear it, and the name stays for the next job.
void Impresora_Documento(const QString& nombre) { impresora_listados().Documento = nombre; }

void Impresora_Fuente(const QString& cara, double puntos) {
    auto& l = impresora_listados();
    Fuente_Familia_Pon(l.Fuente, cara);
    // A size of zero or less keeps the present one, so the face can be changed alone.
    if (puntos > 0) l.Fuente.setPointSizeF(puntos);
}

void Impresora_Estilo(bool negrita, bool cursiva, bool subrayado) {
    auto& l = impresora_listados();
    l.Fuente.setBold(negrita);
    l.Fuente.setItalic(cursiva);
    l.Fuente.setUnderline(subrayado);
}

void Impresora_Linea(const QString& texto) {
    if (!listado_abierto()) return;
    auto& l = impresora_listados();
    // An empty text draws nothing but still moves down a line, which is how blank lines are made.
    if (!texto.isEmpty()) {
        Pintor_Hoja h(*l.Trabajo);
        QPainter& p = *h;
        p.setFont(l.Fuente);
        p.setPen(l.Color);
        const QFontMetricsF m(l.Fuente, p.device());
        // drawText places the baseline, so the ascent is added to make CurrentY the top of the
        // line.
        p.drawText(QPointF(a_px(l.CurrentX), a_px(l.CurrentY) + m.ascent()), texto);
    }
    l.CurrentY += alto_linea();
    l.CurrentX = 0;
    ++l.Lineas;
}

void Impresora_Escribe(int32_t x, int32_t y, const QString& texto) {
    auto& l = impresora_listados();
    // Zero means keep the present coordinate. The job should already be open when a position is
    // given, because opening it sets both coordinates back to 0.
    if (x > 0) l.CurrentX = x;
    if (y > 0) l.CurrentY = y;
    Impresora_Linea(texto);
}

// Opens the job if needed and draws at the sheet's corner without moving the print position.
void Impresora_Inicia() {
    if (!listado_abierto()) return;
    auto& l = impresora_listados();
    // The letterhead at the size its picture box has on the main window (15 twips a pixel).
    const QImage& m = Membrete_Horizontal();
    Pintor_Hoja h(*l.Trabajo);
    (*h).drawImage(QRectF(0, 0, a_px(m.width() * 15.0), a_px(m.height() * 15.0)), m);
}

void Impresora_Cabecera(const QString& titulo, const QString& columnas, const QString& subtitulo, int16_t continuacion) {
    if (continuacion == 0) Impresora_Inicia();
    auto& l = impresora_listados();
    l.Fuente.setBold(true);
    Impresora_Fuente(QStringLiteral("Arial"));
    if (!titulo.isEmpty()) {
        Impresora_Linea(QString());
        // Printing the date also ends its line, so the title comes further down.
        if (continuacion == 0) Impresora_Escribe(9700, 0, Fecha_Larga());
        Impresora_Linea(QString());
        l.Fuente.setUnderline(true);
        l.Fuente.setPointSizeF(9.936);
        Impresora_Escribe(4000, 0, titulo);
    }
    // Impresora_Columnas measures this same face and size; changing one without the other would
    // make the line width wrong.
    Impresora_Fuente(QStringLiteral("Courier New"), 8.28);
    l.Fuente.setUnderline(false);
    if (!subtitulo.isEmpty()) {
        l.Fuente.setItalic(true);
        Impresora_Linea(QString());
        Impresora_Escribe(4000, 0, subtitulo);
        l.Fuente.setItalic(false);
    }
    Impresora_Linea(QString());
    // The column block starts under the letterhead, whatever the height of the lines above.
    if (continuacion == 0 && l.CurrentY < Membrete_Alto_Twips + 60) l.CurrentY = Membrete_Alto_Twips + 60;
    // A column block of several lines (summary lines, names, dashes) prints line by line.
    for (const QString& linea : columnas.split(QStringLiteral("\r\n"))) Impresora_Linea(linea);
    // Bold lasts through the column block and ends here, so the lines of the listing print plain.
    // An empty block still takes one blank line, as splitting it gives one empty piece.
    l.Fuente.setBold(false);
}

void Impresora_Pie(const QString& pie) {
    auto& l = impresora_listados();
    Impresora_Fuente(QStringLiteral("Arial"));
    // The foot has a fixed place below 15700, where the listings break their pages. The height is
    // given again for the page number because the first write has moved down a line.
    Impresora_Escribe(100, 16300, pie);
    Impresora_Escribe(10900, 16300, QStringLiteral("Página ") + QString::number(l.Pagina));
    l.Color = QColor(0, 0, 255);
    Impresora_Linea(QString());
    if (const QString web = Enlace_Web(); !web.isEmpty()) Impresora_Escribe(6000, 16550, web);
    l.Fuente.setItalic(false);
    l.Color = Qt::black;
    Impresora_Fuente(QStringLiteral("Courier New"));
    // The next page begins with the next output, so a job never ends on an empty page.
    if (l.Trabajo && l.Trabajo->Abierto()) {
        l.Pagina_Pendiente = true;
        // The number and position already belong to the next page, although the sheet itself
        // changes only in listado_abierto.
        ++l.Pagina;
        l.CurrentX = l.CurrentY = 0;
    }
}

// Adds one to `cuenta` per call, not per page, and leaves the job open for Impresora_Termina.
void Pdf_de_TXT(const QString& pie, const QString& texto, int32_t& cuenta, const QString& subtitulo,
                const QString& titulo, const QString& columnas) {
    Guarda_Procedimiento(QStringLiteral("Pdf_de_TXT"), [&] {
        const QStringList piezas = texto.split(QStringLiteral("\r\n"));
        ++cuenta;
        Impresora_Inicia();
        Impresora_Cabecera(titulo, columnas, subtitulo, 0);
        bool nueva = false;
        for (qsizetype i = 0; i + 1 < piezas.size(); ++i) {
            nueva = false;
            Impresora_Linea(piezas[i]);
            if (impresora_listados().CurrentY > 15700) {
                // Pages that fill up carry the work's own foot; `pie` is used only for the closing
                // one.
                Impresora_Pie(Pie_Trabajo());
                Impresora_Inicia();
                Impresora_Cabecera(titulo, columnas, subtitulo, 0);
                nueva = true;
            }
        }
        if (!nueva) Impresora_Pie(pie);
    });
}

QString Pie_Trabajo() {
    const QString& titulo = Fichero_Estado.Titulo;
    const QString& ruta = Fichero_Estado.Ruta;
    // Only for a new work whose title ends in its path is the folder dropped: a title "Plan
    // C:/tmp/a.dat" with path "C:/tmp/a.dat" becomes "Plan a.dat".
    if (ruta.isEmpty() || !Es_Trabajo_Nuevo(ruta) || !titulo.endsWith(ruta)) return titulo;
    return titulo.left(titulo.size() - ruta.size()) + QFileInfo(ruta).fileName();
}

// Works without an open job, since the measuring is done on an image of its own.
int32_t Impresora_Columnas() {
    QFont f;
    Fuente_Familia_Pon(f, QStringLiteral("Courier New"));
    f.setPointSizeF(8.28);
    // Measured on a device of one dot a twip.
    QImage twips(1, 1, QImage::Format_Mono);
    twips.setDotsPerMeterX(int(std::lround(Twips_Pulgada / 0.0254)));
    twips.setDotsPerMeterY(int(std::lround(Twips_Pulgada / 0.0254)));
    // One character is enough because the face has a fixed pitch. At 100 twips each, 119 whole
    // characters fit in 11906.
    const double ancho = QFontMetricsF(f, &twips).horizontalAdvance(QLatin1Char('0'));
    // The result is at least 1, as Pdf_Documento_Activo steps through a line by this amount and a
    // step of 0 would never end.
    return ancho > 0 ? std::max(1, int32_t(Hoja_Ancho_Twips / ancho)) : 1;
}

void Impresora_Termina() {
    auto& l = impresora_listados();
    if (l.Trabajo) l.Trabajo->Cierra();
    l.Trabajo.reset();
    // Lets the next output try to open a job again after a refusal.
    l.Rechazado = false;
    l.Pagina_Pendiente = false;
    l.Pagina = 1;
    l.CurrentX = l.CurrentY = 0;
}

} // namespace qlm
