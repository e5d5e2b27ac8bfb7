// The interactive commands on the main window: the drawing area's mouse and keys go to the
// engine, and the engine's marks, prompt and coordinate strip are shown over and under it.
#include "shell/interaccion_vista.h"
#include "shell/barra_polilinea.h"
#include "shell/cajas_dist_ang.h"
#include "shell/panel_captura.h"
#include "shell/personaliza_iconos.h"
#include "shell/barras_iconos.h"

#include "commands/caja_coordenadas.h"
#include "commands/info_rapida.h"
#include "view/aviso_herramienta.h"
#include "view/interaccion.h"
#include "commands/ordenes_estado.h"
#include "commands/raton.h"
#include "commands/teclado.h"
#include "platform/picture.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"
#include "model/shell_estado.h"
#include "shell/tarjeta_vista.h"
#include "view/en3d_decora.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <numeric>
#include <vector>

namespace qlm {

namespace {

// Widgets where typing is text, not commands: they keep their keys.
bool recibe_texto(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
        qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
        return true;
    const auto* c = qobject_cast<const QComboBox*>(w);
    return c && c->isEditable();
}

// Keys of the main window (its key preview: whichever of its controls has the focus, the key
// reaches the command keys first) and of the coordinate box.
class Filtro_Teclas : public QObject {
public:
    explicit Filtro_Teclas(F_qlm* v) : QObject(v), v_(v) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        // A key travels from the focused control up to the window: take it once, at the first.
        QWidget* foco = QApplication::focusWidget();
        if (w->window() != v_ || (foco ? w != foco : w != v_)) return false;
        if (o != v_->txtSts && recibe_texto(w)) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        int mascara = 0;
        if (k->modifiers() & Qt::ShiftModifier) mascara |= 1;
        if (k->modifiers() & Qt::ControlModifier) mascara |= 2;
        if (k->modifiers() & Qt::AltModifier) mascara |= 4;
        const int vk = Tecla_VK(k->key(), k->modifiers());
        if (o == v_->txtSts) {
            if (vk == 13 || vk == 27 || vk == 86) {
                Sts_Tecla_Baja(vk, mascara);
                if (vk != 86) return true;
            }
            const QString t = k->text();
            if (t.isEmpty()) return false;
            const int ascii = t.at(0).unicode();
            if (!Sts_Tecla_Pulsa(ascii)) {
                v_->Interaccion_Refresca();
                return true;
            }
            return false;
        }
        // Esc closes the icon bar customiser first, wherever the focus is: it lies over the
        // drawing and its tree keeps the keys.
        if (vk == 27 && v_->Iconos) {
            Personaliza_Iconos* p = v_->Iconos->Personaliza();
            if (p && p->Abierto()) {
                p->Cierra();
                return true;
            }
        }
        if (!Inter.Vista_Previa_Teclas || vk == 0) return false;
        int codigo = vk;
        Form_KeyDown(codigo, mascara);
        return codigo == 0;
    }

private:
    F_qlm* v_;
};

// The command's icon of the tag, read once for its file: a paint reads no file.
const QImage& icono_de(const QString& ruta) {
    static QString leida;
    static QImage icono;
    if (ruta != leida) {
        icono = QImage(ruta);
        leida = ruta;
    }
    return icono;
}

void pinta_linea(QPainter& p, const Marca_Linea& l, const QColor& c) {
    if (!l.Visible) return;
    p.setPen(QPen(c, 1));
    p.drawLine(QPointF(l.X1, l.Y1), QPointF(l.X2, l.Y2));
}

} // namespace

