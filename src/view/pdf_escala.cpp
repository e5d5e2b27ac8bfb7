#include "view/pdf_escala.h"

#include "core/error_vb.h"
#include "view/impresora.h"
#include "view/trabajo_impresion.h"
#include "platform/cede.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "view/extremos.h"
#include "view/gdi.h"
#include "work/pintores_estado.h"
#include "view/redibujo.h"
#include "work/vista.h"
#include "view/zoom.h"

#include <QPainter>
#include <cmath>

namespace qlm {

double Pdf_Escala_Tabla(double w, bool lote) {
    static const double tabla[] = {10, 20, 25, 30, 40, 50, 100, 150, 200, 250, 300, 400, 500, 1000, 1500, 2000,
                                   2500, 3000, 4000, 5000, 10000, 15000, 20000, 25000, 30000, 40000, 50000, 100000};
    for (double s : tabla) {
        if (lote && s > 3000) break;
        // A width on a boundary takes the smaller scale (5.94 m is 1/20 though 0.297 × 20 rounds below).
        if (s == 10 ? w < 2.97 * (1 - 1e-12) : w <= 0.297 * s * (1 + 1e-12)) return s;
    }
    return lote ? 5000 : 150000;
}

void PDF_Pantalla_Escala(int32_t, double& S, const QString&, const QString& modo) {
    QString paso;
    Guarda_Procedimiento([&] { return QStringLiteral("PDF_Pantalla_Escala ") + paso; }, [&] {
        auto& v = W.Vista_Estado;
        const auto& p = Pdf_Escala;
        const Picture& pic = Pic_Dibujo();
        const double sw = pic.Ancho(), sh = pic.Alto();
        paso = QStringLiteral("1");
        const double r = Pintores.Pdf_Ancho_Pixeles / sw;
        if (modo != QLatin1String("C")) {
            Pdf_Escala.Vista_Respaldo = v;
            if (modo != QLatin1String("P")) {
                paso = QStringLiteral("2");
                MaximosyMinimos(0);
            }
        }
        paso = QStringLiteral("3");
        S = Pdf_Escala_Tabla(sw * v.Escala, false);
        paso = QStringLiteral("4-") + modo;
        const double alto_pagina = Pintores.Pdf_Alto_Pixeles;
        if (modo == QLatin1String("C")) {
            v.Escala = std::fabs(v.XMax - v.XMin) * p.Bloque_Escala_Actual / sw / r;
            v.Alto_Pantalla = alto_pagina;
        } else if (modo == QLatin1String("P") || modo == QLatin1String("D")) {
            const Pagina_Vista_Datos g = Pagina_Vista(v, sw, sh, Pintores.Pdf_Ancho_Pixeles, alto_pagina, modo == QLatin1String("D"));
            v.X0 = g.X0;
            v.Y0 = g.Y0;
            v.Escala = g.Escala;
            v.Alto_Pantalla = alto_pagina;
            // The page wider than the picture's shape shows more than its width.
            S = Pdf_Escala_Tabla(Pintores.Pdf_Ancho_Pixeles * v.Escala, false);
        }
        paso = QStringLiteral("5");
        if (v.Escala < Escala_Minima) v.Escala = Escala_Minima;
    });
}

Pagina_Vista_Datos Pagina_Vista(const Vista_Estado& v, double sw, double sh, double ancho, double alto, bool pie) {
    const double k = v.K == 0 ? 1 : v.K;
    // The world the picture shows: from its left edge and its bottom row (read through the
    // transform, since a cursor zoom leaves Alto_Pantalla off the picture's height), over its
    // width and its height, which the vertical exaggeration shortens.
    const double izquierda = v.X0, abajo = v.Y0 + (v.Alto_Pantalla - sh) * v.Escala / k;
    const double w = sw * v.Escala, h = sh * v.Escala / k;
    // The page at the picture's width unless its shape is wider than the page's: then at its
    // height, so that the page holds all the picture shows.
    Pagina_Vista_Datos g;
    g.Escala = v.Escala * std::max(sw / ancho, sh / alto);
    const double pw = ancho * g.Escala, ph = alto * g.Escala / k;
    g.X0 = izquierda - (pw - w) / 2;
    // Centred, or (a drawing just fitted) nearer the page's foot.
    g.Y0 = abajo - (ph - h) / (pie ? 1 / 0.92 : 2);
    return g;
}

void Pdf_Escala_Calcula(int32_t indice, double& S, const QString& tipo) {
    Salta_Fallo([&] {
        auto& v = W.Vista_Estado;
        auto& p = Pdf_Escala;
        const double sw = Pic_Dibujo().Ancho();
        const float r = static_cast<float>(Pintores.Pdf_Ancho_Pixeles / sw);
        p.Vista_Respaldo = v;
        MaximosyMinimos(0);
        if (indice == 1) {
            bool primero = true;
            const int32_t n = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
            for (int32_t i = 1; i <= n; ++i) {
                const Dibujo& d = Doc.Dibujos[i];
                if (d.Tipo != tipo) continue;
                const auto& e = d.Visualizacion.Vista_Estado;
                if (primero) {
                    p.Pdf_Rango_XMin = e.XMin;
                    p.Pdf_Rango_XMax = e.XMax;
                    primero = false;
                } else {
                    p.Pdf_Rango_XMin = std::min(p.Pdf_Rango_XMin, e.XMin);
                    p.Pdf_Rango_XMax = std::max(p.Pdf_Rango_XMax, e.XMax);
                }
            }
        }
        S = Pdf_Escala_Tabla(std::fabs(p.Pdf_Rango_XMax - p.Pdf_Rango_XMin), true);
        const double pw = S * 297 / 1000, ph = S * 210 / 1000;
        v.X0 = v.XMin - std::fabs(pw - std::fabs(v.XMax - v.XMin)) / 2;
        v.Y0 = v.YMin + ph - ph / 3;
        v.Escala = pw / sw / r;
        if (v.Escala < Escala_Minima) v.Escala = Escala_Minima;
    });
}

void Pdf_Marco_Relleno(int32_t color) {
    Salta_Fallo([&] {
        QPainter* dc = Pintores.DC_Dibujo;
        if (!dc) return;
        // The whole page, whatever its paper.
        const double a = std::max(10500.0, Pintores.Pdf_Ancho_Pixeles + 500.0);
        const double b = std::max(10500.0, Pintores.Pdf_Alto_Pixeles + 500.0);
        const QPointF q[4] = {{-500, -500}, {a, -500}, {a, b}, {-500, b}};
        dc->save();
        dc->setPen(Qt::NoPen);
        dc->setBrush(Color_De_RGB(color));
        dc->drawPolygon(q, 4, Qt::WindingFill);
        dc->restore();
    });
}

void Pdf_Poligonos_Relleno(int32_t color) {
    const double ancho = Pintores.Pdf_Ancho_Pixeles, alto = Pintores.Pdf_Alto_Pixeles;
    auto banda = [&](double x1, double y1, double x2, double y2) {
        Salta_Fallo([&] {
            const QPointF q[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
            Relleno_GDI_Simple(q, 4, -color, 2);
        });
    };
    banda(0, 0, 7500, 150);
    banda(0, 5000, 7500, alto);
    banda(0, 0, 100, 5000);
    banda(ancho, 0, 7500, 5000);
}

bool Pdf_Vista_Escala(const QString& ruta) {
    // What the user asks for while the page is drawn waits for it.
    const Pedidos_Aplazados aplazados;
    Trabajo_Impresion trabajo;
    trabajo.Aparte(true);
    if (!trabajo.Abre(QStringLiteral("Quiloma"), Trabajo_Impresion::Orientacion::Apaisada, Impresora_Pdf(), ruta))
        return false;
    auto& p = Pintores;
    auto& e = Pdf_Escala;
    p.Pdf_Ancho_Pixeles = trabajo.Ancho();
    p.Pdf_Alto_Pixeles = trabajo.Alto();
    p.DC_Dibujo = &trabajo.Pintor();
    p.Pdf_Activo = -1;
    double S = 0;
    PDF_Pantalla_Escala(0, S, QString(), QStringLiteral("P"));
    const int32_t fondo = Pic_Dibujo().BackColor;
    Pdf_Marco_Relleno(fondo);
    Pdf_Poligonos_Relleno(fondo);
    Fuente_Crea_Arial();
    // The painters draw the page while the print flag is set; the screen picture is drawn over
    // and put back afterwards.
    const QImage pantalla = Pic_Dibujo().Imagen().copy();
    Dibuja(0, 0);
    Texto_GDI(QStringLiteral("Escala 1/") + QString::number(S, 'g', 15), 150, p.Pdf_Alto_Pixeles - 150, 0, 0);
    Fuentes_Elimina();
    p.Pdf_Activo = 0;
    p.DC_Dibujo = nullptr;
    p.Pdf_Ancho_Pixeles = 0;
    p.Pdf_Alto_Pixeles = 0;
    trabajo.Cierra();
    W.Vista_Estado = e.Vista_Respaldo;
    Pic_Dibujo().BitBlt(0, 0, pantalla.width(), pantalla.height(), pantalla, 0, 0);
    // Asked for while the page was drawn.
    if (Vista.Redibujo_Tras_Pagina == -1) Dibuja(0, 0);
    return true;
}

} // namespace qlm
