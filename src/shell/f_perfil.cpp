/*
 * Puts the profile held in the shared Perfil_Barra on screen, and its plan marker, Perfil_Marca,
 * over the drawing. The widgets keep no profile data: painting reads the model again each time.
 * Mouse, button, key, resize and close events go out through the Perfil_ functions, and orders
 * come back through IPerfil_Ventana. Perfil_Conecta joins both sides and needs the drawing area to
 * exist already.
 */
#include "shell/f_perfil.h"

#include "platform/picture.h"
#include "road/perfil_barra.h"
#include "road/perfil_ventana.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace qlm {

namespace {

// The profile picture with the read-out drawn over it.
class Lienzo_Perfil : public QWidget {
public:
    explicit Lienzo_Perfil(QWidget* padre) : QWidget(padre) {
        // Without tracking, Qt reports mouse moves only while a button is held, and the read-out
        // would not follow the pointer.
        setMouseTracking(true);
        setObjectName(QStringLiteral("DPerf"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const auto& B = Perfil_Barra;
        p.drawImage(0, 0, B.Panel.Imagen());
        const auto& L = B.Lectura;
        // The picture is painted regardless; the bounds are used for scaling only once
        // Escala_Puesta is set.
        if (!L.Visible || !B.Escala_Puesta) return;
        // With bounds 100 to 300 and a picture 400 pixels wide, X = 150 falls at 50 / 200 * 400 =
        // 100.
        auto px = [&](double x) { return (x - B.Izquierda) / (B.Derecha - B.Izquierda) * B.Panel.Ancho(); };
        // Measured from Arriba, because elevations grow upwards and pixel rows downwards.
        auto py = [&](double y) { return (B.Arriba - y) / (B.Arriba - B.Abajo) * B.Panel.Alto(); };
        const double x = px(L.X), z = py(L.Z);
        p.setPen(QPen(Qt::yellow, 1));
        p.drawLine(QPointF(x, py(L.Arriba)), QPointF(x, py(L.Abajo)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(x - 4, z - 4, 8, 8));
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        const QFontMetrics fm(f);
        const QRect rc = fm.boundingRect(L.Cota), rd = fm.boundingRect(L.Dist);
        // The elevation ends just before the line, above the point; the distance hangs centred
        // under the frame's base.
        const QRectF cota(x - 1.2 * rc.width(), z - 1.5 * rc.height(), rc.width() + 2, rc.height());
        const QRectF dist(x - rd.width() / 2.0, py(L.Abajo) + 0.5 * rd.height() - rd.height(), rd.width() + 2, rd.height());
        for (const auto& [r, t] : {std::pair{cota, L.Cota}, std::pair{dist, L.Dist}}) {
            p.fillRect(r, QColor(0, 0, 128));
            p.setPen(Qt::white);
            p.drawText(r, Qt::AlignCenter, t);
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const auto& B = Perfil_Barra;
        // A picture without width would make the division below fail.
        if (!B.Escala_Puesta || B.Panel.Ancho() < 1) return;
        // The inverse of px in paintEvent: pixel 100 of 400 over bounds 100 to 300 gives back 150.
        Perfil_Raton(B.Izquierda + e->position().x() / B.Panel.Ancho() * (B.Derecha - B.Izquierda));
    }
};

class F_Perfil : public QWidget, public IPerfil_Ventana {
public:
    explicit F_Perfil(F_qlm* dueno) : QWidget(dueno, Qt::Tool), dueno_(dueno) {
        setObjectName(QStringLiteral("f_Perfil"));
        setWindowTitle(QStringLiteral("Perfil  rápido:"));
        // Closing only hides the window, so the pointer installed by Perfil_Conecta stays valid
        // and Muestra can show it again.
        setAttribute(Qt::WA_DeleteOnClose, false);
        auto* v = new QVBoxLayout(this);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        auto* barra = new QWidget(this);
        barra->setObjectName(QStringLiteral("CoolBar1"));
        barra->setFixedHeight(Perfil_Barra.Alto_Barra);
        auto* h = new QHBoxLayout(barra);
        h->setContentsMargins(4, 2, 4, 2);
        static const char* const rotulos[6][2] = {
            {"DXF", "Exportar a DXF"},
            {"XY", "Listado de coordenadas XY"},
            {"Longitudinal", "Crear un dibujo de Longitudinal"},
            {"Transversal", "Crear un dibujo de Trasversal"},
            {"Planta", "Crear un dibujo de Planta"},
            {"Color", "Permuta el color del punto"},
        };
        // The row in rotulos is the number Perfil_Boton receives, so reordering the table changes
        // what each button does.
        for (int i = 0; i < 6; ++i) {
            auto* b = new QToolButton(barra);
            b->setObjectName(QStringLiteral("IcoN1_%1").arg(i));
            b->setText(QString::fromUtf8(rotulos[i][0]));
            b->setToolTip(QString::fromUtf8(rotulos[i][1]));
            connect(b, &QToolButton::clicked, this, [i] { Perfil_Boton(i); });
            h->addWidget(b);
        }
        datos_ = new QLabel(barra);
        datos_->setObjectName(QStringLiteral("Label2"));
        QFont f = datos_->font();
        f.setBold(true);
        datos_->setFont(f);
        h->addWidget(datos_, 1);
        v->addWidget(barra);
        lienzo_ = new Lienzo_Perfil(this);
        v->addWidget(lienzo_, 1);
        resize(Perfil_Barra.Width, Perfil_Barra.Height);
    }

    void Muestra() override {
        const auto& B = Perfil_Barra;
        // Place and size are taken from the model only when hidden; a window already on screen
        // stays put.
        if (!isVisible()) {
            move(B.Left, B.Top);
            resize(B.Width, B.Height);
        }
        show();
        raise();
        Refresca();
    }
    void Oculta() override { hide(); }
    void Descarga() override {
        // close() runs closeEvent before returning, and the flag stops it from reporting this
        // close through Perfil_Cierra.
        cerrando_ = true;
        close();
        cerrando_ = false;
    }
    void Refresca() override {
        // replace() edits in place, so it works on a copy and the model's text keeps its line
        // ends.
        datos_->setText(QString(Perfil_Barra.Datos).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        lienzo_->update();
    }
    void Dueno_Tamano(int& ancho, int& alto) override {
        ancho = dueno_->width();
        alto = dueno_->height();
    }
    void Lugar_Inicial(int& top, int& left) override {
        // The drawing area's bottom left corner.
        const QWidget* d = dueno_->findChild<QWidget*>(QStringLiteral("draw"));
        // Here top and left keep the values the caller gave them.
        if (!d || !d->isVisible()) return;
        constexpr int margen = 12;
        const QPoint a = d->mapToGlobal(QPoint(0, 0));
        left = a.x() + margen;
        // With the area at y = 100 and 600 high, a window 200 high goes to 488; one 700 high would
        // go to -12, so the maximum holds it at 112.
        top = std::max(a.y() + margen, a.y() + d->height() - Perfil_Barra.Height - margen);
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        auto& B = Perfil_Barra;
        B.Top = y();
        B.Left = x();
        if (width() != B.Width || height() != B.Height) Perfil_Form_Resize(width(), height());
        // The model may settle on another size than the one asked for; the window then takes it,
        // and the exchange ends once both agree.
        if (width() != B.Width || height() != B.Height) resize(B.Width, B.Height);
    }
    void moveEvent(QMoveEvent*) override {
        Perfil_Barra.Top = y();
        Perfil_Barra.Left = x();
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape) Perfil_Tecla(27);
    }
    void closeEvent(QCloseEvent* e) override {
        if (!cerrando_) Perfil_Cierra();
        e->accept();
    }

private:
    F_qlm* dueno_;
    QLabel* datos_ = nullptr;
    Lienzo_Perfil* lienzo_ = nullptr;
    bool cerrando_ = false;
};

// The marker of the read-out over the drawing: a small pin standing on the point, its text above.
void pinta_marca(QPainter& p) {
    const auto& m = Perfil_Marca;
    if (!m.Visible) return;
    const QPointF c(m.X, m.Y);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 200, 0));
    // The tip is the marked point itself; the pin rises 14 pixels and is 12 wide at the top.
    const QPointF pin[3] = {c, c + QPointF(-6, -14), c + QPointF(6, -14)};
    p.drawPolygon(pin, 3);
    p.setBrush(Qt::NoBrush);
    const QFontMetrics fm(p.font());
    const QRect r = fm.boundingRect(m.Texto).adjusted(-3, -1, 3, 1);
    // The box rests on the pin: for a point at y = 100 and a box 16 high it spans 70 to 86.
    const QRectF caja(c.x() - r.width() / 2.0, c.y() - 14 - r.height(), r.width(), r.height());
    p.fillRect(caja, QColor(255, 255, 225));
    p.drawRect(caja);
    p.drawText(caja, Qt::AlignCenter, m.Texto);
}

} // namespace

void Perfil_Conecta(F_qlm& v) {
    auto* w = new F_Perfil(&v);
    Perfil_Ventana_Pon(w);
    // The main window owns this one as its Qt parent; when it is destroyed, the installed pointer
    // must not outlive it.
    QObject::connect(w, &QObject::destroyed, [] { Perfil_Ventana_Pon(nullptr); });
    // The earlier painter is kept and run first: assigning directly would lose it, and the marker
    // has to lie on top.
    auto previo = v.draw->Al_Pintar_Encima;
    v.draw->Al_Pintar_Encima = [previo](QPainter& p) {
        if (previo) previo(p);
        pinta_marca(p);
    };
}

} // namespace qlm
