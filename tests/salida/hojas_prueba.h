// The pages the sheet tests print, judged by poppler: the example road opened as the program
// opens it, and what is wrong with a page (a word off its paper or frame, two words over each
// other, a word under the scale bar or the letterhead).
#pragma once

#include "salida_prueba.h"

#include "core/dibujo_datos1.h"
#include "work/ejemplos.h"
#include "core/estado.h"
#include "kernels/eje_calculo.h"
#include "qlm_rutas.h"
#include "work/vista.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace qlm::prueba {

inline const QString Ejemplo_Carretera = QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Obra Lineal.top");

// Where the pages are kept to be looked at (QUILOMA_PRUEBA_PDF names a folder), else a
// temporary folder.
struct Carpeta_Pdf {
    QTemporaryDir tmp;
    QString ruta(const QString& nombre) const {
        const QString d = qEnvironmentVariable("QUILOMA_PRUEBA_PDF");
        return (d.isEmpty() ? tmp.path() : d) + u'/' + nombre;
    }
};

inline void carretera() {
    Salida_Obra_Nueva();
    ASSERT_EQ(Ejemplo_Abre(Ejemplo_Carretera), -1);
    Vista.Escala_Grafica_Ver = -1;   // as the program starts
}

// The drawing of the work by that name (0 for none).
inline int32_t dibujo_de(const QString& nombre) {
    for (int32_t k = 1; k <= Doc.NDibujos; ++k)
        if (Doc.Dibujos[k].Nombre == nombre) return k;
    return 0;
}

inline constexpr double Pt_mm = 72 / 25.4;

// The box (points) of the pixels of a page rendered at `dpi` that `es` picks; empty for none.
inline QRectF pixeles_caja(const QImage& img, double dpi, const std::function<bool(QRgb)>& es) {
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (es(img.pixel(x, y))) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) return {};
    const double f = 72 / dpi;
    return QRectF(QPointF(x0 * f, y0 * f), QPointF((x1 + 1) * f, (y1 + 1) * f));
}

// The letterhead's colours: its dark blue lines and letters.
inline bool es_membrete(QRgb c) { return qRed(c) < 60 && qGreen(c) - qRed(c) >= 18 && qBlue(c) - qGreen(c) >= 35; }

// The letterhead's box (points) on each page, from the page's top-left corner, where it stands,
// rendered finely whatever the paper.
inline std::vector<QRectF> membretes_de(const QString& ruta) {
    QTemporaryDir d;
    const double dpi = 150;
    const QString lado = QString::number(std::lround(40 / 25.4 * dpi));
    Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-x"),
                                         QStringLiteral("0"), QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-W"), lado,
                                         QStringLiteral("-H"), lado, ruta, d.filePath(QStringLiteral("e"))});
    std::vector<QRectF> r;
    for (const QString& png : QDir(d.path()).entryList({QStringLiteral("e-*.png")}, QDir::Files, QDir::Name))
        r.push_back(pixeles_caja(QImage(d.filePath(png)), dpi, es_membrete));
    return r;
}

// Two word boxes meet when they share more than a hair across and more than the leading of
// stacked lines (a box reaches from the font's ascent to its descent, so lines set at their font
// size share about a tenth of their height without their letters touching, and the lines of one
// text, 1.3 letter heights apart in cells 1.6 high, a fifth and the pixels the cell and the lines
// are rounded to).
inline bool toca(const QRectF& a, const QRectF& b) {
    const QRectF c = a.intersected(b);
    return c.width() > 0.3 && c.height() > std::max(0.3, 0.24 * std::min(a.height(), b.height()));
}

// Pieces of one turned text: poppler cuts a text set at a slant into pieces of a block, each a
// step across and down from the last, whose upright boxes overlap though the letters do not.
inline bool girados(const Palabra& a, const Palabra& b) {
    return a.bloque == b.bloque && std::fabs(a.caja.top() - b.caja.top()) > 1 && std::fabs(a.caja.left() - b.caja.left()) > 1;
}

inline QString caja_texto(const Palabra& p) {
    return QStringLiteral("'%1' (%2, %3)-(%4, %5)")
        .arg(p.texto)
        .arg(p.caja.left(), 0, 'f', 1)
        .arg(p.caja.top(), 0, 'f', 1)
        .arg(p.caja.right(), 0, 'f', 1)
        .arg(p.caja.bottom(), 0, 'f', 1);
}

