/*
 * Shared helpers for the text commands, working on the drawing's text array, the shell's font list
 * and the stored default height. Texts occupy slots 1 to NTex, with slot 0 kept aside for a
 * preview. A style is a slot number in the dialogs and a font name elsewhere, and Fuente_Nombre
 * converts between the two. Heights are metres for callers but whole thousandths in the settings.
 */
#include "model/textos_comun.h"

#include "core/estado.h"
#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "model/textos_estado.h"
#include "platform/ajustes.h"
#include "platform/dialogo_propiedades.h"
#include "view/ajustes_shell.h"
#include "model/shell_estado.h"
#include "work/ventana.h"
#include "view/pintores.h"
#include "work/vista.h"

#include <cmath>

namespace qlm {

int Texto_Tipo_Valor(const Texto_Datos& t) {
    // The range is checked before the cast, since converting an infinite or too large double to
    // int is undefined.
    const double v = Val_Texto(t.Estilo);
    return std::isfinite(v) && std::abs(v) < 1e6 ? int(v) : 0;
}

bool Texto_Existe(int32_t n) { return n >= 1 && n <= W.NTex && n <= W.Texto_Datos.Limite_Superior(); }

QString Fuente_Nombre(int i) {
    const auto& f = Shell.Fuentes_Lista;
    if (i < 1 || i > Estilos_Numero || i > f.Limite_Superior()) return QString();
    return f[i];
}

void Estilos_Lista_Rellena(Dialogo_Propiedades& d, int campo, const QString& preseleccion) {
    int elegido = 0;
    for (int i = 1; i <= Estilos_Numero; ++i) {
        const QString nombre = Fuente_Nombre(i);
        // Empty slots get an item too, so item number and slot number stay equal, which
        // Estilo_Elegido depends on.
        d.Anade_Elemento(campo, QString::number(i) + u' ' + nombre);
        if (elegido == 0 && !nombre.isEmpty() && nombre == preseleccion) elegido = i;
    }
    if (elegido > 0) d.Selecciona(campo, elegido);
}

QString Estilo_Elegido(const QString& valor_campo) {
    const double v = Val_Punto(valor_campo);
    return Fuente_Nombre(std::isfinite(v) ? int(std::lround(v)) : 0);
}

void Texto_Pinta(int32_t i, int modo) {
    Dibuja_1_texto(Pic_Dibujo(), i, modo, 0);
    Ventana().Dibujo_Refresca();
}

void Texto_Fin_Linea(const Texto_Datos& t, double& x2, double& y2) {
    // The + 100 undoes the - 100 with which texto_dinamico turns an azimuth into Orientacion. Ten
    // characters of height 2 give a length of 14.
    Punto_Polar(t.X, t.Y, t.Orientacion + 100, 0.7 * t.Altura * double(t.Texto.size()), x2, y2);
}

int32_t Textos_Quita(const std::function<bool(const Texto_Datos&)>& quitar) {
    auto& tx = W.Texto_Datos;
    const int32_t n = std::min(W.NTex, tx.Limite_Superior());
    int32_t k = 0;
    // Closes up in place: k never passes i, so no text is overwritten before it has been read.
    // Removing text 2 of 4 moves 3 to 2 and 4 to 3, leaves NTex at 3 and returns 1.
    for (int32_t i = 1; i <= n; ++i) {
        if (quitar(std::as_const(tx)[i])) continue;
        ++k;
        if (k != i) tx[k] = std::as_const(tx)[i];
    }
    const int32_t quitados = std::max(0, n - k);
    W.NTex = k;
    tx.Redim_Preserve(k);
    return quitados;
}

double Altura_Por_Defecto(double minimo) {
    const double h = Preferencias.Altura_Textos_D / 1000.0;
    return h < minimo ? 2.0 : h;
}

void Altura_Textos_D_Lee() {
    const double v = Val_Texto(Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Preferencias"),
                                          QStringLiteral("Altura textos D"), 2000));
    Preferencias.Altura_Textos_D = std::isfinite(v) && std::abs(v) < 2e9 ? int32_t(std::lround(v)) : 2000;
}

void Altura_Textos_D_Guarda(double altura) {
    // Written as a negation so that NaN is refused as well as 0 and negative heights.
    if (!(altura > 0)) return;
    const double v = std::nearbyint(altura * 1000);
    Preferencias.Altura_Textos_D = v < 2e9 ? int32_t(v) : 2000000000;
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Preferencias"), QStringLiteral("Altura textos D"),
                  Preferencias.Altura_Textos_D);
}

} // namespace qlm
