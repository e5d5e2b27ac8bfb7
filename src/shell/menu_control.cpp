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
#include <QWheelEvent>

namespace qlm {

namespace {

constexpr int Margen_Pestana = 7; // pixels each side of a caption
constexpr int Margen_Minimo = 3;  // when the tabs close up to fit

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
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
}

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

void Menu01::Pasa_Datos(Menu_Datos& menu) {
    menu = leido_;
    titulos_ = QStringList();
    for (int i = 0; i < menu.NMenu(); ++i) titulos_ << QString();
    marcada_ = pulsada_ = resaltada_ = 0;
    updateGeometry();
    update();
}

void Menu01::Pon_Titulo(int pestana, const QString& titulo) {
    if (pestana < 1 || pestana > Pestanas()) return;
    titulos_[pestana - 1] = titulo;
    updateGeometry();
    update();
}

QString Menu01::Titulo(int pestana) const {
    return pestana >= 1 && pestana <= Pestanas() ? titulos_[pestana - 1] : QString();
}

std::vector<int> Menu01::anchos() const {
    // Each name measured once: a paint (the progress bar repaints the window during a long
    // command) lays out every tab.
    const QFontMetrics fm = fontMetrics();
    std::vector<int> a(static_cast<size_t>(Pestanas()));
    int textos = 0;
    for (int i = 0; i < Pestanas(); ++i) textos += a[size_t(i)] = fm.horizontalAdvance(titulos_[i]);
    int margen = Margen_Pestana;
    if (libre_ > 0 && Pestanas() > 0) margen = std::clamp((libre_ - 4 - textos) / (2 * Pestanas()), Margen_Minimo, Margen_Pestana);
    for (int& w : a) w += 2 * margen;
    return a;
}

QRect Menu01::rect_de(const std::vector<int>& a, int pestana) const {
    if (pestana < 1 || pestana > int(a.size())) return QRect();
    int x = 2;
    for (int i = 1; i < pestana; ++i) x += a[size_t(i - 1)];
    return QRect(x, 1, a[size_t(pestana - 1)], height() - 1);
}

void Menu01::Ancho_Libre(int pixeles) {
    if (pixeles == libre_) return;
    libre_ = pixeles;
    update();
}

QRect Menu01::Pestana_Rect(int pestana) const { return rect_de(anchos(), pestana); }

int Menu01::Pestana_X(int pestana) const { return int(Pestana_Rect(pestana).left() * Twips_Por_Pixel); }

int Menu01::Pestana_En(const QPoint& p) const {
    const std::vector<int> a = anchos();
    for (int i = 1; i <= Pestanas(); ++i)
        if (rect_de(a, i).contains(p)) return i;
    return 0;
}

int Menu01::Ancho_Pestanas() const {
    int w = 2;
    for (const int a : anchos()) w += a;
    return int(w * Twips_Por_Pixel);
}

void Menu01::Marca_Pestana(int pestana) {
    marcada_ = pestana >= 1 && pestana <= Pestanas() ? pestana : 0;
    update();
}

void Menu01::Pulsa_Pestana(int pestana) {
    pulsada_ = pestana >= 1 && pestana <= Pestanas() ? pestana : 0;
    update();
}

void Menu01::Habilita(bool habilitada) {
    habilitada_ = habilitada;
    if (!habilitada) resaltada_ = 0;
    update();
}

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
    const std::vector<int> a = anchos();
    for (int i = 1; i <= Pestanas(); ++i) {
        const QRect r = rect_de(a, i).adjusted(0, 0, -1, -1);
        QColor fondo = pal.color(QPalette::Button);
        if (i == marcada_) fondo = pal.color(QPalette::Base);
        if (i == pulsada_) fondo = pal.color(QPalette::Highlight).lighter(170);
        else if (i == resaltada_) fondo = fondo.darker(110);
        p.fillRect(r, fondo);
        p.setPen(pal.color(QPalette::Mid));
        p.drawRect(r);
        if (i == marcada_) {
            // The chosen tab opens onto the strip below it.
            p.setPen(fondo);
            p.drawLine(r.bottomLeft() + QPoint(1, 0), r.bottomRight() - QPoint(1, 0));
        }
        // Locked (while a long process runs) the names fade halfway towards the tab's face: the
        // style's own grey for disabled text can be the very grey of the face (the default scheme's
        // is), and the tabs then lose their names.
        const QColor texto = pal.color(QPalette::Active, QPalette::ButtonText);
        p.setPen(habilitada_ ? texto
                             : QColor((texto.red() + fondo.red()) / 2, (texto.green() + fondo.green()) / 2,
                                      (texto.blue() + fondo.blue()) / 2));
        QFont f = font();
        f.setBold(i == marcada_);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, Titulo(i));
    }
}

void Menu01::mousePressEvent(QMouseEvent* e) {
    const int i = Pestana_En(e->position().toPoint());
    if (!habilitada_ || i == 0) return;
    if (e->button() == Qt::LeftButton) emit Clic(i, Pestana_X(i));
    else if (e->button() == Qt::RightButton) emit MenuP(i, Pestana_X(i));
}

void Menu01::mouseDoubleClickEvent(QMouseEvent* e) {
    const int i = Pestana_En(e->position().toPoint());
    if (habilitada_ && i != 0 && e->button() == Qt::LeftButton) emit DbClic(i, Pestana_X(i));
}

void Menu01::mouseMoveEvent(QMouseEvent* e) {
    if (!habilitada_) return;
    const int i = Pestana_En(e->position().toPoint());
    if (i != resaltada_) {
        resaltada_ = i;
        update();
    }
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
    e->accept();
}

} // namespace qlm
