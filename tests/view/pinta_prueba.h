// A small work to paint in the painter tests: a 200 x 200 picture on a black background, a view
// of 1 m per pixel with the world origin at the picture's bottom-left corner, and two layers
// (1 red width 1, 2 green width 2).
#pragma once

#include "work/constructores.h"
#include "core/estado.h"
#include "platform/picture.h"
#include "work/pintores_estado.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>

namespace qlm::prueba {

inline void Vista_Pon(double escala = 1, double alto = 200) {
    auto& v = W.Vista_Estado;
    v.X0 = 0;
    v.Y0 = 0;
    v.Escala = escala;
    v.Alto_Pantalla = alto;
    v.K = 1;
    v.Extremos_Hechos = -1;
}

inline void Capas_Pon() {
    W.NCapas = 2;
    W.Capa_Datos.Redim(2);
    W.Capa_Datos[1] = Capa_Datos{QStringLiteral("A"), -1, RGB(255, 0, 0), 0, 1};
    W.Capa_Datos[2] = Capa_Datos{QStringLiteral("B"), -1, RGB(0, 255, 0), 0, 2};
    W.CapaActual = 1;
}

// Adds a point and returns its index.
inline int32_t Punto(double x, double y, double z = 0, const QString& num = QString(), const QString& cod = QString(),
                     int16_t capa = 1) {
    Ptos_crea_uno_NXYZC(num, x, y, z, cod, capa);
    return W.NPuntos;
}

// Adds a polyline of the given kind through the points and returns its index.
inline int32_t Polilinea(std::initializer_list<int32_t> ptos, int32_t tipo = 0, int32_t capa = 1, int32_t color = 0) {
    int32_t n = W.NPol + 1;
    W.NPol = n;
    W.Poli_Datos.Redim_Preserve(n);
    Poli_Datos p;
    p.NVertices = int32_t(ptos.size());
    p.Vertices.Redim(p.NVertices);
    p.Vertices[0] = tipo;
    int k = 1;
    for (int32_t v : ptos) p.Vertices[k++] = v;
    p.Capa = capa;
    p.Color = color;
    W.Poli_Datos[n] = p;
    return n;
}

inline Picture Lienzo_Negro(int ancho = 200, int alto = 200) {
    Picture pic(ancho, alto);
    pic.BackColor = 0;
    pic.Cls();
    return pic;
}

// Colour of a pixel as an RGB Long.
inline int32_t Pixel(Picture& pic, int x, int y) { return RGB_De_Color(pic.Imagen().pixelColor(x, y)); }

// Number of pixels of a colour inside a box.
inline int Cuenta(Picture& pic, int32_t color, int x1 = 0, int y1 = 0, int x2 = -1, int y2 = -1) {
    QImage& img = pic.Imagen();
    if (x2 < 0) x2 = img.width() - 1;
    if (y2 < 0) y2 = img.height() - 1;
    int n = 0;
    for (int y = std::max(0, y1); y <= std::min(y2, img.height() - 1); ++y)
        for (int x = std::max(0, x1); x <= std::min(x2, img.width() - 1); ++x)
            if (RGB_De_Color(img.pixelColor(x, y)) == color) ++n;
    return n;
}

// What `pinta` paints while the picture is also printed: the PDF page (white, of the given size),
// the page painter set and removed around it.
inline QImage Pagina_Pdf(const std::function<void()>& pinta, int ancho = 200, int alto = 200) {
    QImage pagina(ancho, alto, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    QPainter dc(&pagina);
    Pintores.Pdf_Activo = -1;
    Pintores.DC_Dibujo = &dc;
    Pintores.Pdf_Ancho_Pixeles = ancho;
    pinta();
    Pintores.DC_Dibujo = nullptr;
    Pintores.Pdf_Activo = 0;
    dc.end();
    return pagina;
}

} // namespace qlm::prueba
