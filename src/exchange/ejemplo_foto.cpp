#include "exchange/ejemplo_foto.h"

#include "core/claves.h"
#include "work/ejemplos.h"
#include "work/empaquetado.h"
#include "core/estado.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace qlm {

namespace {

constexpr double Pixel_Foto = 0.2, Margen_Foto = 15;

// A repeatable value in [0, 1) for the integers a, b: the grain of the picture and the places of
// its trees, the same at every run.
double azar_foto(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return double(h) / 4294967296.0;
}

// The vertices of the polylines of the layer called `capa`, one list per polyline.
std::vector<QPolygonF> lineas_foto(const QString& capa, const QTransform& t) {
    std::vector<QPolygonF> r;
    const Trabajo& w = W;
    for (int32_t i = 1; i <= w.NPol; ++i) {
        const Poli_Datos& p = w.Poli_Datos[i];
        if (w.Capa_Datos[p.Capa].Nombre != capa) continue;
        QPolygonF l;
        for (int32_t k = 1; k <= p.NVertices; ++k) {
            const int32_t v = p.Vertices[k];
            l << t.map(QPointF(w.PtoX[v], w.PtoY[v]));
        }
        r.push_back(l);
    }
    return r;
}

// A tree seen from above: its shadow to the south-east, then the crown.
void arbol_foto(QPainter& p, QPointF c, double radio, double tono) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 40, 25, 150));
    p.drawEllipse(c + QPointF(radio * 0.45, radio * 0.45), radio, radio);
    p.setBrush(QColor(int(45 + 30 * tono), int(80 + 35 * tono), int(35 + 15 * tono)));
    p.drawEllipse(c, radio, radio);
    p.setBrush(QColor(int(70 + 30 * tono), int(110 + 30 * tono), int(50 + 15 * tono), 160));
    p.drawEllipse(c - QPointF(radio * 0.3, radio * 0.3), radio * 0.45, radio * 0.45);
}

} // namespace

