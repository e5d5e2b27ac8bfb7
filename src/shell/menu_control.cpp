/*
 * Lays out, paints and serves a row of menu tabs, numbered from 1, with 0 for none. The menu's
 * data is read by Lee_Fichero and handed over by Pasa_Datos, which starts the row afresh. No
 * rectangles are kept: painting, hit tests and positions each ask fila, which places the widths
 * from anchos starting at the tab in desde_. Changes of name, width or mark go through muestra,
 * which scrolls a tab into view and ends in recoloca. Clicks, keys and the wheel change no mark
 * here but are sent out as signals.
 */
#include "shell/menu_control.h"

#include "commands/etiquetas.h"
#include "commands/teclado.h"
#include "shell/area_dibujo.h"
#include "shell/disposicion.h"
#include "shell/menu_fichero.h"

#include <QFileInfo>
#include <algorithm>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWheelEvent>

namespace qlm {

namespace {

constexpr int Margen_Pestana = 7; // pixels each side of a caption
constexpr int Margen_Minimo = 3;  // when the tabs close up to fit
constexpr int Ancho_Flecha = 13;  // the drop arrow of the marked tab
constexpr int Ancho_Desplaza = 16; // each of the buttons that scroll the row

// A command's picture, when its own file exists (the fallback picture is no picture of it).
QImage imagen_de(const QString& codigo) {
    if (codigo.isEmpty()) return QImage();
    const QString r = Comando_Gif(codigo, -1);
    if (r.endsWith(QStringLiteral("/1000.gif"), Qt::CaseInsensitive) || !QFileInfo(r).isFile()) return QImage();
    return QImage(r);
}

} // namespace

Menu01::Menu01(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("Menu011"));
    // Without tracking, moves would arrive only with a button held down, and no tab would light up
    // under the pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    // Both scroll buttons differ only in arrow, tip and step. They start hidden; recoloca shows
    // them when the row does not fit.
    auto boton = [this](const char* nombre, Qt::ArrowType flecha, const char* ayuda, int paso) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setArrowType(flecha);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(QString::fromUtf8(ayuda));
        b->hide();
        connect(b, &QToolButton::clicked, this, [this, paso] {
            // Only the lower end is held here; fila limits the upper one when recoloca asks it.
            desde_ = std::max(1, fila().primera + paso);
            recoloca();
        });
        return b;
    };
    atras_ = boton("Menu011_Atras", Qt::LeftArrow, "Pestañas anteriores", -1);
    adelante_ = boton("Menu011_Adelante", Qt::RightArrow, "Pestañas siguientes", 1);
}

// Reads into a local and moves it to leido_ only on success, so a failed read keeps the earlier
// menu. The warnings in avisos_ are those of the latest attempt, failed or not.
bool Menu01::Lee_Fichero(const QString& ruta) {
    avisos_.clear();
    Menu_Datos m;
    if (!Menu_Fichero_Lee(ruta, m, &avisos_)) return false;
    for (Menu_Titulo& t : m.Menu)
        for (Menu_Opcion& o : t.Opcion) {
            o.Icono = imagen_de(o.Codigo);
            for (Menu_Subopcion& s : o.Sub) s.Icono = imagen_de(s.Codigo);
        }
    leido_ = std::move(m);
    return true;
}

// The caller gets a copy of what was read. Each title gets an empty name here, to be filled
// through Pon_Titulo, and the marks are cleared because their numbers belonged to the former row.
void Menu01::Pasa_Datos(Menu_Datos& menu) {
    menu = leido_;
    titulos_ = QStringList();
    for (int i = 0; i < menu.NMenu(); ++i) titulos_ << QString();
    marcada_ = pulsada_ = resaltada_ = 0;
    desde_ = 1;
    updateGeometry();
    recoloca();
}

void Menu01::Pon_Titulo(int pestana, const QString& titulo) {
    if (pestana < 1 || pestana > Pestanas()) return;
    titulos_[pestana - 1] = titulo;
    // A new name moves the tabs after it and can change every margin, so the row is laid out again
    // with the marked tab kept in view.
    updateGeometry();
    muestra(marcada_);
}

