/*
 * Stores a window's state and position as text settings and takes them back. The public readers
 * differ only in the Lectura they pass to lee_posicion, which asks estado whether a position
 * should be read and converts every number before moving the window, so a bad value leads to the
 * fallback corner and never to a half-placed window. Saving writes the state first and, for states
 * 1 and 2, nothing more.
 */
#include "platform/posicion.h"

#include "platform/ajustes.h"

#include <QSize>
#include <cmath>
#include <optional>

namespace qlm {

namespace {

// A stored whole number: no number, or one beyond 32 bits, is a failure.
std::optional<int> entero(const QString& t) {
    bool ok = false;
    const double v = QString(t).replace(u',', u'.').trimmed().toDouble(&ok);
    // The range is checked before the conversion to int, which could not hold a larger value.
    // "100,6" gives 101.
    if (!ok || !std::isfinite(v) || std::fabs(v) > 2147483647.0) return std::nullopt;
    return int(std::lround(v));
}

std::optional<int> lee(const QString& g, const QString& s, const char* clave, int defecto) {
    return entero(Ajuste_Lee(g, s, QString::fromLatin1(clave), defecto));
}

// 30000 and -150 both become 100, while -50 stays, so a window slightly past the edge keeps its
// place.
int fuera_de_pantalla(int v) { return (std::abs(v) > 25000 || v < -100) ? 100 : v; }

// Reads "Estado": true when the caller should go on reading the position.
bool estado(Forma_Ventana& f, const QString& g, const QString& s, bool& fallo) {
    const auto e = lee(g, s, "Estado", 0);
    if (!e) {
        fallo = true;
        return false;
    }
    // A maximised window is not a failure: false with `fallo` unset makes the caller leave top and
    // left alone.
    if (*e == 2) f.Maximiza();
    return *e == 0;
}

void guarda(const Forma_Ventana& f, const QString& g, const QString& s, bool completa) {
    const int e = f.Estado();
    if (e == 1 || e == 2) {
        Ajuste_Guarda(g, s, QStringLiteral("Estado"), QString::number(e));
        return;
    }
    Ajuste_Guarda(g, s, QStringLiteral("Estado"), QStringLiteral("0"));
    Ajuste_Guarda(g, s, QStringLiteral("Top"), QString::number(f.Top()));
    Ajuste_Guarda(g, s, QStringLiteral("Left"), QString::number(f.Left()));
    if (!completa) return;
    Ajuste_Guarda(g, s, QStringLiteral("Width"), QString::number(f.Width()));
    Ajuste_Guarda(g, s, QStringLiteral("Height"), QString::number(f.Height()));
}

} // namespace

namespace {

// How one of the readers takes a placement back: the defaults of top and left, of the size (none:
// top and left only), whether the off-screen guard applies, and where a failed read puts the window.
struct Lectura {
    int top0, left0;
    std::optional<QSize> tamano0;
    bool guarda_pantalla;
    int respaldo;
};

void lee_posicion(Forma_Ventana& f, const QString& g, const QString& s, const Lectura& l) {
    bool fallo = false;
    if (estado(f, g, s, fallo)) {
        const auto top = lee(g, s, "Top", l.top0), left = lee(g, s, "Left", l.left0);
        std::optional<int> width, height;
        // Sizes are read only when wanted, so a bad stored size cannot fail a reader that ignores
        // it.
        if (l.tamano0) width = lee(g, s, "Width", l.tamano0->width()), height = lee(g, s, "Height", l.tamano0->height());
        if (top && left && (!l.tamano0 || (width && height))) {
            f.Pon_Top(l.guarda_pantalla ? fuera_de_pantalla(*top) : *top);
            f.Pon_Left(l.guarda_pantalla ? fuera_de_pantalla(*left) : *left);
            if (l.tamano0) {
                f.Pon_Width(*width);
                f.Pon_Height(*height);
            }
            return;
        }
        fallo = true;
    }
    if (fallo) {
        f.Pon_Top(l.respaldo);
        f.Pon_Left(l.respaldo);
    }
}

} // namespace

void Form_Posicion_Lee(Forma_Ventana& f, const QString& g, const QString& s, int top0, int left0, int width0,
                       int height0) {
    lee_posicion(f, g, s, {top0, left0, QSize(width0, height0), false, 1000});
}

void Form_Posicion_Lee_Principal(Forma_Ventana& f, const QString& g, const QString& s) {
    // The window's present size is the default, so missing size settings leave it unchanged.
    lee_posicion(f, g, s, {100, 100, QSize(f.Width(), f.Height()), true, 1000});
}

void Form_Posicion_Lee_Corta(Forma_Ventana& f, const QString& g, const QString& s) {
    lee_posicion(f, g, s, {100, 100, std::nullopt, true, 100});
}

void Form_Posicion_Guarda(const Forma_Ventana& f, const QString& g, const QString& s) { guarda(f, g, s, true); }
void Form_Posicion_Guarda_Corta(const Forma_Ventana& f, const QString& g, const QString& s) { guarda(f, g, s, false); }

} // namespace qlm
