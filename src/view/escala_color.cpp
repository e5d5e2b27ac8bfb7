#include "view/escala_color.h"
#include "view/mdt_tocado.h"
#include "view/triangulos_indice.h"

#include "core/colores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "view/papel.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "work/ventana.h"
#include "view/colores_z.h"
#include "work/en3d_estado.h"
#include "view/gdi.h"
#include "view/impresora.h"
#include "view/pagina_escalas.h"
#include "work/pintores_estado.h"
#include "view/redibujo.h"
#include "work/vista.h"

namespace qlm {

namespace {

QString tipo_actual() {
    const int32_t d = Doc.Dibujo_Actual;
    return d >= 0 && d <= Doc.Dibujos.Limite_Superior() ? Doc.Dibujos[d].Tipo : QString();
}

bool coloreado() {
    const auto& t = W.Ver_Flags.Terreno;
    return t.Curvas_Ver != 0 && t.MDT_Coloreado != 0;
}

} // namespace

void Escala_Color() {
    Guarda_Procedimiento(QStringLiteral("Escala_Color"), [] {
        if (tipo_actual() != tipos::Planta || !coloreado() || !Hay_Triangulos(W)) return;
        IVentana& ven = Ventana();
        if (Vista.Escala_Color_Ver == -1) ven.Control_Visible(QStringLiteral("fraColor"), true);
        const bool pagina = Pintores.Pdf_Activo == -1;
        const int32_t n0 = Colores_Z.Colores_Z_Pasos;
        const double pasos_rotulo = n0 > 10 ? 6 : 4;
        double x0 = pagina ? 50 : 10;
        double y0 = pagina ? 50 : 25;
        const int32_t color = pagina ? 8421504 : 16777215;
        if (n0 == 0) Colores_Z_Tabla();
        const int32_t n = Colores_Z.Colores_Z_Pasos;
        const Picture& pic = Pic_Dibujo();
        double alto = 0.8 * pic.Alto();
        if (pagina) alto = double(float(alto));
        const auto& v = W.Vista_Estado;
        const double dz = (v.ZMax - v.ZMin) / (n + 1);
        // Its size against the one drawn on screen: a page may draw it smaller to find it paper
        // that nothing takes.
        double k = 1;
        bool tapa = false;
        if (pagina && Pagina_Escalas_Activa() && pic.Ancho() > 0 && pic.Alto() > 0) {
            const QPointF unidad(double(Pintores.Pdf_Ancho_Pixeles) / pic.Ancho(), double(Pintores.Pdf_Alto_Pixeles) / pic.Alto());
            const QRectF zona = Pagina_Escalas_Zona(unidad);
            // As long as the zone holds it, labels and all, so it never runs into a title block.
            if (dz != 0 && zona.height() > 28) alto = std::min(alto, zona.height() - 28);
            const auto a_mundo = [](const QRectF& r) {
                return QRectF(QPointF(Papel_a_Dibujo_X(r.left()), Papel_a_Dibujo_Y(r.bottom())),
                              QPointF(Papel_a_Dibujo_X(r.right()), Papel_a_Dibujo_Y(r.top())))
                    .normalized();
            };
            // Its boxes, ticks and labels (each label's line stands on a base 8 above its tick), the
            // left edge first, then the right; from the size drawn on screen down to labels in a
            // font of 1.8 mm.
            const double mm_unidad = unidad.x() * 25.4 / std::max(1, Impresora_Resolucion);
            std::vector<Pagina_Forma> formas;
            std::vector<double> tamanos;
            for (double t = 1; t == 1 || Unidad_Legible(t * mm_unidad); t *= 0.85) {
                const QRectF caja(QPointF(-5 * t, -24 * t), QPointF(Escala_Color_Ancho * t, ((dz == 0 ? 100 : alto) + 4) * t));
                formas.push_back({caja, unidad, {{50, 50}, {pic.Ancho() - Escala_Color_Ancho * t - 50, 50}}, a_mundo});
                tamanos.push_back(t);
            }
            const Pagina_Sitio s = Pagina_Leyenda_Sitio(formas);
            k = s.forma >= 0 ? tamanos[size_t(s.forma)] : tamanos.back();
            tapa = s.tapa;
            x0 = s.origen.x();
            y0 = s.origen.y();
            // No place at all within the zone: at its upper-left corner, the smallest.
            if (s.forma < 0 && !zona.isEmpty()) x0 = zona.left() + 5 * k, y0 = zona.top() + 24 * k;
        }
        const double h = alto * k / n;
        auto X = [&](double px) { return Papel_a_Dibujo_X(x0 + (px - x0) * k); };
        auto Y = [](double py) { return Papel_a_Dibujo_Y(py); };
        const double altura = Papel_a_Dibujo_Dist(10 * k);
        const QString arial = QStringLiteral("Arial");
        auto rotulo = [&](double py, const QString& t) {
            Texto_Temporal_Dibuja(t, X(x0 + 40), Y(py - 8 * k), altura, 0, arial, 16, color);
        };
        auto marca = [&](double py) { Eje_Dibuja_GDI(X(x0 + 2), Y(py), X(x0 + 35), Y(py), color, 0); };
        // Where the page leaves it no free paper it stands on paper of its own: on the drawing its
        // boxes and grey labels would sink into the bands of the same colours under them.
        if (tapa)
            Rectangulo_Relleno_Dibuja(X(x0 - 5), Y(y0 - 24 * k), X(x0 + Escala_Color_Ancho), Y(y0 + ((dz == 0 ? 100 : alto) + 4) * k),
                                      Color_Blanco, Color_Blanco);
        if (dz == 0) {
            const int32_t c = Color_de_Indice(n);
            Rectangulo_Relleno_Dibuja(X(x0 + 8), Y(y0), X(x0 + 28), Y(y0 + 100 * k), c, c);
            marca(y0);
            marca(y0 + 100 * k);
            rotulo(y0, Formato_Num(v.ZMax, 3));
            rotulo(y0 + 100 * k, Formato_Num(v.ZMin, 3));
            return;
        }
        for (int32_t i = 0; i < n; ++i) {
            const int32_t c = Color_de_Indice(n - i);
            Rectangulo_Relleno_Dibuja(X(x0 + 8), Y(y0 + (i + 1) * h), X(x0 + 28), Y(y0 + i * h), c, c);
        }
        const double s = n / pasos_rotulo;
        for (double j = 0; s > 0 && j <= n; j += s) {
            marca(y0 + j * h);
            QString t = Formato_Num(v.ZMax - j * dz, 1);
            if (j == 0) t = Formato_Num(v.ZMax, 2);
            if (j >= n) t = Formato_Num(v.ZMin, 2);
            rotulo(y0 + j * h, t);
        }
    });
}

void Escala_Color_Pon() {
    Guarda_Procedimiento(QStringLiteral("Escala_Color_Pon"), [] {
        if (!coloreado() || !Hay_Triangulos(W)) return;
        const auto& v = W.Vista_Estado;
        if (tipo_actual() != tipos::Planta || v.ZMax == v.ZMin) {
            Ventana().Icono_Pulsado(94, true);
            return;
        }
        Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Inicio"), QStringLiteral("Escal_Color"),
                      Vista.Escala_Color_Ver == -1 ? QStringLiteral("True") : QStringLiteral("False"));
    });
}