namespace {

// The hover panel and the command tag over the drawing.
void pinta_info(QPainter& p) {
    const Info_Datos& f = Info;
    if (f.Visible) {
        const QFont filas = Info_Fuente_Filas(), titulo = Info_Fuente_Titulo();
        const Info_Disposicion d = Info_Dispone(f, titulo, filas);
        p.fillRect(d.marco, Qt::white);
        p.setPen(QColor(160, 160, 160));
        p.drawRect(d.marco);
        p.setPen(Qt::black);
        for (size_t i = 0; i < f.LabI.size(); ++i) {
            const Info_Etiqueta& l = f.LabI[i];
            if (!l.Visible) continue;
            p.setFont(i == 0 ? titulo : filas);
            p.drawText(d.base[i], l.Caption);
        }
        if (f.ahaCap_Visible) p.fillRect(d.muestra, Color_De_RGB(f.ahaCap_Color));
        if (f.LinInf_Visible) {
            p.setPen(QColor(128, 128, 128));
            p.drawLine(QPointF(d.marco.left() + 4, d.linea_y), QPointF(d.marco.right() - 4, d.linea_y));
        }
    }
    if (f.LinC_Visible) {
        p.setPen(QPen(QColor(255, 0, 0), 1));
        p.drawLine(QPointF(f.LinC_X - 20, f.LinC_Y - 20), QPointF(f.LinC_X + 20, f.LinC_Y + 20));
        p.drawLine(QPointF(f.LinC_X - 20, f.LinC_Y + 20), QPointF(f.LinC_X + 20, f.LinC_Y - 20));
    }
    const QString informa = Informa_Mostrado(), icono = Icono_Mostrado();
    if (f.Tag_Visible && !informa.isEmpty()) {
        QFont t = p.font();
        t.setBold(true);
        p.setFont(t);
        const QString c = informa.trimmed();
        QRectF r(f.Tag_Left, f.Tag_Top, QFontMetricsF(t).horizontalAdvance(c) + 8, QFontMetricsF(t).height() + 2);
        // A tag that would run past the drawing's right edge is drawn whole against that edge.
        if (const QPaintDevice* d = p.device(); d && r.right() > d->width()) r.moveRight(d->width() - 1);
        p.fillRect(r, QColor(0, 0, 128));
        p.setPen(Qt::white);
        p.drawText(r.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, c);
        if (f.Icono_Visible && !icono.isEmpty()) {
            p.setPen(QColor(0, 0, 128));
            p.drawRect(QRectF(f.Icono_Left - 4, f.Icono_Top - 3, 24, 24));
            p.drawImage(QRectF(f.Icono_Left, f.Icono_Top, 16, 16), icono_de(icono));
        }
    }
}

} // namespace

QFont Info_Fuente_Filas() {
    QFont filas(QStringLiteral("Liberation Mono"));
    filas.setStyleHint(QFont::Monospace);
    filas.setPixelSize(11);
    return filas;
}

QFont Info_Fuente_Titulo() {
    QFont titulo = Info_Fuente_Filas();
    titulo.setPixelSize(13);
    titulo.setBold(true);
    return titulo;
}

