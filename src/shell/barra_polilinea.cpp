/*
 * Lets the user build a polyline by typing coordinates or pressing buttons in a tool window. Each
 * change of the order box is parsed into `orden_` and its reading shown; Enter emits it as
 * `CreaPunto`, and the buttons emit `Tool`. `Enlace_Polcrea`, handed to the polyline commands by
 * `Barra_Polilinea_Instala`, joins both signals to them and creates or deletes the window at their
 * request. A command may therefore delete the window while one of its own signals is being
 * handled, so code after an `emit` must not count on `this`.
 */
#include "shell/barra_polilinea.h"

#include "view/interaccion.h"
#include "commands/teclado.h"
#include "model/poli_barra.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "platform/posicion.h"
#include "shell/forma_widget.h"
#include "shell/colores.h"
#include "shell/disposicion.h"
#include "shell/icono_boton.h"
#include "shell/iconos_panel.h"
#include "core/estado.h"
#include "view/transformaciones.h"
#include "core/codigos_orden.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace qlm {

namespace {

// Stored in front of each order kept, and cut off again by its length in `ultima_`.
const QString Prefijo_Orden = QStringLiteral("Orden:  ");
// A click on the window where the drawing lies behind it is no vertex: the window says so.
const QString Aviso_Clic_No_Vertice = QStringLiteral("Este clic no es un vértice: señálalo en el dibujo");

// What may be typed into the order box: Backspace, digits, "<", "@", ",", blank, "-" and ".".
bool polcrea_caracter_pasa(QChar c) {
    return c == QChar(8) || (c >= u'0' && c <= u'9') || c == u'<' || c == u'@' || c == u',' || c == u' ' || c == u'-' ||
           c == u'.';
}

// `indice` is what the icon sends back and what `icono_` switches on. Numbers 5 and 6 are not
// used.
struct Icono_Polcrea {
    int indice;
    int16_t tipo;
    const char* imagen;
    const char* texto;
    const char* dibujo;  // the window's own drawing, by its key
};
// 20: a command with its caption; 21: an edit of the order box.
constexpr Icono_Polcrea ICONOS_POLCREA[] = {
    {0, 20, Cod::Deshacer, "Deshacer", "Deshacer"},
    {1, 20, "1051", "Cerrar", "CierraPol"},
    {2, 21, "1052", "Repite Orden", "Repite"},     {3, 21, "1053", "Inserta @", "Inserta@"},
    {4, 21, "1054", "inserta <", "Inserta<"},      {7, 20, "1031", "Eliminar", "Eliminar"},
    {8, 20, "1030", "Terminar", "terminaPol"},
};

// The tool bar's buttons, in order: each key is also the key of its drawing.
struct Boton_Polcrea {
    // Serves at once as drawing key, action text, object name and argument of `Tool`.
    // `Anula_Puntos` also finds its button by it, so a changed key must be changed in all those
    // places.
    const char* tecla;
    const char* ayuda;
};
const Boton_Polcrea BOTONES_POLCREA[] = {
    {"Deshacer", "Quita el último punto creado."},
    {"Propiedades", "Propiedades"},
    {"CierraPol", "Cierra Polilinea "},
    {"Estilo de línea", "Estilo de línea"},
    {"VerAngDist", "Presenta Angulo y Distancia"},
    {"AbsXY", "Indica coordenadas absolutas X Y [Z]"},
    {"RelXY", "Indica coordenadas relativas  X Y [Z]"},
    {"AngDist", "Indica azimut y distancia [Z]"},
    {"secuencia", "Unión secuencial hasta el nº..."},
    {"AnulaPuntos", "Bloquea la rotulación de puntos en la polilínea dibujada. Codigos=\"\\\""},
    {"terminar", "Termina la creación de la polilínea"},
    {"Eliminar", "Elimina la polilínea en curso"},
    {"terminaPol", "Termina la polilínea en curso"},
};

// The drawing of a key on a picture of `ancho` x `alto` pixels, square and centred.
QImage polcrea_dibujo(const QString& clave, int ancho, int alto, qreal escala = 1) {
    // The picture has `escala` times the pixels but keeps its logical size: 16 x 16 at scale 2
    // holds 32 x 32 pixels, and the painter still works in 16 x 16.
    QImage i(QSize(ancho, alto) * escala, QImage::Format_ARGB32_Premultiplied);
    i.setDevicePixelRatio(escala);
    i.fill(Qt::transparent);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    const int lado = std::min(ancho, alto);
    // For 24 x 16 the side is 16 and the drawing moves 4 to the right.
    p.translate((ancho - lado) / 2.0, (alto - lado) / 2.0);
    // The drawings are laid out on a square of 20 units, so a side of 16 scales them by 0.8.
    p.scale(lado / 20.0, lado / 20.0);
    // A key without a drawing gives a null image.
    if (!Icono_Polilinea_Pinta(clave, p)) return QImage();
    return i;
}

QIcon polcrea_icono(const QString& clave) {
    QIcon icono;
    // One picture for normal screens and one for double density, so the icon stays sharp on both.
    for (qreal escala : {1.0, 2.0}) icono.addPixmap(QPixmap::fromImage(polcrea_dibujo(clave, 16, 16, escala)));
    return icono;
}

// The one window, not owned here: it turns null when the user closes it or the link deletes it.
QPointer<F_polcrea> polcrea_ventana;

// Where the window first opens, before it has a place of its own: over the side panel or in a
// corner of the drawing area, wherever it hides fewest of the points being drawn.
void polcrea_coloca(F_polcrea* v, QWidget* dueno) {
    const QWidget* d = dueno ? dueno->findChild<QWidget*>(QStringLiteral("draw")) : nullptr;
    // Without a visible drawing area there is nothing to keep clear, and the window stays where it
    // is.
    if (!d || !d->isVisible()) return;
    const QWidget* lateral = dueno->findChild<QWidget*>(QStringLiteral("fraLateral"));
    QRect panel;
    // The panel is expressed in the coordinates of the drawing area, like the points. If it is
    // hidden the rectangle stays invalid and `Polcrea_Lugar` leaves that place out.
    if (lateral && lateral->isVisible())
        panel = QRect(d->mapFromGlobal(lateral->mapToGlobal(QPoint(0, 0))), lateral->size());
    // The points of the drawing where the picture shows them (a sample of a large survey).
    std::vector<QPoint> marcas;
    const Trabajo& w = W;
    // The points count from 1, and the smallest of the three limits keeps the index inside both
    // arrays.
    const int32_t n = std::min({w.NPuntos, w.PtoX.Limite_Superior(), w.PtoY.Limite_Superior()});
    // Up to 39999 points each one is looked at; 100000 points give a step of 5, so some 20000 are
    // looked at.
    const int32_t paso = std::max(1, n / 20000);
    for (int32_t i = 1; i <= n; i += paso) {
        const QPoint q(Pantalla_X(std::as_const(w.PtoX)[i]), Pantalla_Y(std::as_const(w.PtoY)[i]));
        if (d->rect().contains(q)) marcas.push_back(q);
    }
    // The window's frame and title lie outside its own size.
    const QSize marco = v->frameGeometry().size().expandedTo(v->size() + QSize(8, 32));
    const QPoint lugar = Polcrea_Lugar(d->rect(), panel, marco, marcas);
    v->move(d->mapToGlobal(lugar));
}

// The link the polyline commands use: it loads the window on demand and unloads it.
class Enlace_Polcrea : public IBarra_Poli_Ventana {
public:
    explicit Enlace_Polcrea(QWidget* dueno) : dueno_(dueno) {}
    void CargaBarra() override {
        // The signals are connected only when a window is made; repeating it for an existing one
        // would run each command twice.
        if (!polcrea_ventana) {
            polcrea_ventana = new F_polcrea(dueno_);
            if (polcrea_ventana->Sin_Lugar()) polcrea_coloca(polcrea_ventana, dueno_);
            QObject::connect(polcrea_ventana, &F_polcrea::Tool, polcrea_ventana, [](const QString& t) { BPol_Tool(t); });
            QObject::connect(polcrea_ventana, &F_polcrea::CreaPunto, polcrea_ventana,
                             [](const QString& m, double a, double b) { BPol_CreaPunto(m, a, b); });
        }
        // Done on each load, so that the button of a new or reused window agrees with the shared
        // state.
        polcrea_ventana->Anula_Puntos_Pon(Barra_Poli.Anula_Puntos);
        polcrea_ventana->show();
        polcrea_ventana->raise();
    }
    void descargaBarra() override {
        if (!polcrea_ventana) return;
        polcrea_ventana->hide();
        // Deleted at once and not later, which saves its place through the destructor. `intro_`
        // and the Esc key are written with this in mind.
        delete polcrea_ventana.data();
    }
    bool Visible() const override { return polcrea_ventana && polcrea_ventana->isVisible(); }

private:
    // Becomes null if the main window goes first; `CargaBarra` and `polcrea_coloca` both accept a
    // null owner.
    QPointer<QWidget> dueno_;
};

} // namespace