// The pairs of words of a page that meet: boxes that share more than a hair both ways, but for
// the lines of one text set one under the other (their boxes share less than a quarter of the
// smaller's height). Stricter than juzga, which passes over turned texts.
inline QStringList encuentros(const QString& ruta) {
    QStringList f;
    const auto paginas = Pdf_Palabras(ruta);
    for (size_t n = 0; n < paginas.size(); ++n) {
        const auto& w = paginas[n].palabras;
        for (size_t i = 0; i < w.size(); ++i)
            for (size_t j = i + 1; j < w.size(); ++j) {
                const QRectF c = w[i].caja.intersected(w[j].caja);
                const bool apiladas = c.height() <= 0.25 * std::min(w[i].caja.height(), w[j].caja.height()) &&
                                      std::fabs(w[i].caja.top() - w[j].caja.top()) > 1;
                if (c.width() > 0.3 && c.height() > 0.3 && !apiladas)
                    f << QStringLiteral("page %1: ").arg(n + 1) + caja_texto(w[i]) + QStringLiteral(" over ") + caja_texto(w[j]);
            }
    }
    return f;
}

// What is wrong with the pages of a PDF printed on paper `papel` (mm, as it stands on the page):
// a page of another size, a word off the paper or its frame (`margen` mm in from the edge), two
// words over each other, a word under the scale bar or the letterhead, a letterhead in the
// printers' margin.
// A key plan before the sheets is an A4 page (`primera`).
inline QStringList juzga(const QString& ruta, QSizeF papel, double margen, bool con_barra = true, QSizeF primera = {}) {
    QStringList fallos;
    const auto paginas = Pdf_Palabras(ruta);
    if (paginas.empty()) return {QStringLiteral("no pages")};
    // Every page rendered at once, about 36 dpi for an A4 page.
    QTemporaryDir imagenes;
    const double dpi = 36 * 842 / std::max(paginas.back().tamano.width(), paginas.back().tamano.height());
    Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi, 'f', 2), ruta,
                                         imagenes.filePath(QStringLiteral("p"))});
    const QStringList pngs = QDir(imagenes.path()).entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name);
    const std::vector<QRectF> esquinas = membretes_de(ruta);
    for (size_t n = 0; n < paginas.size(); ++n) {
        const QSizeF pt = (n == 0 && !primera.isEmpty() ? primera : papel) * Pt_mm;
        const Pagina_Pdf& p = paginas[n];
        const QString pag = QStringLiteral("page %1: ").arg(n + 1);
        if (std::fabs(p.tamano.width() - pt.width()) > 1 || std::fabs(p.tamano.height() - pt.height()) > 1)
            fallos << pag + QStringLiteral("%1 x %2 pt, the paper is %3 x %4")
                                .arg(p.tamano.width()).arg(p.tamano.height()).arg(pt.width()).arg(pt.height());
        const QRectF marco(QPointF(margen * Pt_mm, margen * Pt_mm),
                           QPointF(p.tamano.width() - margen * Pt_mm, p.tamano.height() - margen * Pt_mm));
        const auto& w = p.palabras;
        for (size_t i = 0; i < w.size(); ++i) {
            if (!marco.contains(w[i].caja)) fallos << pag + QStringLiteral("off the frame ") + caja_texto(w[i]);
            for (size_t j = i + 1; j < w.size(); ++j)
                if (toca(w[i].caja, w[j].caja) && !girados(w[i], w[j])) fallos << pag + caja_texto(w[i]) + QStringLiteral(" over ") + caja_texto(w[j]);
        }
        const QImage img = n < size_t(pngs.size()) ? QImage(imagenes.filePath(pngs[int(n)])) : QImage();
        const double f = img.isNull() ? 0 : img.width() / p.tamano.width() * 72;
        // The scale bar: its dark and light blue boxes; its own labels stand over it.
        const QRectF barra = img.isNull() ? QRectF() : pixeles_caja(img, f, [](QRgb c) {
            return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) > 100 && !(qRed(c) > 10 && qGreen(c) > 40);
        });
        static const QRegularExpression etiqueta(QStringLiteral("^[0-9.]+(m|Km)$"));
        if (con_barra && !barra.isEmpty())
            for (const Palabra& x : w)
                if (barra.adjusted(0, -0.9 * barra.height(), 0, 0).intersects(x.caja) && !etiqueta.match(x.texto).hasMatch())
                    fallos << pag + QStringLiteral("under the scale bar ") + caja_texto(x);
        // The letterhead.
        const QRectF membrete = img.isNull() ? QRectF() : pixeles_caja(img, f, es_membrete);
        // The letterhead, upright (plain pages and sheets) or horizontal (titled pages and
        // listings), keeps the printers' margin.
        if (n < esquinas.size() && !esquinas[n].isEmpty() && std::min(esquinas[n].left(), esquinas[n].top()) < 4.5 * Pt_mm)
            fallos << pag + QStringLiteral("the letterhead is %1 mm from the paper's edge")
                                .arg(std::min(esquinas[n].left(), esquinas[n].top()) / Pt_mm, 0, 'f', 1);
        if (!membrete.isEmpty())
            for (const Palabra& x : w)
                if (membrete.intersects(x.caja)) fallos << pag + QStringLiteral("under the letterhead ") + caja_texto(x);
    }
    return fallos;
}