Info_Disposicion Info_Dispone(const Info_Datos& f, const QFont& titulo, const QFont& filas) {
    Info_Disposicion d;
    const QFontMetricsF mt(titulo), mf(filas);
    // One thing of the panel: a label, the swatch or the rule. `arriba` is its place in twips
    // inside the panel, `x` and `ancho` in pixels; `alto` and `base` (from its row's top) from its
    // font; `fila` the row it belongs to (the first thing placed at or above it).
    struct Cosa {
        int etiqueta;                      // 0..8, 9 the swatch, 10 the rule
        double arriba, x, ancho, base, alto;
    };
    std::vector<Cosa> cosas;
    for (int i = 0; i < int(f.LabI.size()); ++i) {
        const Info_Etiqueta& l = f.LabI[size_t(i)];
        if (!l.Visible) continue;
        const QFontMetricsF& m = i == 0 ? mt : mf;
        // Spaces at the end take room in the caption, not on the panel.
        QString texto = l.Caption;
        while (!texto.isEmpty() && texto.back().isSpace()) texto.chop(1);
        // The text's baseline lies where the panel's own fonts put it, lower when the font's
        // ascent needs it.
        const double base = std::max(i == 0 ? 13.0 : 11.0, m.ascent());
        cosas.push_back({i, l.Top, l.Left / 15.0, m.horizontalAdvance(texto), base, base + m.descent()});
    }
    if (f.ahaCap_Visible) cosas.push_back({9, f.ahaCap_Top, 975 / 15.0, 15, 13, 13});
    if (f.LinInf_Visible) cosas.push_back({10, f.LinInf_Y, 4, 0, 0, 1});
    std::stable_sort(cosas.begin(), cosas.end(), [](const Cosa& a, const Cosa& b) { return a.arriba < b.arriba; });
    // Rows: the things from a label's place on to the next label's place; the swatch and the rule
    // go with the row they fall in, the rule as a row of its own.
    double baja = 0;                       // what the rows placed so far have gone down by
    double fondo = -1e9;                   // the lowest pixel taken so far
    double derecha = 0;
    for (size_t i = 0; i < cosas.size();) {
        size_t j = i + 1;
        if (cosas[i].etiqueta != 10)
            while (j < cosas.size() && cosas[j].etiqueta != 10 &&
                   (cosas[j].arriba == cosas[i].arriba || (cosas[j].etiqueta == 9 && cosas[j].arriba < cosas[i].arriba + 240)))
                ++j;
        const double arriba = cosas[i].arriba;
        // The row's things from their places: how far their tops reach up, and down.
        double techo = 1e9;
        for (size_t k = i; k < j; ++k) {
            const Cosa& c = cosas[k];
            const double y = (c.arriba - arriba) / 15.0 + (c.etiqueta >= 9 ? 0 : c.base - (c.etiqueta == 0 ? mt : mf).ascent());
            techo = std::min(techo, y);
        }
        const double y0 = arriba / 15.0 + baja;
        if (y0 + techo < fondo + 1) baja += fondo + 1 - (y0 + techo);
        const double fila = arriba / 15.0 + baja;
        // Across the row, each thing starts past the one before it.
        std::vector<size_t> orden(j - i);
        std::iota(orden.begin(), orden.end(), i);
        std::stable_sort(orden.begin(), orden.end(), [&](size_t a, size_t b) { return cosas[a].x < cosas[b].x; });
        double libre = -1e9;
        for (size_t k : orden) {
            Cosa& c = cosas[k];
            c.x = std::max(c.x, libre);
            libre = c.x + c.ancho + 4;
            const double top = fila + (c.arriba - arriba) / 15.0;
            if (c.etiqueta <= 8) {
                const QFontMetricsF& m = c.etiqueta == 0 ? mt : mf;
                d.base[size_t(c.etiqueta)] = QPointF(f.Left + c.x, f.Top + top + c.base);
                d.caja[size_t(c.etiqueta)] = QRectF(f.Left + c.x, f.Top + top + c.base - m.ascent(), c.ancho, m.ascent() + m.descent());
                fondo = std::max(fondo, top + c.alto);
                derecha = std::max(derecha, c.x + c.ancho);
            } else if (c.etiqueta == 9) {
                d.muestra = QRectF(f.Left + c.x, f.Top + top, c.ancho, c.alto);
                fondo = std::max(fondo, top + c.alto);
                derecha = std::max(derecha, c.x + c.ancho);
            } else {
                d.linea_y = f.Top + top;
                fondo = std::max(fondo, top + 1);
            }
        }
        i = j;
    }
    d.marco = QRectF(f.Left, f.Top, std::max(f.Width, derecha + 6), std::max(f.Height, fondo + 4));
    return d;
}

void Interaccion_Pinta(QPainter& p) {
    En3D_Controles_Pinta(p);
    const auto& I = Inter;
    pinta_linea(p, I.Linea_2P, Qt::white);
    pinta_linea(p, I.Linea_Par, Qt::white);
    for (const auto& l : I.Lineas_Guia) pinta_linea(p, l, Qt::yellow);
    pinta_linea(p, I.Cruz_H, QColor(200, 200, 200));
    pinta_linea(p, I.Cruz_V, QColor(200, 200, 200));
    if (I.Ventana_Sel.Visible) {
        const auto& v = I.Ventana_Sel;
        QColor relleno = Color_De_RGB(v.Color_Relleno);
        relleno.setAlpha(60);
        p.setBrush(relleno);
        p.setPen(QPen(Qt::white, 1, v.Estilo_Borde == 3 ? Qt::DotLine : Qt::SolidLine));
        p.drawRect(QRectF(v.Left, v.Top, v.Width, v.Height));
        p.setBrush(Qt::NoBrush);
    }
    pinta_info(p);
}