// Tries the place over the panel and the four corners, and returns the top left of the one that
// covers the fewest marks. The corners are always added, so there is at least one candidate.
QPoint Polcrea_Lugar(const QRect& area, const QRect& panel, QSize tamano, const std::vector<QPoint>& marcas) {
    constexpr int margen = 12;
    const int w = tamano.width(), h = tamano.height();
    std::vector<QRect> lugares;
    // Over the side panel, its right edge on the panel's: what it covers of the drawing is the
    // part wider than the panel.
    if (panel.isValid()) lugares.emplace_back(panel.right() - margen - w, panel.top() + margen, w, h);
    // The lower limit keeps the left edge in sight when the window is wider than the area. With an
    // area from 0 to 799, a width of 300 gives 487, and a width of 900 would give -113 and is held
    // at 12.
    const int izq = area.left() + margen, der = std::max(izq, area.right() - margen - w);
    const int arr = area.top() + margen, aba = std::max(arr, area.bottom() - margen - h);
    // The order is the preference among equals: top right, top left, bottom right, bottom left,
    // all after the panel.
    for (const QPoint& p : {QPoint(der, arr), QPoint(izq, arr), QPoint(der, aba), QPoint(izq, aba)})
        lugares.emplace_back(p, tamano);
    size_t mejor = 0;
    int64_t menos = -1;
    for (size_t k = 0; k < lugares.size(); ++k) {
        const QRect tapa = lugares[k] & area;
        int64_t n = 0;
        for (const QPoint& m : marcas) n += tapa.contains(m);
        // The strict comparison keeps the earlier place on a tie: counts of 3, 0, 0 and 5 choose
        // the second. With no marks at all the first candidate wins.
        if (menos < 0 || n < menos) menos = n, mejor = k;
    }
    return lugares[mejor].topLeft();
}

