/*
 * Reads the photo into memory, works out where its pixels fall on the screen or in the world, and
 * paints it. Foto_Transforma joins the placement held in the global Foto with the image size, and
 * Foto_Pinta paints through such a transform from a copy that nivel supplies. Foto_Caja_Actualiza
 * uses the same Foto_Imagen_a_Cuadro but goes on to world units, so a change there moves both the
 * painted photo and its box.
 */
#include "view/foto_pinta.h"

#include "view/foto_estado.h"

#include <QImageReader>
#include <QPainter>
#include <cmath>

namespace qlm {

namespace {

// Nearest whole number, halves to the even one.
double N(double v) { return std::nearbyint(v); }

constexpr double PI = 3.14159265358979323846;

// The smallest copy kept: below this side halving gains nothing.
constexpr int LADO_MINIMO = 64;

// Each copy is made from the one before, so asking for level 2 also leaves level 1 in the list.
// The returned reference lasts only until a deeper level is added or another image is read.
const QImage& nivel(Foto_Imagen_Datos& im, int k) {
    if (k <= 0) return im.original;
    while (int(im.niveles.size()) < k) {
        const QImage& prev = im.niveles.empty() ? im.original : im.niveles.back();
        im.niveles.push_back(prev.scaled(std::max(1, prev.width() / 2), std::max(1, prev.height() / 2),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return im.niveles[size_t(k - 1)];
}

} // namespace

bool Foto_Imagen_Lee(Foto_Imagen_Datos& im, const QString& ruta, QString* error) {
    QImageReader::setAllocationLimit(4096);
    QImageReader r(ruta);
    r.setAutoTransform(false);
    QImage img;
    if (!r.read(&img) || img.isNull()) {
        if (error) *error = r.errorString();
        return false;
    }
    if (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32_Premultiplied)
        img = img.hasAlphaChannel() ? img.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                    : img.convertToFormat(QImage::Format_RGB32);
    im.ruta = ruta;
    im.original = std::move(img);
    // These copies belong to the previous image and would otherwise be painted in place of the new
    // one.
    im.niveles.clear();
    return true;
}

double Foto_Picture_Ancho(const Foto_Imagen_Datos& im, bool girada) {
    const double w = im.original.width(), h = im.original.height();
    return girada ? N(3 * std::sqrt(w * w + h * h) / 2) : w;
}

double Foto_Picture_Alto(const Foto_Imagen_Datos& im, bool girada) {
    const double w = im.original.width(), h = im.original.height();
    return girada ? N(3 * std::sqrt(w * w + h * h) / 2) : h;
}

// Exactly 400 stays, as do negative angles; 1300 becomes 100, but 1700 ends at 500.
double Foto_Giro_Reducido(double giro) {
    for (int i = 0; i < 3; ++i)
        if (giro > 400) giro -= 400;
    return giro;
}

QTransform Foto_Imagen_a_Cuadro(double ancho, double alto, double giro, double px, double py) {
    if (ancho <= 0 || alto <= 0) return QTransform();
    const double r = std::sqrt(ancho * ancho + alto * alto) / 2;
    const double t = giro * PI / 200, c = std::cos(t), s = std::sin(t);
    const auto gira = [&](double x, double y) {
        const double dx = x - px, dy = y - py;
        return QPointF(N(px + dx * c - dy * s), N(py + dy * c + dx * s));
    };
    // Three corners fix the whole map. For 300 x 400, r is 250 and the upper-left corner starts at
    // (100, 50); 100 gons about (250, 250) take it to (450, 100).
    const QPointF ul = gira(r - ancho / 2, r - alto / 2), ur = gira(r + ancho / 2, r - alto / 2),
                  ll = gira(r - ancho / 2, r + alto / 2);
    return QTransform((ur.x() - ul.x()) / ancho, (ur.y() - ul.y()) / ancho, (ll.x() - ul.x()) / alto,
                      (ll.y() - ul.y()) / alto, ul.x(), ul.y());
}

bool Foto_Transforma(const Foto_Imagen_Datos& im, double x0, double y0, double escala, QTransform& t) {
    if (im.original.isNull() || escala <= 0) return false;
    const bool girada = Foto.Girada == -1;
    const double ws = Foto_Picture_Ancho(im, girada), hs = Foto_Picture_Alto(im, girada);
    // The size is a whole number of screen pixels: 1000 pixels of 0.5 at 2 units per screen pixel
    // give 250. The next test refuses a size rounded to 0, and NaN too.
    const double wd = N(ws * Foto.PixelX / escala), hd = N(hs * Foto.PixelY / escala);
    if (!(wd > 0) || !(hd > 0) || !std::isfinite(wd) || !std::isfinite(hd)) return false;
    const QTransform cuadro(wd / ws, 0, 0, hd / hs, x0, y0);
    const QTransform imagen = girada ? Foto_Imagen_a_Cuadro(im.original.width(), im.original.height(),
                                                            Foto.Giro_Hecho, Foto.Pivote_X, Foto.Pivote_Y)
                                     : QTransform();
    // Qt applies the left factor first: image to square, then square to screen.
    t = imagen * cuadro;
    return true;
}

void Foto_Pinta(QPainter& p, Foto_Imagen_Datos& im, const QTransform& t) {
    if (im.original.isNull()) return;
    // Screen pixels per image pixel; each halving of the copy doubles it.
    const double escala = std::sqrt(std::abs(t.determinant()));
    // Goes down a level while the copy is still not enlarged: at 0.2 the quarter copy is drawn at
    // 0.8, as the eighth would need 1.6.
    int k = 0;
    int w = im.original.width(), h = im.original.height();
    while (escala * double(1 << (k + 1)) <= 1.0 && w / 2 >= LADO_MINIMO && h / 2 >= LADO_MINIMO && k < 20) {
        ++k;
        w /= 2;
        h /= 2;
    }
    const QImage& img = nivel(im, k);
    // Uses the copy's true size, because halving drops odd pixels: 1001 becomes 500, a factor of
    // 2.002.
    const QTransform desde_nivel = QTransform::fromScale(double(im.original.width()) / img.width(),
                                                         double(im.original.height()) / img.height()) * t;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setWorldTransform(desde_nivel, true);
    p.drawImage(QPointF(0, 0), img);
    p.restore();
}

void Foto_Caja_Actualiza() {
    auto& f = Foto;
    const auto& im = Foto_Imagen;
    if (im.original.isNull()) {
        // A second corner coordinate of 0 counts as not set and falls back to the first.
        const double x2 = f.X2 != 0 ? f.X2 : f.X1, y2 = f.Y2 != 0 ? f.Y2 : f.Y1;
        f.XMin = std::min(f.X1, x2), f.XMax = std::max(f.X1, x2);
        f.YMin = std::min(f.Y1, y2), f.YMax = std::max(f.Y1, y2);
        return;
    }
    // The image's outline in world units (a turned image's square is mostly empty).
    const bool girada = f.Girada == -1;
    const QTransform imagen = girada ? Foto_Imagen_a_Cuadro(im.original.width(), im.original.height(), f.Giro_Hecho,
                                                            f.Pivote_X, f.Pivote_Y)
                                     : QTransform();
    // Image rows run down while world y runs up, hence the minus. The mapped rectangle's top is
    // then its smallest y and goes to YMin.
    const QTransform mundo(f.PixelX, 0, 0, -f.PixelY, f.X1, f.Y1);
    const QRectF c = (imagen * mundo).mapRect(QRectF(0, 0, im.original.width(), im.original.height()));
    f.XMin = c.left(), f.XMax = c.right(), f.YMin = c.top(), f.YMax = c.bottom();
}

} // namespace qlm