QString Menu01::Titulo(int pestana) const {
    return pestana >= 1 && pestana <= Pestanas() ? titulos_[pestana - 1] : QString();
}

std::vector<int> Menu01::anchos() const {
    // Each name measured once: a paint (the progress bar repaints the window during a long
    // command) lays out every tab. The marked tab's name is bold and it carries the drop arrow.
    const QFontMetrics fm = fontMetrics();
    QFont negrita = font();
    negrita.setBold(true);
    const QFontMetrics fb(negrita);
    std::vector<int> a(static_cast<size_t>(Pestanas()));
    int textos = 0;
    for (int i = 0; i < Pestanas(); ++i)
        textos += a[size_t(i)] = i + 1 == marcada_ ? fb.horizontalAdvance(titulos_[i]) + Ancho_Flecha
                                                   : fm.horizontalAdvance(titulos_[i]);
    int margen = Margen_Pestana;
    // Margins shrink before the row starts to scroll. With 300 pixels free, 4 tabs and 260 of
    // text, (300 - 4 - 260) / 8 gives 4 a side and a row of 294, which fits; with 280 of text the
    // result, 2, is raised to 3 and the row of 306 scrolls.
    if (libre_ > 0 && Pestanas() > 0) margen = std::clamp((libre_ - 4 - textos) / (2 * Pestanas()), Margen_Minimo, Margen_Pestana);
    for (int& w : a) w += 2 * margen;
    return a;
}

// Works out the row without changing the widget. A tab that is scrolled out keeps an empty
// rectangle, which is how the painting and the hit test know to pass over it.
Menu01::Fila Menu01::fila() const {
    const std::vector<int> a = anchos();
    const int n = int(a.size());
    Fila f;
    f.r.assign(a.size(), QRect());
    const int limite = libre_ > 0 ? libre_ : width();
    int total = 2;
    for (const int w : a) total += w;
    int fin = limite;
    if (total > limite && n > 1) {
        // The scroll buttons take the end of the free width; the row starts at the first tab
        // asked for, but never so far on that room is left empty after the last one.
        f.desplaza = true;
        fin = limite - 2 * Ancho_Desplaza - 2;
        // Counts back from the last tab for as long as the tabs fit. Five tabs of 100 in a limit
        // of 350 leave fin at 316: tabs 5, 4 and 3 end at 302 and tab 2 would not fit, so 3 is the
        // furthest first tab and a desde_ of 5 becomes 3.
        int ultima_primera = n;
        for (int i = n, w = 2 + a[size_t(n - 1)]; i > 1 && w + a[size_t(i - 2)] <= fin; --i) {
            w += a[size_t(i - 2)];
            ultima_primera = i - 1;
        }
        f.primera = std::clamp(desde_, 1, ultima_primera);
    }
    int x = 2;
    for (int i = f.primera; i <= n; ++i) {
        // While scrolling, tabs are shown whole or not at all, except the first, which is placed
        // even if it is wider than the room, so the row is never blank.
        if (f.desplaza && x + a[size_t(i - 1)] > fin && i > f.primera) break;
        f.r[size_t(i - 1)] = QRect(x, 1, a[size_t(i - 1)], height() - 1);
        f.ultima = i;
        x += a[size_t(i - 1)];
    }
    return f;
}

QRect Menu01::rect_de(const Fila& f, int pestana) const {
    if (pestana < 1 || pestana > int(f.r.size())) return QRect();
    return f.r[size_t(pestana - 1)];
}

// Scrolls no further than needed. A tab to the left becomes the first one; for one to the right
// the row advances a tab at a time and is measured again, since widths differ. The count k ends
// the loop even if the row can advance no more. A number out of range scrolls nothing but still
// refreshes the row.
void Menu01::muestra(int pestana) {
    Fila f = fila();
    if (f.desplaza && pestana >= 1 && pestana <= Pestanas()) {
        if (pestana < f.primera) desde_ = pestana;
        else
            for (int k = 0; pestana > f.ultima && k < Pestanas(); ++k) {
                desde_ = f.primera + 1;
                f = fila();
            }
    }
    recoloca();
}