F_polcrea::F_polcrea(QWidget* dueno) : QWidget(dueno, Qt::Tool) {
    setObjectName(QStringLiteral("f_polcrea"));
    setWindowTitle(QStringLiteral("Crear Polilínea:"));
    setAttribute(Qt::WA_DeleteOnClose);
    Forma_Widget f(this);
    Form_Posicion_Lee_Corta(f, QStringLiteral("Barras"), QStringLiteral("Policrea"));
    // An empty saved "Top" means that the window has no place of its own yet; the link then calls
    // `polcrea_coloca`.
    sin_lugar_ = Ajuste_Lee(QStringLiteral("Barras"), QStringLiteral("Policrea"), QStringLiteral("Top"), QString()).isEmpty();

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(3);
    ToolbarPol_ = new QToolBar(this);
    ToolbarPol_->setObjectName(QStringLiteral("ToolbarPol"));
    ToolbarPol_->setIconSize(QSize(16, 16));
    for (const Boton_Polcrea& b : BOTONES_POLCREA) {
        const QString tecla = QString::fromUtf8(b.tecla);
        QAction* a = ToolbarPol_->addAction(polcrea_icono(tecla), tecla);
        a->setObjectName(tecla);
        a->setToolTip(QString::fromUtf8(b.ayuda));
        if (tecla == u"AnulaPuntos") a->setCheckable(true);
        // `triggered` comes from the user's press and not from `setChecked`, so `Anula_Puntos_Pon`
        // can set the button without sending the command again.
        connect(a, &QAction::triggered, this, [this, tecla] { emit Tool(tecla); });
    }
    v->addWidget(ToolbarPol_);

    // Indexed by `indice`; slots 5 and 6 stay null and must not be put in a layout.
    IcoN* iconos[9] = {};
    for (const Icono_Polcrea& d : ICONOS_POLCREA) {
        auto* t = new IcoN(d.indice, this);
        t->setObjectName(QStringLiteral("IcoN1_%1").arg(d.indice));
        t->Prop(d.tipo, QString::fromLatin1(d.imagen), QString::fromUtf8(d.texto), true);
        t->setFixedSize(t->sizeHint());
        // An installed picture of that number wins; else the window's own drawing.
        if (Icono_Imagen_Fichero(QString::fromLatin1(d.imagen)).isNull()) {
            // The space for the picture is asked of the icon after `Prop` and the fixed size, and
            // is given in twips.
            const QRect r = t->Geometria().Imagen;
            t->ImagHaz(polcrea_dibujo(QString::fromLatin1(d.dibujo), Twips_Px(r.width()), Twips_Px(r.height()),
                                      devicePixelRatioF()));
        }
        connect(t, &IcoN::Tocado, this, [this](int k, const QString&) { icono_(k); });
        iconos[d.indice] = t;
    }
    // The edit icons in a column at the left, beside the list of orders.
    auto* medio = new QHBoxLayout;
    auto* columna = new QVBoxLayout;
    columna->setSpacing(0);
    for (int k : {2, 3, 4}) columna->addWidget(iconos[k]);
    columna->addStretch();
    medio->addLayout(columna);
    ListOr_ = new QListWidget(this);
    ListOr_->setObjectName(QStringLiteral("ListOr"));
    // Keeps the typing in the order box when the list is clicked.
    ListOr_->setFocusPolicy(Qt::NoFocus);
    // Mouse presses on a list arrive at its viewport, so the filter has to be there and not on the
    // list itself.
    ListOr_->viewport()->installEventFilter(this);
    ListOr_->addItems({QStringLiteral("Orden: <Ejemplos>"), QStringLiteral("Orden: 100,100  <Coordenadas absolutas>"),
                       QStringLiteral("Orden: @10,10   <Coordenadas relativas>"),
                       QStringLiteral("Orden: 20<150   <Ángulo y distáncia>"),
                       QStringLiteral("Orden: @20<50  <Ángulo relativo y distáncia>")});
    medio->addWidget(ListOr_, 1);
    v->addLayout(medio, 1);

    auto* picSts = new QWidget(this);
    picSts->setObjectName(QStringLiteral("picSts"));
    auto* h = new QHBoxLayout(picSts);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    LabSts_ = new QLabel(QStringLiteral("Orden: "), picSts);
    LabSts_->setObjectName(QStringLiteral("LabSts"));
    LabSts_->setAutoFillBackground(true);
    txtSts_ = new QLineEdit(picSts);
    txtSts_->setObjectName(QStringLiteral("txtSts"));
    // Lets `tecla_` see each key before the box does.
    txtSts_->installEventFilter(this);
    // Also fires when an icon or the V key changes the text, so `orden_` follows whatever the box
    // holds.
    connect(txtSts_, &QLineEdit::textChanged, this, [this] { Calcula(); });
    h->addWidget(LabSts_);
    h->addWidget(txtSts_, 1);
    v->addWidget(picSts);
    LabelR_ = new QLabel(this);
    LabelR_->setObjectName(QStringLiteral("LabelR"));
    v->addWidget(LabelR_);

    auto* fila = new QHBoxLayout;
    fila->setSpacing(0);
    for (int k : {0, 1, 7, 8}) fila->addWidget(iconos[k]);
    fila->addStretch();
    v->addLayout(fila);

    // Goes before the palettes below, which then have the last word for the three dark widgets.
    Colores_Formulario(this, 0);
    // The order box and its list read light on black.
    const QColor cara = QApplication::palette().color(QPalette::Button);
    for (QWidget* w : {static_cast<QWidget*>(ListOr_), static_cast<QWidget*>(LabSts_), static_cast<QWidget*>(txtSts_)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, Qt::black);
        p.setColor(QPalette::Window, Qt::black);
        p.setColor(QPalette::Text, cara);
        p.setColor(QPalette::WindowText, cara);
        w->setPalette(p);
    }
    resize(Twips_Px(7800), Twips_Px(4200));
}

