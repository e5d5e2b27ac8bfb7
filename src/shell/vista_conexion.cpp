#include "shell/vista_conexion.h"

#include "commands/info_rapida.h"
#include "core/estado.h"
#include "shell/area_dibujo.h"
#include "view/desplazamiento.h"
#include "view/redibujo.h"
#include "view/escala_grafica.h"
#include "view/interaccion.h"
#include "view/papel.h"
#include "view/zoom.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include <memory>

namespace qlm {

namespace {

// After a step of the view under a resting pointer, what the hover showed (the panel, the point's
// marker, the outlined triangle) was for the old view: the pointer is looked at again where it
// rests, as a move there would, so that they follow the new view. Not while a redraw is still
// running (an older step's, yielding): the step that ends it looks.
void hover_tras_vista(Area_Dibujo& draw) {
    const auto& p = Puntero;
    if (Sesion.Redibujando == -1 || !Inter.Puntero_Sobre_Dibujo || p.Arrastrando == -1 || !draw.Al_Mover) return;
    draw.Al_Mover(0, 0, p.Raton_X, p.Raton_Y);
}

// The same after an edit (a point deleted, moved, renamed or added, an undo, a redo): the pointer
// rests where it was, but the status line and the hover panel describe the work before it, by a
// point's number that may now belong to another point. Whenever the picture has been written (or the
// pointer comes back over the drawing from a dialog), the point that was described is compared with
// what the work holds under its number now, and once nothing runs any more the pointer is looked at
// again if they differ, or if the view changed under the hover panel. Over no point no new one is looked for: what
// a command puts under the pointer (the end of a line just drawn) is shown as the command leaves it,
// until the pointer moves.
class Mirada_Tras_Cambio {
public:
    explicit Mirada_Tras_Cambio(Area_Dibujo& draw) : draw_(draw), reloj_(new QTimer(&draw)) {
        reloj_->setObjectName(QStringLiteral("timerMirada"));
        reloj_->setSingleShot(true);
        QObject::connect(reloj_, &QTimer::timeout, reloj_, [this] { mira(); });
    }
    // Compare once what runs now is done, ahead of the paints it asked for: they are posted at a
    // lower priority, so a look that changes the hover (its marker, the status line) is painted
    // in the same turn instead of a second one.
    void Pide() {
        if (pedida_ || reloj_->isActive()) return;
        pedida_ = true;
        QMetaObject::invokeMethod(
            reloj_,
            [this] {
                pedida_ = false;
                mira();
            },
            Qt::QueuedConnection);
    }
    // The pointer was just looked at (a move, a look after a step of the view).
    void Visto() {
        visto_ = firma(Inter.Pto_Bajo_Cursor);
        Info.Oculta_Por_Vista = false;
    }

private:
    // The point the hover describes and its values, and the place of the work under the pointer
    // (an undo or a redo brings back the view of its command).
    struct Firma {
        int32_t punto = 0;
        double x = 0, y = 0, z = 0, lugar_x = 0, lugar_y = 0;
        QString nombre, codigo;
        bool operator==(const Firma&) const = default;
    };
    static Firma firma(int32_t i) {
        const Trabajo& w = W;
        Firma f;
        f.punto = i;
        f.lugar_x = Papel_a_Dibujo_X(Puntero.Raton_X);
        f.lugar_y = Papel_a_Dibujo_Y(Puntero.Raton_Y);
        if (i >= 1 && i <= w.NPuntos && i <= w.PtoX.Limite_Superior() && i <= w.PtoY.Limite_Superior() &&
            i <= w.PtoZ.Limite_Superior()) {
            f.x = w.PtoX[i], f.y = w.PtoY[i], f.z = w.PtoZ[i];
            if (i <= w.PtoNum.Limite_Superior()) f.nombre = w.PtoNum[i];
            if (i <= w.PtoCod.Limite_Superior()) f.codigo = w.PtoCod[i];
        }
        return f;
    }
    void mira() {
        // Off the drawing nothing is described; back over it (a dialog closed over it) the pointer
        // has not moved, but no move says where it is.
        const bool vuelto = !Inter.Puntero_Sobre_Dibujo && draw_.underMouse();
        if ((!Inter.Puntero_Sobre_Dibujo && !vuelto) || !draw_.Al_Mover) return;
        // A command, a redraw or a drag still under way: it changes more, or looks on its own.
        if (Sesion.Redibujando == -1 || Sesion.Orden_Ocupado == -1 || Sesion.Proceso_Ocupado == -1 ||
            Puntero.Arrastrando == -1 || QGuiApplication::mouseButtons() != Qt::NoButton) {
            reloj_->start(40);
            return;
        }
        // A command may leave no point under the pointer without changing any: only a change of the
        // point described calls for a look, or one of the view while the hover panel is up.
        const Firma ahora = firma(visto_.punto);
        const bool vista = ahora.lugar_x != visto_.lugar_x || ahora.lugar_y != visto_.lugar_y;
        Firma sin_vista = ahora;
        sin_vista.lugar_x = visto_.lugar_x, sin_vista.lugar_y = visto_.lugar_y;
        // The change of view may itself have put the panel away: what counts is that it was up.
        if (sin_vista == visto_ && !(vista && (Info.Visible || Info.Oculta_Por_Vista))) return;
        const QPointF p = vuelto ? QPointF(draw_.mapFromGlobal(QCursor::pos())) : QPointF(Puntero.Raton_X, Puntero.Raton_Y);
        draw_.Al_Mover(0, 0, p.x(), p.y());
    }
    Area_Dibujo& draw_;
    QTimer* reloj_;                        // a later look while something still runs
    bool pedida_ = false;
    Firma visto_;
};

// The pointer coming back over the drawing asks for a comparison.
class Filtro_Entrada : public QObject {
public:
    Filtro_Entrada(QObject* padre, std::shared_ptr<Mirada_Tras_Cambio> m) : QObject(padre), m_(std::move(m)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Enter) m_->Pide();
        return false;
    }

private:
    std::shared_ptr<Mirada_Tras_Cambio> m_;
};

} // namespace

