/*
 * Carries the view bar's label and slider values into the drawing state and repaints. The handlers
 * keep the control's value in Barra_Vista and pass it on: label height and pixel size to
 * W.Ver_Flags, the vertical ratio to W.Vista_Estado.K. The redraw follows, so that it paints with
 * the new values, and some paths skip or reduce it.
 */
#include "view/rotulos.h"

#include "work/empaquetado.h"
#include "core/numeros_texto.h"
#include "work/ventana.h"
#include "view/redibujo.h"
#include "view/pinta_enlaces.h"
#include "view/redibujo_ligero.h"
#include "view/zoom.h"

#include <cmath>

namespace qlm {

namespace {

QString tipo_rotulado() {
    const int32_t d = Doc.Dibujo_Actual;
    return d >= 0 && d <= Doc.Dibujos.Limite_Superior() ? Doc.Dibujos[d].Tipo : QString();
}

// Keeps the height in whole thousandths, so 0.2 becomes 200; a result that is not finite or
// reaches 2e9 gives 0, since it might not fit an int32_t.
void altura_de(const QString& texto) {
    const double a = std::floor(Val_Punto(texto) * 1000);
    W.Ver_Flags.Rotulo_Metros() = std::isfinite(a) && std::fabs(a) < 2e9 ? int32_t(a) : 0;
}

} // namespace

// Presets are matched exactly and the ends hold: 100 stepped up stays 100.
double Rotulo_Altura_Paso(double valor, bool mas) {
    const int n = int(std::size(Rotulos_Alturas));
    for (int i = 0; i < n; ++i) {
        if (Rotulos_Alturas[i] != valor) continue;
        if (mas) return Rotulos_Alturas[std::min(i + 1, n - 1)];
        return Rotulos_Alturas[std::max(i - 1, 0)];
    }
    return valor;
}

void cmbEscala_Click(const QString& texto) {
    Barra_Vista.cmbEscala = texto;
    altura_de(texto);
    Dibuja(0, 0);
    Ventana().Dibujo_Foco();
}

// Unlike a click, a change on a Planta drawing stores the height without redrawing.
void cmbEscala_Change(const QString& texto) {
    Barra_Vista.cmbEscala = texto;
    altura_de(texto);
    if (tipo_rotulado() != tipos::Planta) Dibuja(0, 0);
}

void Escala_Paso(const QString& codigo) {
    auto& f = W.Ver_Flags;
    if (f.Puntos_Ver() == 0) return;
    const bool mas = codigo == QLatin1String("+");
    if (f.Rotulo_Unidad() == 1) {
        const double v = Rotulo_Altura_Paso(Val_Punto(Barra_Vista.cmbEscala), mas);
        f.Rotulo_Metros() = int32_t(std::floor(v * 1000));
        Barra_Vista.cmbEscala = QString::number(v, 'g', 15);
        Ventana().Control_Texto(QStringLiteral("cmbEscala"), Barra_Vista.cmbEscala);
    } else {
        auto& b = Barra_Vista;
        // With the default limits, 20 stepped up gives 21 and is clamped back to 20.
        int32_t p = f.Rotulo_Pixeles() + (mas ? 1 : -1);
        p = std::clamp(p, b.Slider1_Min, b.Slider1_Max);
        f.Rotulo_Pixeles() = p;
        b.Slider1 = p;
    }
    Dibuja(0, 0);
}

void Slider1_MouseUp(int32_t valor) {
    auto& f = W.Ver_Flags;
    Barra_Vista.Slider1 = valor;
    if (valor != f.Rotulo_Pixeles()) {
        // Shrinking takes the full Dibuja, as does any change while the Rotulos flag is set; only
        // growth without it makes do with Dibuja_Puntos.
        const bool encoge = valor < f.Rotulo_Pixeles();
        f.Rotulo_Pixeles() = valor;
        if (encoge || pinta::Rotulos_Ver().Rotulos)
            Dibuja(0, 0);
        else
            Dibuja_Puntos(0);
    }
    Ventana().Dibujo_Foco();
}

void Slider2_Change(double valor) {
    Barra_Vista.Slider2 = valor;
    const QString tipo = tipo_rotulado();
    // Other drawing types keep the slider's value but leave K and the picture alone.
    if (tipo != tipos::Perfil && tipo != tipos::Longitudinal) return;
    if (tipo == tipos::Longitudinal) W.Vista_Estado.K = valor;
    if (tipo == tipos::Perfil) {
        // Every profile drawing of the work takes the new ratio, each one fitted again.
        Quiloma_Haz();
        const int32_t previo = Doc.Dibujo_Actual;
        Ventana().Estado_Texto_Pon(QStringLiteral("Modificando escala vertical perfiles"));
        {
            Bandera_Activa lote(Sesion.Lote_Dibujos);
            Bandera_Activa ocupado(Sesion.Orden_Ocupado);
            const int32_t n = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
            for (int32_t i = 1; i <= n; ++i) {
                if (Doc.Dibujos[i].Tipo != tipos::Perfil) continue;
                // Quiloma_Lee1 and Quiloma_Haz work on the current drawing, so the index moves
                // first; K is set between them, and previo is made current again after the loop.
                Doc.Dibujo_Actual = i;
                int16_t q = -1;
                Quiloma_Lee1(q);
                W.Vista_Estado.K = valor;
                Zoom_dibuja(2, 0);
                Quiloma_Haz();
            }
            Doc.Dibujo_Actual = previo;
            int16_t q = -1;
            Quiloma_Lee1(q);
            W.Vista_Estado.K = valor;
        }
        Ventana().Control_Texto(QStringLiteral("Combo1"), QStringLiteral("EV: x") + QString::number(valor, 'g', 15));
        Ventana().Estado_Texto_Pon(QString());
    }
    Zoom_dibuja(2, 0);
    Dibuja(0, 0);
}

void SliderFoto_Change() { Dibuja(0, 0); }

} // namespace qlm