F_polcrea::~F_polcrea() {
    Forma_Widget f(this);
    Form_Posicion_Guarda_Corta(f, QStringLiteral("Barras"), QStringLiteral("Policrea"));
}

void F_polcrea::Calcula() {
    // An empty box keeps the last order and its reading, so the result of a point stays in view
    // after `intro_` clears the box.
    if (txtSts_->text().isEmpty()) return;
    orden_ = Lee_Coordenadas(txtSts_->text());
    LabelR_->setText(orden_.Texto);
}

bool F_polcrea::Anula_Puntos() const {
    const QAction* a = ToolbarPol_->findChild<QAction*>(QStringLiteral("AnulaPuntos"));
    return a && a->isChecked();
}

void F_polcrea::Anula_Puntos_Pon(bool abajo) {
    // Sets the button only if it differs, and raises no `Tool`.
    if (QAction* a = ToolbarPol_->findChild<QAction*>(QStringLiteral("AnulaPuntos")); a && a->isChecked() != abajo)
        a->setChecked(abajo);
}

QString F_polcrea::ultima_(bool con_prefijo) const {
    // Slot 5 holds the newest order. "Orden:  100,100" comes back whole or as "100,100"; with no
    // order yet both forms are empty.
    return con_prefijo ? Ordenes_Previas[5] : Ordenes_Previas[5].mid(Prefijo_Orden.size());
}