void Menu01::recoloca() {
    const Fila f = fila();
    // Takes back the first tab that fila allowed, so the next step of a scroll button counts from
    // what is on view.
    desde_ = f.primera;
    if (f.desplaza) {
        const int limite = libre_ > 0 ? libre_ : width();
        const int alto = std::max(8, height() - 2);
        // With a limit of 350 the buttons start at 317 and 333, just past the 316 where the tabs
        // must end.
        atras_->setGeometry(limite - 2 * Ancho_Desplaza - 1, 1, Ancho_Desplaza, alto);
        adelante_->setGeometry(limite - Ancho_Desplaza - 1, 1, Ancho_Desplaza, alto);
        atras_->setEnabled(f.primera > 1);
        adelante_->setEnabled(f.ultima < Pestanas());
    }
    atras_->setVisible(f.desplaza);
    adelante_->setVisible(f.desplaza);
    update();
}

void Menu01::resizeEvent(QResizeEvent*) { muestra(marcada_); }

// Zero or less means that the whole width of the widget is available, with the margins at their
// full size.
void Menu01::Ancho_Libre(int pixeles) {
    if (pixeles == libre_) return;
    libre_ = pixeles;
    muestra(marcada_);
}

QRect Menu01::Pestana_Rect(int pestana) const { return rect_de(fila(), pestana); }

// The area that answers as the arrow, wider than the drawn arrow by the smallest margin: a tab at
// 100, 80 wide, has it from 163 to 178. It is empty when no tab is marked or the marked one is
// scrolled out.
QRect Menu01::Flecha_Rect() const {
    const QRect r = Pestana_Rect(marcada_);
    return r.isEmpty() ? QRect() : QRect(r.right() - Ancho_Flecha - Margen_Minimo, r.top(), Ancho_Flecha + Margen_Minimo, r.height());
}

QWidget* Menu01::Atras() const { return atras_; }
QWidget* Menu01::Adelante() const { return adelante_; }

// In twips; a tab that is not on view gives 0.
int Menu01::Pestana_X(int pestana) const { return int(Pestana_Rect(pestana).left() * Twips_Por_Pixel); }

int Menu01::Pestana_En(const QPoint& p) const {
    const Fila f = fila();
    for (int i = 1; i <= Pestanas(); ++i)
        if (rect_de(f, i).contains(p)) return i;
    return 0;
}

// Counts the scrolled out tabs too, so sizeHint asks for the room that would show the whole row.
int Menu01::Ancho_Pestanas() const {
    int w = 2;
    for (const int a : anchos()) w += a;
    return int(w * Twips_Por_Pixel);
}

// A number out of range unmarks. The marked tab is wider, with its bold name and arrow, so marking
// moves the others and needs a new layout, not just a repaint.
void Menu01::Marca_Pestana(int pestana) {
    marcada_ = pestana >= 1 && pestana <= Pestanas() ? pestana : 0;
    muestra(marcada_);
}

// The pressed tab is kept apart from the marked one: it changes the colour only, not the widths.
void Menu01::Pulsa_Pestana(int pestana) {
    pulsada_ = pestana >= 1 && pestana <= Pestanas() ? pestana : 0;
    muestra(pulsada_);
}

// The widget itself stays enabled; the mouse and wheel handlers look at this flag. The highlight
// goes at once because mouseMoveEvent no longer updates it while locked.
void Menu01::Habilita(bool habilitada) {
    habilitada_ = habilitada;
    if (!habilitada) resaltada_ = 0;
    update();
}

// Can only take the highlight away; which tab gets it is decided in mouseMoveEvent.
void Menu01::Resalta(bool resaltada) {
    if (!resaltada) resaltada_ = 0;
    update();
}

QSize Menu01::sizeHint() const {
    return QSize(int(Ancho_Pestanas() / Twips_Por_Pixel), fontMetrics().height() + 10);
}

