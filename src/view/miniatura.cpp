/*
 * Finds the box around a drawing's points, circles and texts, then loads the drawing into the
 * shared working state W and has the ordinary painters draw it at a scale that fits the image.
 * Since those painters read W and Pintores, a guard object holds the previous state and puts it
 * back on return. The work-file entry reads the file, picks its active drawing and takes the same
 * path.
 */
#include "view/miniatura.h"

#include "work/empaquetado.h"
#include "core/estado.h"
#include "core/fichero_top.h"
#include "platform/picture.h"
#include "view/pinta_geometria.h"
#include "view/pintores.h"
#include "work/pintores_estado.h"

#include <cmath>
#include <limits>

namespace qlm {

namespace {

// Puts the working arrays and what the painters leave behind back as they were.
class Trabajo_Guardado {
public:
    Trabajo_Guardado() : w_(W), limpieza_(Sesion.Limpieza_Pendiente), dx_(Pintores.Desplaza_X), dy_(Pintores.Desplaza_Y) {}
    ~Trabajo_Guardado() {
        W = w_;
        Sesion.Limpieza_Pendiente = limpieza_;
        Pintores.Desplaza_X = dx_;
        Pintores.Desplaza_Y = dy_;
    }
    Trabajo_Guardado(const Trabajo_Guardado&) = delete;
    Trabajo_Guardado& operator=(const Trabajo_Guardado&) = delete;

private:
    Trabajo w_;
    QString limpieza_;
    double dx_, dy_;
};

} // namespace

QImage Dibujo_Miniatura(const Dibujo& d, QSize tamano) {
    Picture pic(tamano.width(), tamano.height());
    pic.Cls();
    const Conjunto_Puntos& p = d.Puntos;
    const int32_t np = std::min({p.NPuntos, p.PtoX.Limite_Superior(), p.PtoY.Limite_Superior()});
    // The box starts inside out, so x1 < x0 later means that nothing finite was added.
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    auto abarca = [&](double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    };
    for (int32_t i = 1; i <= np; ++i) abarca(p.PtoX[i], p.PtoY[i]);
    // Circles and arcs reach beyond their vertices.
    const auto& pl = d.Polilineas;
    for (int32_t k = 1; k <= std::min(pl.NPol, pl.Poli_Datos.Limite_Superior()); ++k) {
        const Poli_Datos& r = pl.Poli_Datos[k];
        const int32_t tipo = r.Vertices.Limite_Superior() >= 0 ? r.Vertices[0] : 0;
        // Vertices[0] holds the kind and the point indices start at 1. Kind 2 is a centre and a
        // point on the circle, 4 the two ends of a diameter, 3 and 5 three points on the curve.
        if (tipo < 2 || tipo > 5 || r.NVertices < 2 || r.Vertices.Limite_Superior() < r.NVertices) continue;
        auto punto = [&](int32_t v) {
            const int32_t i = r.Vertices[v];
            return i >= 1 && i <= np ? QPointF(p.PtoX[i], p.PtoY[i]) : QPointF();
        };
        QPointF c = punto(1);
        double radio = 0;
        if (tipo == 2) {
            radio = std::hypot(punto(2).x() - c.x(), punto(2).y() - c.y());
        } else if (tipo == 4) {
            c = (punto(1) + punto(2)) / 2;
            radio = std::hypot(punto(2).x() - c.x(), punto(2).y() - c.y());
        } else if (r.NVertices >= 3) {
            double xc = 0, yc = 0;
            if (!pinta::Circulo_Tres_Puntos(punto(1).x(), punto(1).y(), punto(2).x(), punto(2).y(), punto(3).x(),
                                            punto(3).y(), xc, yc, radio))
                continue;
            c = QPointF(xc, yc);
        }
        // An arc takes the box of its whole circle, so it may be framed more loosely than it
        // needs.
        abarca(c.x() - radio, c.y() - radio);
        abarca(c.x() + radio, c.y() + radio);
    }
    const auto& t = d.Textos;
    // A text reaches a letter height or so about its insertion point and along its line.
    for (int32_t i = 1; i <= std::min(t.NTex, t.Texto_Datos.Limite_Superior()); ++i) {
        const Texto_Datos& x = t.Texto_Datos[i];
        // A height of 2 with 10 letters gives a length of 14: the box runs from 2 before the
        // insertion point to 14 past it.
        const double h = std::abs(x.Altura), largo = 0.7 * h * double(x.Texto.size());
        abarca(x.X - h, x.Y - h);
        abarca(x.X + largo, x.Y + 1.6 * h);
    }
    if (x1 < x0) return pic.Imagen().copy();

    // Must stand before the first write to Pintores or W; its destructor restores both after the
    // returned image has been copied.
    Trabajo_Guardado guardado;
    Pintores.Desplaza_X = Pintores.Desplaza_Y = 0;
    Dibujo_Carga_Datos(d, 0);
    auto& v = W.Vista_Estado;
    const double margen = 0.08;
    // World units per pixel, the larger of the two ratios so that both sides fit. A drawing of 84
    // by 42 from the origin in 100 by 100 pixels gives 1, with X0 = -8 and Y0 = -29. The 1e-6
    // floor keeps a single point from giving a zero scale.
    const double escala = std::max(std::max(x1 - x0, 1e-6) / (tamano.width() * (1 - 2 * margen)),
                                   std::max(y1 - y0, 1e-6) / (tamano.height() * (1 - 2 * margen)));
    v.Escala = escala;
    v.K = 1;
    v.Alto_Pantalla = tamano.height();
    v.Ancho_Pantalla = tamano.width();
    v.X0 = (x0 + x1) / 2 - escala * tamano.width() / 2;
    v.Y0 = (y0 + y1) / 2 - escala * tamano.height() / 2;
    Pasada_Pintores pasada;
    Dibuja_Polilinea1(pic, 0, 0);
    Dibuja_Textos(pic);
    return pic.Imagen().copy();
}

QImage Obra_Miniatura(const QString& ruta, QSize tamano) {
    const Top_Lectura l = Top_Fichero_Lee(ruta);
    if (!l.ok || l.version != Top_Version::V600 || l.documento.NDibujos < 1) return QImage();
    const Documento& doc = l.documento;
    // An active number out of range takes the nearest drawing: 0 gives drawing 1.
    const int32_t activo = std::clamp(doc.Dibujo_Actual, 1, std::min(doc.NDibujos, doc.Dibujos.Limite_Superior()));
    return Dibujo_Miniatura(doc.Dibujos[activo], tamano);
}

} // namespace qlm