void Escala_Pon_iconos() {
    Guarda_Procedimiento(QStringLiteral("Escala_Pon_iconos"), [] {
        const auto& v = W.Vista_Estado;
        IVentana& ven = Ventana();
        if (tipo_actual() != tipos::Planta || v.ZMax == v.ZMin) {
            ven.Control_Visible(QStringLiteral("fraColor"), false);
            return;
        }
        for (int i : {87, 88, 90, 92, 93}) ven.Icono_Visible(i, W.NTri >= 0);
    });
}

void Color_medio_MDT(double x, double y) {
    int16_t fuera = 0;
    // In the 3D view the click lies on the turned picture: the height is that of the ground drawn
    // under it.
    if (En3D_Estado.Activa == -1) {
        const int32_t t = MDT_tocado_Vista(x, y);
        double px = 0, py = 0;
        if (t < 0 || !Tri_Vista_A_Plano(t, x, y, px, py)) fuera = -1;
        x = px, y = py;
    }
    const double z = fuera == -1 ? 0.0 : MDT_Cota_Punto(x, y, fuera);
    if (fuera == -1) {
        MsgBox(QStringLiteral("Has señalado fuera del MdT"), msg::Critico, QStringLiteral("Cota media del color"));
        return;
    }
    Doc.Dibujos[Doc.Dibujo_Actual].Perfil_Bloque.Valores[1] = z;
    W.Ver_Flags.Terreno.Curvas_Ver = 1;
    W.Ver_Flags.Terreno.MDT_Coloreado = 1;
    Dibuja(0, 0);
}

} // namespace qlm