QImage Ejemplo_Foto_Imagen(Mundo_Foto& mundo) {
    Ejemplo_Levantamiento();
    const Trabajo& w = W;
    double xmin = w.PtoX[1], xmax = xmin, ymin = w.PtoY[1], ymax = ymin;
    for (int32_t i = 2; i <= w.NPuntos; ++i) {
        xmin = std::min(xmin, w.PtoX[i]), xmax = std::max(xmax, w.PtoX[i]);
        ymin = std::min(ymin, w.PtoY[i]), ymax = std::max(ymax, w.PtoY[i]);
    }
    mundo = Mundo_Foto{Pixel_Foto, 0, Pixel_Foto, std::floor(xmin - Margen_Foto), std::ceil(ymax + Margen_Foto)};
    const int ancho = int(std::ceil((xmax + Margen_Foto - mundo.X1) / Pixel_Foto));
    const int alto = int(std::ceil((mundo.Y1 - (ymin - Margen_Foto)) / Pixel_Foto));
    // World to picture: 5 pixels a metre, north up.
    const QTransform t(1 / Pixel_Foto, 0, 0, -1 / Pixel_Foto, -mundo.X1 / Pixel_Foto, mundo.Y1 / Pixel_Foto);
    const double m = 1 / Pixel_Foto;

    QImage img(ancho, alto, QImage::Format_RGB32);
    img.fill(QColor(150, 140, 95));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);

    // Fields in strips running across the slope, each with its crop rows.
    const QColor cultivos[] = {{176, 160, 98}, {112, 138, 72}, {150, 124, 88}, {134, 148, 84}, {190, 172, 112}};
    const double paso = 34 * m;
    for (int k = 0; k * paso < ancho + alto; ++k) {
        const double x0 = k * paso - alto * 0.35;
        QPolygonF franja;
        franja << QPointF(x0, 0) << QPointF(x0 + paso, 0) << QPointF(x0 + paso + alto * 0.35, alto)
               << QPointF(x0 + alto * 0.35, alto);
        const QColor c = cultivos[k % 5];
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(franja);
        p.save();
        QPainterPath recorte;
        recorte.addPolygon(franja);
        p.setClipPath(recorte);
        p.setPen(QPen(c.darker(112), 2));
        for (double y = 0; y < alto; y += 9) p.drawLine(QPointF(x0 - 50, y + 0.3 * k), QPointF(x0 + paso + alto, y + 6));
        p.restore();
        // The boundary between two fields.
        p.setPen(QPen(QColor(95, 100, 60), 3));
        p.drawLine(franja[1], franja[2]);
    }

    // The stream bed and its water; the track crosses it, the trees of its banks come after.
    for (const QPolygonF& l : lineas_foto(QStringLiteral("Arroyo"), t)) {
        p.setPen(QPen(QColor(96, 112, 70), 6 * m, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(l);
        p.setPen(QPen(QColor(52, 78, 84), 1.6 * m, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(l);
    }

    // The track: its surface between the two edges, worn wheel tracks along it.
    const std::vector<QPolygonF> camino = lineas_foto(QStringLiteral("Camino"), t);
    if (camino.size() >= 2) {
        QPolygonF firme = camino[0];
        for (auto it = camino[1].rbegin(); it != camino[1].rend(); ++it) firme << *it;
        p.setPen(QPen(QColor(150, 138, 112), 4));
        p.setBrush(QColor(196, 186, 160));
        p.drawPolygon(firme);
        for (double f : {0.3, 0.7}) {
            QPolygonF rodada;
            for (int k = 0; k < camino[0].size() && k < camino[1].size(); ++k)
                rodada << camino[0][k] * (1 - f) + camino[1][k] * f;
            p.setPen(QPen(QColor(168, 156, 128), 1.2 * m));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(rodada);
        }
    }

    // The trees of the stream's banks.
    for (const QPolygonF& l : lineas_foto(QStringLiteral("Arroyo"), t)) {
        for (int k = 0; k + 1 < l.size(); ++k) {
            const QPointF a = l[k], b = l[k + 1];
            const QPointF d = b - a;
            const double largo = std::hypot(d.x(), d.y());
            const QPointF n(-d.y() / largo, d.x() / largo);
            for (double s = 0; s < largo; s += 5 * m) {
                const double u = azar_foto(uint32_t(k), uint32_t(s));
                const double lado = u < 0.5 ? -1 : 1;
                const QPointF c = a + d * (s / largo) + n * lado * (3.5 + 2 * u) * m;
                arbol_foto(p, c, (1.8 + 1.5 * azar_foto(uint32_t(s), uint32_t(k))) * m, u);
            }
        }
    }

    // A few trees scattered over the fields.
    for (uint32_t k = 0; k < 40; ++k) {
        const QPointF c(azar_foto(k, 1) * ancho, azar_foto(k, 2) * alto);
        arbol_foto(p, c, (1.5 + 2 * azar_foto(k, 3)) * m, azar_foto(k, 4));
    }
    p.end();

    // The grain of a photograph.
    for (int y = 0; y < alto; ++y) {
        QRgb* fila = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < ancho; ++x) {
            const int g = int(azar_foto(uint32_t(x), uint32_t(y)) * 17) - 8;
            const QRgb c = fila[x];
            fila[x] = qRgb(std::clamp(qRed(c) + g, 0, 255), std::clamp(qGreen(c) + g, 0, 255), std::clamp(qBlue(c) + g, 0, 255));
        }
    }
    return img;
}

Documento Ejemplo_Foto() {
    Ejemplo_Levantamiento();
    Doc.Dibujos[1].Nombre = QStringLiteral("Levantamiento sobre foto");
    // The photo beside the work, shown and loaded at the first redraw.
    Clave_Guarda(QStringLiteral("Foto"), Ejemplo_Foto_Imagen_Fichero);
    W.Capa_Datos[0].Activa = -1;
    W.Capa_Datos[0].Grosor = 1;
    Quiloma_Haz();
    return Doc;
}

} // namespace qlm