void Vista_Conecta(Area_Dibujo& draw) {
    // Handlers set before keep running after the view's part.
    auto bajar = draw.Al_Bajar;
    auto subir = draw.Al_Subir;
    auto mover = draw.Al_Mover;
    auto mirada = std::make_shared<Mirada_Tras_Cambio>(draw);
    draw.installEventFilter(new Filtro_Entrada(&draw, mirada));
    {
        Picture& pic = draw.Pic();
        auto cambia = pic.Al_Cambiar;
        auto cambia_zona = pic.Al_Cambiar_Zona;
        pic.Al_Cambiar = [cambia, mirada] {
            if (cambia) cambia();
            mirada->Pide();
        };
        pic.Al_Cambiar_Zona = [cambia_zona, mirada](const QRect& r) {
            if (cambia_zona) cambia_zona(r);
            mirada->Pide();
        };
    }
    // A resized picture starts blank: record its new size and draw the work again.
    draw.Al_Redimensionar = [] { Dibujo_Redimensionado(); };
    draw.Al_Rueda = [&draw](int delta) {
        MWheel2_Rueda(delta);
        hover_tras_vista(draw);
    };
    draw.Al_Bajar = [bajar](int boton, int mascara, double x, double y) {
        if (Sesion.Orden_Ocupado == -1 || Sesion.Proceso_Ocupado == -1) return;
        auto& p = Puntero;
        if (boton == 4 || (boton == 1 && (mascara & 2)) || (boton == 1 && p.Modo_Mano == -1)) {
            p.Arrastre_Inicio_X = int32_t(x);
            p.Arrastre_Inicio_Y = int32_t(y);
            p.Cursor_X = p.Arrastre_Inicio_X;
            p.Cursor_Y = p.Arrastre_Inicio_Y;
            p.Arrastrando = -1;
            p.Puntero_Mano_Previo = p.Puntero_Actual;
            return;
        }
        if (bajar) bajar(boton, mascara, x, y);
    };
    draw.Al_Mover = [mover, mirada](int boton, int mascara, double x, double y) {
        auto& p = Puntero;
        p.Raton_X = x;
        p.Raton_Y = y;
        p.Raton_Fuera = 0;
        p.Cursor_X = int32_t(x);
        p.Cursor_Y = int32_t(y);
        if (p.Arrastrando == -1) return;
        if (mover) mover(boton, mascara, x, y);
        if (Sesion.Orden_Ocupado != -1 && Sesion.Redibujando != -1) mirada->Visto();
    };
    draw.Al_Subir = [subir, &draw](int boton, int mascara, double x, double y) {
        if (Sesion.Orden_Ocupado == -1) return;
        auto& p = Puntero;
        p.Cursor_X = int32_t(x);
        p.Cursor_Y = int32_t(y);
        if (p.Arrastrando == -1) {
            DRAW_DESPLAZA();
            hover_tras_vista(draw);
            return;
        }
        if (p.Modo_Zoom_Clic > 0 && boton == 1) {
            Zoom_por(x, y, p.Modo_Zoom_Clic);
            return;
        }
        if (subir) subir(boton, mascara, x, y);
    };
    Escalas_Inicia();
}

} // namespace qlm
