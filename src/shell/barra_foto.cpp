/*
 * Shows a single tool window of photo buttons and turns presses into edit codes. A button is known
 * by its element number, its index in `BOTONES`: the button is made with it, sends it back when
 * touched, and `Barra_Foto_Pulsa` changes it into a code or stops it with a message. The bar then
 * either switches its own height or passes the code to `Foto_Escala`. Closing the window destroys
 * it and saves its place, and the next request builds a new one.
 */
#include "shell/barra_foto.h"

#include "commands/foto_ordenes.h"
#include "view/foto_estado.h"
#include "platform/dialogos.h"
#include "platform/posicion.h"
#include "shell/forma_widget.h"
#include "shell/disposicion.h"
#include "shell/icono_boton.h"
#include "shell/iconos_panel.h"
#include "core/codigos_orden.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace qlm {

namespace {

// The order of the table is fixed by its users: the constructor picks buttons by index and takes
// the step rows as runs of four, so an entry inserted in the middle would shift them all.
struct Boton_Foto {
    const char* codigo;
    const char* imagen;
    const char* texto;
    int tipo;                              // 20: command with caption; 21: step
};

// Elements 0 to 31.
constexpr Boton_Foto BOTONES[32] = {
    {"G--", "1011", "--", 21},   {"G-", "1012", "-", 21},     {"G+", "1013", "+", 21},
    {"G++", "1014", "++", 21},   {"G3P", "1010", "Girar por 3Ptos", 20},
    {"EX--", "1015", "--", 21},  {"EX-", "1016", "-", 21},    {"EX+", "1017", "+", 21},
    {"EX++", "1018", "++", 21},  {"EX", "1019", "EscalarX por 3Ptos", 20},
    {"EY--", "1020", "--", 21},  {"EY-", "1021", "-", 21},    {"EY+", "1022", "+", 21},
    {"EY++", "1023", "++", 21},  {"EY", "1024", "EscalarY por 3Ptos", 20},
    {"DX--", "1025", "--", 21},  {"DX-", "1026", "-", 21},    {"DX+", "1027", "+", 21},
    {"DX++", "1028", "++", 21},  {"DY--", "1025", "--", 21},  {"DY-", "1026", "-", 21},
    {"DY+", "1027", "+", 21},    {"DY++", "1028", "++", 21},  {"M2P", "1007", "Mover por 2Ptos", 20},
    {"G_E", Cod::Georreferenciar_por_puntos, "Roto-Escalar por 6-Ptos", 20},
    {"ELFOT", Cod::Quitar_la_foto, "Eliminar Foto", 20},
    {"FOTO", Cod::Insertar_foto, "Cambiar Foto", 20},
    {"ELDAT", "1003", "Zoom Extensión", 20},
    {"VSI", Cod::Mostrar_u_ocultar_la_foto, "Foto visible", 20},
    {"VNO", Cod::Foto_girar_3_puntos, "Foto no visible", 20},
    {"MAS", Cod::Escala_mas, "Ver más Iconos", 20},
    {"PROP", Cod::Propiedades_de_la_foto, "Propiedades Foto", 20},
};


// A button's picture: the bar's own drawings first, then the entities panel's (photo, change,
// properties).
QImage imagen_boton(const QString& numero) {
    QImage i(20, 20, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is painted on it.
    i.fill(Qt::transparent);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    if (Icono_Foto_Pinta(numero, p)) return i;
    p.end();
    const QIcon icono = Icono_Panel(numero);
    // A null image means that neither source has a drawing for the number; `boton` tests for it.
    return icono.isNull() ? QImage() : icono.pixmap(20, 20).toImage();
}

class Barra_Foto : public QWidget {
public:
    explicit Barra_Foto(QWidget* dueno) : QWidget(dueno, Qt::Tool) {
        setObjectName(QStringLiteral("f_Foto1"));
        setWindowTitle(QStringLiteral("Barra de Edición Fotográfica:"));
        // Closing deletes the bar, which runs the destructor and empties the `barra` pointer.
        setAttribute(Qt::WA_DeleteOnClose);
        auto* v = new QVBoxLayout(this);
        v->setContentsMargins(4, 4, 4, 4);
        auto* mover = new QGroupBox(QStringLiteral("Mover"), this);
        auto* fila = new QHBoxLayout(mover);
        fila->setSpacing(0);
        fila->setContentsMargins(Twips_Px(60), 2, 2, 2);
        // The twelve elements of type 20 in display order, from "G_E" (24) to "MAS" (30); the
        // other twenty are the steps below.
        for (int e : {24, 23, 4, 9, 14, 27, 31, 26, 28, 29, 25, 30}) fila->addWidget(boton(e, mover));
        v->addWidget(mover);
        v->setAlignment(mover, Qt::AlignLeft | Qt::AlignTop);
        pasos_ = new QWidget(this);
        auto* g = new QHBoxLayout(pasos_);
        g->setContentsMargins(0, 0, 0, 0);
        // Each number is the first element of a run of four: 0 to 3, 5 to 8, 10 to 13, 15 to 18
        // and 19 to 22. The gaps 4, 9 and 14 are three-point commands, which sit in the upper row.
        const std::pair<const char*, int> marcos[] = {
            {"Girar", 0}, {"Escalar en X", 5}, {"Escalar en Y", 10}, {"Desplaza enr X", 15}, {"Desplazar en Y", 19}};
        for (auto [titulo, primero] : marcos) {
            auto* m = new QGroupBox(QString::fromUtf8(titulo), pasos_);
            auto* h = new QHBoxLayout(m);
            h->setSpacing(0);
            for (int e = primero; e < primero + 4; ++e) h->addWidget(boton(e, m));
            g->addWidget(m);
        }
        v->addWidget(pasos_);
        auto* nota = new QLabel(QStringLiteral("Nota: Cuando se gira o se escala la fotografía se puede producir un "
                                               "desplazamiento en X e Y. Usa las ordenes <Mover> o <Desplazar> para "
                                               "corregirlo.  "),
                                this);
        nota->setWordWrap(true);
        v->addWidget(nota);
        v->addStretch();
        nota_ = nota;
        pasos_->hide();
        nota_->hide();
        Forma_Widget f(this);
        Form_Posicion_Lee_Corta(f, QStringLiteral("Fot Herramientas1"), QStringLiteral("Pos"));
        // As wide as the command row (or the step rows, when wider); 1600 twips high with the
        // step rows out of sight.
        const int ancho = std::max(mover->sizeHint().width() + Twips_Px(300), pasos_->sizeHint().width()) + 8;
        // Comes after the saved place is read, so the bar opens at the short height whatever size
        // it had when it was closed.
        resize(ancho, Twips_Px(Alto_Corto));
    }

    // Must use the same two keys as the reading in the constructor. It also runs when the owner
    // window deletes the bar.
    ~Barra_Foto() override {
        Forma_Widget f(this);
        Form_Posicion_Guarda_Corta(f, QStringLiteral("Fot Herramientas1"), QStringLiteral("Pos"));
    }

    // "Ver más Iconos": the step rows come into sight and go again.
    void alterna_alto() {
        // Judged by the real height and not by the last state, so a bar the user has dragged
        // taller than the short height is shortened by the press.
        largo_ = height() <= Twips_Px(Alto_Corto);
        pasos_->setVisible(largo_);
        nota_->setVisible(largo_);
        // The layout lets go of the hidden rows first, so the bar can shrink back.
        layout()->activate();
        resize(width(), Twips_Px(largo_ ? Alto_Largo : Alto_Corto));
    }

private:
    IcoN* boton(int e, QWidget* padre) {
        const Boton_Foto& b = BOTONES[e];
        auto* t = new IcoN(e, padre);
        t->setObjectName(QStringLiteral("IcoN1_%1").arg(e));
        const QString numero = QString::fromLatin1(b.imagen);
        const QImage dibujo = imagen_boton(numero);
        // Goes before the size is fixed, since the size hint has to take in the caption given
        // here.
        t->Prop(int16_t(b.tipo), numero, QString::fromUtf8(b.texto), true, dibujo);
        // A button keeps its size: a squeezed one would lose its caption.
        t->setFixedSize(t->sizeHint());
        // An installed picture of that number wins; else the bar's own drawing.
        if (Icono_Imagen_Fichero(numero).isNull() && !dibujo.isNull()) t->ImagHaz(dibujo);
        // `this` is the context object, so the connection ends with the bar. `k` is the element
        // number given to the constructor of `IcoN`.
        QObject::connect(t, &IcoN::Tocado, this, [this](int k, const QString&) {
            const QString c = Barra_Foto_Pulsa(k);
            if (c == u"MAS") alterna_alto();
            else if (!c.isEmpty()) Foto_Escala(c);
        });
        return t;
    }

    // Both in twips; they are converted with `Twips_Px` wherever they are compared or applied.
    static constexpr double Alto_Corto = 1600, Alto_Largo = 3150;
    QWidget* pasos_ = nullptr;
    QWidget* nota_ = nullptr;
    bool largo_ = false;
};

// Does not own the bar; it becomes null by itself when the bar is deleted, which is what
// `Barra_Foto_Muestra` tests.
QPointer<Barra_Foto> barra;

} // namespace

QString Barra_Foto_Codigo(int elemento) {
    // Guards the table read; the empty code given for a number out of range makes
    // `Barra_Foto_Pulsa` do nothing.
    if (elemento < 0 || elemento > 31) return QString();
    return QString::fromLatin1(BOTONES[elemento].codigo);
}

QString Barra_Foto_Pulsa(int elemento) {
    const QString c = Barra_Foto_Codigo(elemento);
    // Leaves before the photo test, so the step rows can be opened with no photo and an unknown
    // element raises no message.
    if (c.isEmpty() || c == u"MAS") return c;
    // With `Foto_Visible` at 0, element 2 ("G+") ends in the message and returns "", while element
    // 26 ("FOTO") still returns its code.
    if (Foto.Foto_Visible != 0 || c == u"VSI" || c == u"FOTO" || c == u"VNO") return c;
    MsgBox(QStringLiteral("No hay fotografía insertada"), msg::Exclamacion, QStringLiteral("Edición de Fotografía:"));
    return QString();
}

void Barra_Foto_Muestra(QWidget* ventana) {
    // `ventana` counts only when a bar is made; while one exists it keeps its first owner.
    if (!barra) barra = new Barra_Foto(ventana);
    barra->show();
    barra->raise();
}

} // namespace qlm