// The vertex boxes of the axis among the words of a page: for each "Vértice", the words of its
// lines (from "Vértice" down, each line a little over a line below the last, starting where it
// starts) and the box they span.
struct Caja_Vertice {
    QString nombre;                        // "Vértice 3"
    QRectF lineas;
    std::vector<const Palabra*> palabras;
};
inline std::vector<Caja_Vertice> cajas_vertices(const std::vector<Palabra>& w) {
    std::vector<Caja_Vertice> r;
    for (const Palabra& v : w) {
        if (v.texto != QStringLiteral("Vértice")) continue;
        const double h = v.caja.height();
        std::vector<double> filas{v.caja.top()};
        for (bool mas = true; mas;) {
            mas = false;
            for (const Palabra& p : w)
                if (std::fabs(p.caja.left() - v.caja.left()) < 1 && p.caja.top() > filas.back() + 0.5 * h &&
                    p.caja.top() < filas.back() + 1.2 * h) {
                    filas.push_back(p.caja.top());
                    mas = true;
                    break;
                }
        }
        Caja_Vertice c;
        c.nombre = v.texto;
        for (const Palabra& p : w)
            if (p.caja.left() > v.caja.left() - 1 && p.caja.left() < v.caja.left() + 10 * h &&
                std::any_of(filas.begin(), filas.end(), [&](double y) { return std::fabs(p.caja.top() - y) < 1; })) {
                c.lineas |= p.caja;
                c.palabras.push_back(&p);
                if (std::fabs(p.caja.top() - v.caja.top()) < 1 && p.caja.left() > v.caja.right() && p.caja.left() < v.caja.right() + h)
                    c.nombre = v.texto + u' ' + p.texto;
            }
        r.push_back(std::move(c));
    }
    return r;
}

// What shows through the axis's vertex boxes on the pages of a PDF: pixels of another ink than the
// box's own (its red letters and frame on the white of the paper) within the lines of each box
// (the words from "Vértice" down its six lines, and the room between them). A box that is not
// opaque shows the points and lines under it there.
inline QStringList bajo_cajas(const QString& ruta, double dpi = 100) {
    QStringList fallos;
    const auto paginas = Pdf_Palabras(ruta);
    for (size_t n = 0; n < paginas.size(); ++n) {
        const auto& w = paginas[n].palabras;
        const QImage img = Pdf_Pagina(ruta, int(n) + 1, int(dpi));
        if (img.isNull()) continue;
        const double f = img.width() / paginas[n].tamano.width();
        const auto propia = [](QRgb c) {
            // White, red or a pink of red's edge on white.
            return std::min({qRed(c), qGreen(c), qBlue(c)}) > 225 ||
                   (qRed(c) - std::max(qGreen(c), qBlue(c)) > 25 && std::abs(qGreen(c) - qBlue(c)) < 40);
        };
        for (const Caja_Vertice& c : cajas_vertices(w)) {
            const QRectF& lineas = c.lineas;
            // Words of the page that are not the box's (the titled page's date) are judged as words.
            std::vector<QRectF> otras;
            for (const Palabra& p : w)
                if (std::find(c.palabras.begin(), c.palabras.end(), &p) == c.palabras.end() && p.caja.intersects(lineas))
                    otras.push_back(QRectF(p.caja.topLeft() * f, p.caja.size() * f));
            const QRect r(QPoint(int(std::ceil(lineas.left() * f)) + 1, int(std::ceil(lineas.top() * f)) + 1),
                          QPoint(int(std::floor(lineas.right() * f)) - 2, int(std::floor(lineas.bottom() * f)) - 2));
            int ajenos = 0;
            for (int y = std::max(0, r.top()); y <= std::min(r.bottom(), img.height() - 1); ++y)
                for (int x = std::max(0, r.left()); x <= std::min(r.right(), img.width() - 1); ++x)
                    ajenos += !propia(img.pixel(x, y)) &&
                              std::none_of(otras.begin(), otras.end(), [&](const QRectF& o) { return o.adjusted(-1, -1, 1, 1).contains(x, y); });
            if (ajenos > 0) fallos << QStringLiteral("page %1: %2 pixels of other ink in the box of %3").arg(n + 1).arg(ajenos).arg(c.nombre);
        }
    }
    return fallos;
}