void Interaccion_Conecta(F_qlm& v) {
    Area_Dibujo* d = v.draw;
    d->Al_Bajar = [](int b, int s, double x, double y) { Raton_Baja(b, s, x, y); };
    d->Al_Mover = [&v](int b, int s, double x, double y) {
        Raton_Mueve(b, s, x, y);
        Cajas_Dist_Ang_Refresca(v);
    };
    Cajas_Dist_Ang_Conecta(v);
    d->Al_Subir = [](int b, int s, double x, double y) { Raton_Sube(b, s, x, y); };
    d->Al_Pintar_Encima = [](QPainter& p) { Interaccion_Pinta(p); };
    // The cross-hair follows the pointer, and the hover panel describes what lies under it: both
    // go when the pointer leaves the drawing.
    d->Al_Salir = [&v, d] {
        Inter.Puntero_Sobre_Dibujo = false;
        if (Info.Visible || Info.Reloj) v.Informacion_Oculta();
        if (!Inter.Cruz_H.Visible && !Inter.Cruz_V.Visible) return;
        Inter.Cruz_H.Visible = Inter.Cruz_V.Visible = false;
        d->Marcas_Actualiza();
    };

    // The coordinate strip is the window's own; the engine adds the reading beside the box.
    v.LabelR = new QLabel(v.picSts);
    v.LabelR->setObjectName(QStringLiteral("LabelR"));
    if (auto* lay = qobject_cast<QHBoxLayout*>(v.picSts->layout())) lay->addWidget(v.LabelR, 1);
    QObject::connect(v.txtSts, &QLineEdit::textEdited, v.txtSts, [](const QString& t) {
        Inter.Sts_Texto = t;
        Sts_Cambia();
    });
    qApp->installEventFilter(new Filtro_Teclas(&v));
    // The hover panel shows once the cursor rests 400 ms on what it describes.
    v.timerInf = new QTimer(&v);
    v.timerInf->setObjectName(QStringLiteral("timerInf"));
    v.timerInf->setInterval(400);
    QObject::connect(v.timerInf, &QTimer::timeout, &v, [d] {
        // A rest asked for while the pointer was over the drawing that ends with it elsewhere.
        if (Info.Visible || !Inter.Puntero_Sobre_Dibujo) return;
        timerInf_Timer();
        if (Info.Visible) d->Marcas_Actualiza();
    });
}

void F_qlm::Informacion_Oculta() {
    FraInf_Oculta();
    if (timerInf) timerInf->stop();
    if (draw) draw->Marcas_Actualiza();
}

void F_qlm::Interaccion_Refresca() {
    Puntero_Dibujo_Pon();
    Paneles_Ayudas_Refleja();
    // The tool icons of the aids show the same state as their panels.
    Iconos_Fijos_Marca();
    Barra_Polilinea_Refresca(this);
    Cajas_Dist_Ang_Refresca(*this);
    Panel_Captura_Refresca(this);
    const auto& I = Inter;
    // Each refresh (a pointer move, a menu item left) shows the prompt over the status text and
    // leaves that text in place when there is none.
    if (Etiqueta_Estado) Etiqueta_Estado->setText(Estado_Mostrado());
    if (picSts) {
        picSts->setVisible(I.Sts_Visible);
        LabSts->setText(I.Sts_Etiqueta);
        if (txtSts->text() != I.Sts_Texto) txtSts->setText(I.Sts_Texto);
        LabelR->setText(I.Sts_Lectura);
        if (I.Sts_Visible && (I.Sts_Foco || !I.Vista_Previa_Teclas) && !txtSts->hasFocus()) {
            txtSts->setFocus();
            Inter.Sts_Foco = false;
        }
    }
    if (Fratool) Fratool->Refresca();
    if (Info.Reloj && timerInf) {
        Info.Reloj = false;
        timerInf->start();
    }
    if (draw) draw->Marcas_Actualiza();
}

void F_qlm::Panel_Texto_Pon(const QString& clave, const QString& texto) {
    // "LabXYZ0".."LabXYZ3" name the four status labels; any other key is a keyed panel, whose
    // text is model state.
    if (clave.size() == 7 && clave.startsWith(u"LabXYZ") && clave[6] >= u'0' && clave[6] <= u'3') {
        Etiqueta_XYZ_Pon(clave[6].unicode() - u'0', texto);
        return;
    }
    Panel_Pon(clave, texto);
}

} // namespace qlm