void Menu01::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.window());
    const Fila fl = fila();
    for (int i = 1; i <= Pestanas(); ++i) {
        QRect r = rect_de(fl, i);
        if (r.isEmpty()) continue;
        // drawRect with a one pixel pen reaches a pixel further right and down than its rectangle,
        // so this keeps the border inside the tab.
        r.adjust(0, 0, -1, -1);
        QColor fondo = pal.color(QPalette::Button);
        if (i == marcada_) fondo = pal.color(QPalette::Base);
        // Pressed wins over highlighted, and both over the marked tab's face; the highlight
        // darkens whichever face the tab already had.
        if (i == pulsada_) fondo = pal.color(QPalette::Highlight).lighter(170);
        else if (i == resaltada_) fondo = fondo.darker(110);
        p.fillRect(r, fondo);
        p.setPen(pal.color(QPalette::Mid));
        p.drawRect(r);
        // Locked (while a long process runs) the names fade halfway towards the tab's face: the
        // style's own grey for disabled text can be the very grey of the face (the default scheme's
        // is), and the tabs then lose their names.
        const QColor texto = pal.color(QPalette::Active, QPalette::ButtonText);
        const QColor tinta = habilitada_ ? texto
                                         : QColor((texto.red() + fondo.red()) / 2, (texto.green() + fondo.green()) / 2,
                                                  (texto.blue() + fondo.blue()) / 2);
        QRect caja = r;
        if (i == marcada_) {
            // The chosen tab opens onto the strip below it, and its arrow drops its menu.
            p.setPen(fondo);
            // Paints over the bottom border in the tab's own colour, one pixel in from each side
            // so that the side borders stay whole.
            p.drawLine(r.bottomLeft() + QPoint(1, 0), r.bottomRight() - QPoint(1, 0));
            const QRectF f = QRectF(Flecha_Rect()).adjusted(0, 0, -Margen_Minimo, 0);
            const QPointF c = f.center() + QPointF(0, 1);
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(tinta);
            p.drawPolygon(QPolygonF({c + QPointF(-4, -2), c + QPointF(4, -2), c + QPointF(0, 3)}));
            p.restore();
            // The name is centred in what the arrow leaves free.
            caja.setRight(caja.right() - Ancho_Flecha);
        }
        p.setPen(tinta);
        QFont f = font();
        // Has to agree with anchos, which measures the marked name in bold; otherwise the name
        // would not fit the width given to it.
        f.setBold(i == marcada_);
        p.setFont(f);
        p.drawText(caja, Qt::AlignCenter, Titulo(i));
    }
}

// A left press on the marked tab's arrow, or a right press on any tab, asks for the menu; a left
// press elsewhere on a tab is a plain click. Nothing is sent for a press outside the tabs.
void Menu01::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const int i = Pestana_En(p);
    if (!habilitada_ || i == 0) return;
    if (e->button() == Qt::LeftButton) {
        if (i == marcada_ && Flecha_Rect().contains(p)) emit MenuP(i, Pestana_X(i));
        else emit Clic(i, Pestana_X(i));
    } else if (e->button() == Qt::RightButton) {
        emit MenuP(i, Pestana_X(i));
    }
}

// QWidget's own handler would call mousePressEvent again and send a second Clic.
void Menu01::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double click on a tab's name does no more than the first: only the
    // arrow drops the menu.
    const QPoint p = e->position().toPoint();
    const int i = Pestana_En(p);
    if (habilitada_ && i != 0 && e->button() == Qt::LeftButton && i == marcada_ && Flecha_Rect().contains(p))
        emit DbClic(i, Pestana_X(i));
}

void Menu01::mouseMoveEvent(QMouseEvent* e) {
    if (!habilitada_) return;
    const int i = Pestana_En(e->position().toPoint());
    if (i != resaltada_) {
        resaltada_ = i;
        update();
    }
    // Sent for each move over a tab, not only on entering it; the repaint above happens only when
    // the tab changes.
    if (i != 0) emit MouseMove(i, Pestana_X(i));
}

void Menu01::leaveEvent(QEvent*) {
    resaltada_ = 0;
    update();
}

void Menu01::keyPressEvent(QKeyEvent* e) {
    const int vk = Tecla_VK(e->key(), e->modifiers());
    if (vk != 0) emit TeclaKey(vk, Mascara_De(e->modifiers()));
}

void Menu01::wheelEvent(QWheelEvent* e) {
    if (habilitada_) emit Rueda(e->angleDelta().y() > 0 ? -1 : 1);
    // Accepted even while locked, so that the turn does not go on to the parent widget.
    e->accept();
}

} // namespace qlm