void F_polcrea::icono_(int indice) {
    QString tecla;
    switch (indice) {
    case 0: tecla = QStringLiteral("Deshacer"); break;
    case 1: tecla = QStringLiteral("CierraPol"); break;
    // Replaces the text with the last order; case 3 also replaces it, while case 4 adds to the
    // end.
    case 2: txtSts_->setText(ultima_(false)); break;
    case 3: txtSts_->setText(QStringLiteral("@")); break;
    case 4: txtSts_->setText(txtSts_->text() + u'<'); break;
    case 7: tecla = QStringLiteral("Eliminar"); break;
    case 8: tecla = QStringLiteral("terminaPol"); break;
    default: return;
    }
    // An empty key marks an edit of the box, so the focus returns there for more typing.
    if (tecla.isEmpty()) txtSts_->setFocus();
    // Kept last because the command may delete the window. The edits also emit, with an empty key.
    emit Tool(tecla);
}

// Turns the typed order into a point and, if the window survives, files it in the history. An
// empty box does nothing.
void F_polcrea::intro_() {
    const QString texto = txtSts_->text();
    if (texto.isEmpty()) return;
    const bool previo = !Ordenes_Previas[5].isEmpty() || Inter.Pto1_Pendiente == -1;
    // A relative order needs something to start from: an earlier typed order or `Pto1_Pendiente`
    // at -1. `orden_` is already up to date here, since each change of text ran `Calcula`. A
    // refused order stays in the box to be corrected.
    if (orden_.Tipo.endsWith(u"Relativas") && !previo) {
        MsgBox(QStringLiteral("La primera orden no puede ser realtiva"), msg::Critico, QStringLiteral("crear Polilínea"));
        return;
    }
    Calcula();
    // Creating the point may unload the window; the pointer then turns null and no member may be
    // touched. The order is not filed in that case.
    QPointer<F_polcrea> yo(this);
    emit CreaPunto(orden_.Tipo, orden_.A, orden_.B);
    if (!yo) return;
    // Slots 1 to 5 run from oldest to newest: with a, b, c, d, e stored, f leaves b, c, d, e, f.
    for (int i = 1; i <= 4; ++i) Ordenes_Previas[i] = Ordenes_Previas[i + 1];
    Ordenes_Previas[5] = Prefijo_Orden + texto;
    ListOr_->addItem(Ordenes_Previas[5]);
    ListOr_->scrollToBottom();
    txtSts_->clear();
    // Brings the keyboard back from the drawing, so the next vertex can be typed straight away.
    activateWindow();
    txtSts_->setFocus();
}

