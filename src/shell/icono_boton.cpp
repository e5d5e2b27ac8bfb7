/*
 * Finds the picture of an icon key, lays the button out in twips, paints it in pixels and turns
 * mouse events into signals. Prop, Bloquea, DesBloquea and Enabled change type or state and end in
 * Tipo_Haz, which recomputes geo_ and the widget's size; paintEvent only reads geo_ and the state
 * flags, so a change to the type or caption needs Tipo_Haz before it shows properly. Enter, leave,
 * move and release all reach pasada, which keeps the highlight and reports the pointer, except
 * while pulsado_ marks a button held down.
 */
#include "shell/icono_boton.h"

#include "commands/etiquetas.h"
#include "work/fichero_estado.h"
#include "platform/ajustes.h"
#include "platform/fuentes.h"
#include "shell/barras_estado.h"
#include "shell/iconos_dibujados.h"

#include <QMouseEvent>
#include <QPainter>

namespace qlm {

namespace {
constexpr double Tw = 15.0;
// Rounds to the nearest pixel: 22 twips give 1, 23 give 2.
int px(double twips) { return int(std::lround(twips / Tw)); }
// Width and height never fall below one pixel, so a thin frame or line still paints.
QRect px(const QRect& r) { return QRect(px(r.x()), px(r.y()), std::max(px(r.width()), 1), std::max(px(r.height()), 1)); }

QFont fuente_leyenda() {
    QFont f = Fuente_Qt(QStringLiteral("Arial"));
    f.setPointSizeF(8);
    return f;
}
} // namespace

// Red sits in the lowest byte: 0x4080FF gives red 255, green 128, blue 64.
QColor Color_BGR(uint32_t bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

Iconos_Colores Iconos_Colores_Lee() {
    Iconos_Colores c;
    auto lee = [](const char* clave, uint32_t& valor) {
        bool ok = false;
        const qlonglong v =
            Ajuste_Lee(Grupo_Quiloma, QStringLiteral("Colores"), QString::fromUtf8(clave), qlonglong(valor)).toLongLong(&ok);
        // A number outside 0 to 0xFFFFFF is ignored too, and the default already in valor stays.
        if (ok && v >= 0 && v <= 0xFFFFFF) valor = uint32_t(v);
    };
    lee("Menu", c.Menu);
    lee("Texto", c.Texto);
    lee("Fondo", c.Fondo);
    lee("Señalado", c.Senalado);
    lee("Fijado", c.Fijado);
    lee("Bordes", c.Bordes);
    return c;
}

QImage Icono_Imagen_Fichero(const QString& clave, bool grande) {
    const QString gif = Carpeta_Programa() + QStringLiteral("/Gif/");
    const QString a = Fichero_Existe_Sin_Caso(gif + clave + QStringLiteral(".gif"));
    const QString b = Fichero_Existe_Sin_Caso(gif + clave + QStringLiteral("p.gif"));
    // The size asked for is tried first and the other one stands in for it. A file that exists but
    // cannot be decoded also falls through to the next.
    for (const QString& f : grande ? QStringList{a, b} : QStringList{b, a})
        if (!f.isEmpty()) {
            const QImage i(f);
            if (!i.isNull()) return i;
        }
    return QImage();
}

QImage Icono_Imagen(const QString& clave, bool grande) {
    const QString gif = Carpeta_Programa() + QStringLiteral("/Gif/");
    if (QImage f = Icono_Imagen_Fichero(clave, grande); !f.isNull()) return f;
    QImage propia = Icono_Dibujado(clave);
    if (!propia.isNull()) return propia;
    if (clave.size() == 4 && clave.endsWith(u'0')) return QImage();
    const QString r = Fichero_Existe_Sin_Caso(gif + (grande ? QStringLiteral("1000.gif") : QStringLiteral("1000p.gif")));
    if (!r.isEmpty()) {
        const QImage i(r);
        if (!i.isNull()) return i;
    }
    return Icono_Dibujado_Sustituto();
}

// Mouse tracking makes move events arrive with no button held, which the highlight depends on.
IcoN::IcoN(int indice, QWidget* padre) : QWidget(padre), colores_(Iconos_Colores_Lee()), indice_(indice) {
    setMouseTracking(true);
    setFont(fuente_leyenda());
    resize(px(Icono_Lado), px(Icono_Lado));
}

double IcoN::Mide(const QString& texto) const { return QFontMetricsF(font()).horizontalAdvance(texto) * Tw; }

// The type passed in may be only a request: 14 ends as 1, 20, 32 and 33 as 15, 21 as 16, 22 as 17
// and 50 as 0, so Tipo can differ from tip afterwards. With the key "0" the switch is skipped, and
// both the type given and the earlier picture stay.
void IcoN::Prop(int16_t tip, const QString& info, const QString& tex, bool, const QImage& img, const QString&) {
    Tipo = tip;
    leyenda_ = tex;
    Infomacion = info;
    if (info != u"0") {
        auto grande = [&] { return Icono_Imagen(info, true); };
        auto pequena = [&] { return Icono_Imagen(info, false); };
        switch (tip) {
        case 0: case 1: case 2: case 3: case 4: case 9: {
            const QImage s = pequena();
            // Icono_Imagen can return null, as for a four-character key ending in "0" with no
            // picture, and then the caller's img is used.
            imagen_ = s.isNull() ? img : s;
            break;
        }
        case 14: imagen_ = pequena(); Tipo = 1; break;
        case 15: imagen_ = grande(); break;
        case 16: case 71: imagen_ = pequena(); break;
        case 20: case 32: case 33: imagen_ = grande(); Tipo = 15; break;
        case 21: {
            const QImage s = pequena();
            imagen_ = s.isNull() ? img : s;
            Tipo = 16;
            break;
        }
        case 22: imagen_ = grande(); Tipo = 17; break;
        case 50: {
            const QImage s = pequena();
            imagen_ = s.isNull() ? img : s;
            Tipo = 0;
            break;
        }
        default: imagen_ = QImage(); break;
        }
    }
    // Ends a colour swatch set by Color; nothing else clears this flag, and while it is set no
    // picture is painted.
    muestra_ = false;
    Tipo_Haz();
}

// The type in force is not remembered, so whoever unlocks must hand it back to DesBloquea.
void IcoN::Bloquea() {
    Tipo = 9;
    Tipo_Haz();
}

void IcoN::DesBloquea(int16_t tip) {
    Tipo = tip;
    Tipo_Haz();
}

void IcoN::Color(uint32_t bgr) {
    muestra_ = true;
    muestra_color_ = bgr;
    imagen_ = QImage();
    update();
}

// Gathers the state into Icono_Datos, lets Tipo_Haz_Calcula fill geo_ with Mide as its ruler, and
// sizes the widget from the result. The caption is read back from d, so leyenda_ holds what the
// calculation left there.
void IcoN::Tipo_Haz() {
    Icono_Datos d;
    d.Tipo = Tipo;
    d.Leyenda = leyenda_;
    d.Infomacion = Infomacion;
    d.AnchoB = AnchoB;
    d.Enablado = Enablado;
    d.Flecha = flecha_ == 1;
    // The window's width is turned into twips like the other measures: 800 pixels become 12000.
    d.Ancho_Ventana = window() ? window()->width() * Tw : 0;
    Tipo_Haz_Calcula(geo_, d, Barras.Grupos_Barra_H, [this](const QString& t) { return Mide(t); });
    leyenda_ = d.Leyenda;
    int ancho = geo_.Ancho;
    // Leaves at least 170 twips, about 11 pixels, beyond the icon's side for the arrow. Types 16
    // and 71 keep their computed width.
    if (flecha_ != 0 && Tipo != 16 && Tipo != 71) ancho = std::max(ancho, Icono_Lado + 170);
    tamano_ = QSize(px(ancho), px(geo_.Alto));
    resize(tamano_);
    updateGeometry();
    setCursor(Icono_Sin_Entrada(Tipo) ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

QSize IcoN::sizeHint() const { return tamano_.isValid() ? tamano_ : size(); }

void IcoN::Fija(int16_t si) {
    // Only the inactive states show the hatch: any other state takes it away again.
    const bool sombreado = si == 10 || si == 11;
    // The marks are brought into line after every command: a mark that stays as it was costs no
    // repaint of the button.
    if (fijo_ == si && sombreado_ == sombreado) return;
    fijo_ = si;
    sombreado_ = sombreado;
    update();
}

// Type 3 clears the menu background before fondo is looked at, so grosor(3, 1) ends with it on.
// Types 1 and 2 widen the button and keep its height.
void IcoN::grosor(int16_t tipo, int32_t fondo) {
    if (tipo == 1 || tipo == 2) {
        flecha_ = tipo;
        tamano_ = QSize(px(Icono_Lado + 170), height());
        resize(tamano_);
        updateGeometry();
    } else if (tipo == 3) {
        fondo_menu_ = false;
    } else if (tipo == 0) {
        flecha_ = 0;
    }
    if (fondo == 1) fondo_menu_ = true;
    update();
}

void IcoN::senalaSi() {
    senalado_ = true;
    update();
}

void IcoN::senalaNo() {
    senalado_ = false;
    update();
}

void IcoN::ImagHaz(const QImage& img) {
    imagen_ = img;
    update();
}

void IcoN::Enabled(bool enable) {
    Enablado = enable;
    // Once switched off, pasada returns at once and no leave event would clear the highlight, so
    // it is cleared here.
    if (enable) {
        senalado_ = false;
        encima_ = false;
    }
    Tipo_Haz();
}

void IcoN::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const Iconos_Colores& c = colores_;
    QColor fondo = Color_BGR(c.Fondo);
    // Each later test overrides the earlier ones: scheme background, menu background, locked type
    // 9, and last the colour swatch.
    if (fondo_menu_ || fijo_ == 13) fondo = Color_BGR(c.Menu);
    if (Tipo == 9) fondo = palette().color(QPalette::Button);
    if (muestra_) fondo = Color_BGR(muestra_color_);
    p.fillRect(rect(), fondo);
    const QRect marco = px(geo_.Marco);
    // Painted before the highlight, so the pointer's colour covers the fixed one while the button
    // is lit.
    if (fijo_ == 1 && !geo_.Marco_Solido && !muestra_) p.fillRect(marco, Color_BGR(c.Fijado));
    if (geo_.Marco_Visible) {
        if (geo_.Marco_Solido) {
            p.fillRect(marco, Color_BGR(c.Senalado).darker(150));
        } else {
            // Type 2 lights up by its border alone, as its frame is filled with the plain
            // background.
            if (senalado_) p.fillRect(marco, Tipo == 2 ? fondo : Color_BGR(c.Senalado));
            if (senalado_ || fijo_ == 1) {
                p.setPen(QPen(Color_BGR(c.Bordes), 1));
                p.setBrush(Qt::NoBrush);
                // A one-pixel pen draws on the right and bottom edges of the rectangle given, one
                // pixel beyond its size, so it is shrunk by one to stay inside the frame.
                p.drawRoundedRect(marco.adjusted(0, 0, -1, -1), 3, 3);
            }
        }
    }
    if (geo_.Imagen_Visible && !imagen_.isNull() && !muestra_) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(px(geo_.Imagen), imagen_);
    }
    if (geo_.Leyenda_Visible) {
        const QRect r = px(geo_.Leyenda);
        if (Tipo == 8) p.fillRect(r, Color_BGR(c.Menu));
        p.setPen(Color_BGR(c.Texto));
        int banderas = geo_.Alineacion == 2 ? Qt::AlignHCenter : geo_.Alineacion == 1 ? Qt::AlignRight : Qt::AlignLeft;
        if (geo_.Leyenda_Varias_Lineas) {
            // Broken at blanks only: a word is never split, and one a little wider than the
            // caption's box spills into the button's margin rather than losing its end.
            const QStringList lineas = Icono_Leyenda_Lineas(geo_.Leyenda_Texto, geo_.Leyenda.width(),
                                                            [this](const QString& t) { return Mide(t); });
            p.drawText(r, banderas | Qt::AlignTop | Qt::TextDontClip, lineas.join(u'\n'));
        } else if (geo_.Leyenda_Texto.contains(u'\n')) {
            // Two lines share the button's height, each as high as half of it at most, and read
            // from the same left edge.
            const QStringList lineas = geo_.Leyenda_Texto.split(u'\n');
            const QFontMetrics fm(font());
            // With a height of 24 and a line spacing of 14, two lines get 12 pixels each and start
            // at 0; with a spacing of 10 they keep 10 and start at 2, centred.
            const int paso = std::min(fm.lineSpacing(), height() / int(lineas.size()));
            const int arriba = (height() - paso * int(lineas.size())) / 2;
            for (qsizetype i = 0; i < lineas.size(); ++i) {
                const QRect caja(r.left(), arriba + paso * int(i), width() - r.left(), paso);
                p.drawText(caja, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, lineas[i]);
            }
        } else {
            // A caption of its natural width (type 16) reads from the same left edge as one on
            // two lines, right of the picture.
            const int ancho = Tipo == 16 ? r.width() + 2 : width() - r.left();
            // Two pixels more above and below give the letters room beyond the computed height.
            const QRect caja(r.left(), r.top() - 2, ancho, r.height() + 4);
            p.drawText(caja, banderas | Qt::AlignVCenter | (Tipo == 16 ? Qt::TextDontClip : 0), geo_.Leyenda_Texto);
        }
    }
    if (flecha_ != 0) {
        // The arrow markers: a small black triangle right of the picture.
        const int x = px(geo_.Imagen.right() + (flecha_ == 1 ? 90 : 60)), y = px(60);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.setRenderHint(QPainter::Antialiasing);
        // Marker 1 points right and marker 2 points down.
        const QPolygonF t = flecha_ == 1 ? QPolygonF({QPointF(x, y + 2), QPointF(x + 5, y + 6), QPointF(x, y + 10)})
                                         : QPolygonF({QPointF(x, y + 4), QPointF(x + 8, y + 4), QPointF(x + 4, y + 9)});
        p.drawPolygon(t);
    }
    if (sombreado_) {
        // Inactive: the frame's box hatched over the picture.
        p.setRenderHint(QPainter::Antialiasing, false);
        // Exclusive-or flips the top bit of each channel under the hatch, so it shows on light and
        // dark alike: 0xBF turns into 0x3F.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(marco, QBrush(QColor(0x80, 0x80, 0x80), Qt::BDiagPattern));
    }
}

// Dentro is emitted on every call with the pointer inside, so also on each move, while the
// highlight is set only on the first. Types without input and switched-off buttons report nothing.
void IcoN::pasada(bool dentro) {
    if (Icono_Sin_Entrada(Tipo) || Enablado) return;
    if (!dentro) {
        senalaNo();
        encima_ = false;
        emit Fuera(indice_);
        return;
    }
    if (!encima_) {
        senalaSi();
        encima_ = true;
    }
    emit Dentro(indice_);
}

void IcoN::enterEvent(QEnterEvent*) {
    // While a button is held, crossings are ignored; the release works out afresh whether the
    // pointer is inside.
    if (!pulsado_) pasada(true);
}

void IcoN::leaveEvent(QEvent*) {
    if (!pulsado_) pasada(false);
}

void IcoN::mouseMoveEvent(QMouseEvent* e) {
    if (pulsado_) return;
    const QPoint q = e->position().toPoint();
    pasada(q.x() >= 0 && q.y() >= 0 && q.x() <= width() && q.y() <= height());
}

void IcoN::mousePressEvent(QMouseEvent* e) {
    if (Icono_Sin_Entrada(Tipo)) return;
    senalado_ = false;
    update();
    const int boton = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4;
    // The shift by 25 brings Qt's Shift, Control and Alt flags down to 1, 2 and 4, so Shift with
    // Control gives 3. The signal goes out before pulsado_ is set, so its handlers run with the
    // button not yet marked as held.
    emit Raton_Baja(indice_, boton, int(e->modifiers() >> 25), e->position().x() * Tw, e->position().y() * Tw);
    pulsado_ = true;
    // Forgetting that the pointer is inside lets pasada light the frame again on release.
    encima_ = false;
}

void IcoN::mouseReleaseEvent(QMouseEvent* e) {
    if (Icono_Sin_Entrada(Tipo) || !pulsado_) return;
    // Cleared before any signal, so a handler that opens a window or starts a command does not
    // leave the button marked as held.
    pulsado_ = false;
    const QPoint q = e->position().toPoint();
    pasada(q.x() >= 0 && q.y() >= 0 && q.x() <= width() && q.y() <= height());
    // A copy, because a handler may call Prop and rewrite Infomacion while the signal still refers
    // to the key.
    const QString clave = Infomacion;
    if (e->button() == Qt::LeftButton)
        emit Tocado(indice_, clave);
    else
        emit TocadoB2(indice_, clave);
}

} // namespace qlm