// A plan printed as the sheet of a format: the world point at its paper's lower-left corner and
// the world length a millimetre of paper stands for.
struct Hoja_Plano {
    QSizeF papel;                          // mm
    QPointF esquina;
    double mm = 1;
    QPointF mundo(QPointF pt) const { return esquina + QPointF(pt.x() / Pt_mm, papel.height() - pt.y() / Pt_mm) * mm; }
    QRectF mundo(const QRectF& pt) const { return QRectF(mundo(pt.topLeft()), mundo(pt.bottomRight())).normalized(); }
};

// What is wrong with the vertex boxes of a plan's sheet: a box not wholly inside `zona` (world;
// the frame's drawing area, above its title block), or over a vertex of an axis of the work (a
// millimetre of paper round it).
inline QStringList cajas_en_hoja(const QString& ruta, const Hoja_Plano& h, const QRectF& zona) {
    QStringList fallos;
    std::vector<QPointF> vertices;
    for (int32_t i = 1; i <= W.NPol; ++i) {
        const Poli_Datos& p = W.Poli_Datos[i];
        if (!Es_Eje_Calculable(p.Vertices[0])) continue;
        for (int32_t j = 1; j <= p.NVertices; ++j) vertices.emplace_back(W.PtoX[p.Vertices[j]], W.PtoY[p.Vertices[j]]);
    }
    const auto paginas = Pdf_Palabras(ruta);
    for (size_t n = 0; n < paginas.size(); ++n)
        for (const Caja_Vertice& c : cajas_vertices(paginas[n].palabras)) {
            const QRectF m = h.mundo(c.lineas);
            if (!zona.contains(m)) fallos << QStringLiteral("page %1: the box of %2 runs past the frame's drawing area").arg(n + 1).arg(c.nombre);
            for (const QPointF& v : vertices)
                if (m.adjusted(-h.mm, -h.mm, h.mm, h.mm).contains(v))
                    fallos << QStringLiteral("page %1: the box of %2 over the vertex at %3, %4").arg(n + 1).arg(c.nombre).arg(v.x(), 0, 'f', 3).arg(v.y(), 0, 'f', 3);
        }
    return fallos;
}

// The papers offered, as they stand on a sheet (across).
struct Papel {
    const char* nombre;
    QSizeF mm;
    int elemento;       // in the paper list of the folder PDF
    const char* escala; // item of the scale list at which the road's profiles fit the sheet
};
inline const Papel Papeles[] = {{"A4", {297, 210}, 1, "16"},
                         {"A3", {420, 297}, 2, "12"},
                         {"A2", {594, 420}, 3, "12"},
                         {"A1", {841, 594}, 4, "12"},
                         {"A0", {1189, 841}, 5, "12"}};
inline const QSizeF A4_Apaisado(297, 210);

inline void sin_fallos(const QStringList& f, const QString& que) {
    EXPECT_TRUE(f.isEmpty()) << que.toStdString() << ": " << f.size() << " faults, first: "
                             << f.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
}

// The project's title of the work's title block, kept in its hidden data drawing (the other
// attributes "-"); the folder's dialog starts from the work's values once it holds them.
inline void titulo_cajetin(const QString& titulo) {
    Dibujo_DATOS1(QString());
    auto& t = Doc.Dibujos[Dibujos_Estado.Indice_DATOS1].Textos.Texto_Datos;
    if (t.Limite_Superior() < 67) t.Redim_Preserve(67);
    t[50].Capa = 17;
    for (int r = 51; r <= 67; ++r) t[r].Texto = QStringLiteral("-");
    t[51].Texto = titulo;
}

} // namespace qlm::prueba