// Returns true when the key has been dealt with and must go no further. It serves both the filter
// of the order box and the window's own key handler.
bool F_polcrea::tecla_(QKeyEvent* e) {
    const int k = e->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        intro_();
        return true;
    }
    // Esc cancels the polyline as it does in the drawing: the command ends and this window goes.
    // After the key's own handling, since ending the command unloads the window.
    if (k == Qt::Key_Escape) {
        // `qApp` is the context, so the call still runs if this window is gone by then.
        QTimer::singleShot(0, qApp, [] {
            int tecla = 27, mascara = 0;
            Form_KeyDown(tecla, mascara);
        });
        return true;
    }
    // V recalls the last order; Ctrl+V puts it whole, its prefix read as nothing.
    if (k == Qt::Key_V) {
        // The letter is free for this use because letters are not accepted in the box.
        txtSts_->setText(ultima_(e->modifiers().testFlag(Qt::ControlModifier)));
        txtSts_->end(false);
        return true;
    }
    const QString t = e->text();
    // Swallows a printable character that is not allowed, such as "a". Control characters lie
    // below the blank and pass, so Backspace and Tab keep working.
    if (t.size() == 1 && t[0] >= u' ' && !polcrea_caracter_pasa(t[0])) return true;
    return false;
}

bool F_polcrea::eventFilter(QObject* o, QEvent* e) {
    if (o == txtSts_ && e->type() == QEvent::KeyPress) return tecla_(static_cast<QKeyEvent*>(e));
    // Only warns: the press still goes on to the list.
    if (o == ListOr_->viewport() && e->type() == QEvent::MouseButtonPress) clic_fuera_();
    return QWidget::eventFilter(o, e);
}

void F_polcrea::mousePressEvent(QMouseEvent* e) {
    clic_fuera_();
    QWidget::mousePressEvent(e);
}

void F_polcrea::clic_fuera_() { LabelR_->setText(Aviso_Clic_No_Vertice); }

void F_polcrea::keyPressEvent(QKeyEvent* e) {
    // Reached when the focus is not in the order box, or when the box left the key unhandled.
    if (!tecla_(e)) QWidget::keyPressEvent(e);
}

void F_polcrea::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Each time it is shown the window is ready for typing without a click.
    txtSts_->setFocus();
}

void Barra_Polilinea_Instala(QWidget* ventana) {
    // Static because `BPol_Pon` is given a bare pointer: the link has to live on after this
    // function returns.
    static std::unique_ptr<Enlace_Polcrea> enlace;
    enlace = std::make_unique<Enlace_Polcrea>(ventana);
    BPol_Pon(enlace.get());
}

F_polcrea* Barra_Polilinea_Ventana() { return polcrea_ventana; }

void Barra_Polilinea_Refresca(QMainWindow*) {
    // The main window passed in is not used; with no polyline window open there is nothing to
    // refresh.
    if (polcrea_ventana) polcrea_ventana->Anula_Puntos_Pon(Barra_Poli.Anula_Puntos);
}

} // namespace qlm
