/*
 * Shows the properties of the selected points and polylines in a floating panel and writes edits
 * back into the work W. Mostrar picks a tab from the selection counts, Pestana sizes it and has it
 * filled, and Paso walks through the points, polylines or vertices one at a time. Typed text goes
 * from eventFilter through pide to Haz, while a layer choice goes to capa_elegida; both call
 * Deshacer before changing W and then emit a signal. Rellenando is -1 while code fills the boxes,
 * mostrado_ holds the text last put in each field, and the text Varios marks values that differ
 * across the selection.
 */
#include "shell/panel_propiedades.h"

#include "work/seleccion_estado.h"
#include "work/deshacer.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "core/numeros_texto.h"
#include "model/poli_medidas.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "shell/iconos_panel.h"
#include "work/en3d_estado.h"
#include "view/proyeccion_3d.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace qlm {

namespace {

constexpr double Tw = 15.0; // twips per pixel
// Indexed by tab number and in twips. There is no tab 2, so its entry is 0 and Pestana turns that
// number away before reading the table.
const double Alto_Marco[4] = {4020, 5025, 0, 1380};
constexpr double Alto_Tira = 480;

QString f3(double v) { return Formato_Num(v, 3); }

// Gives null for a layer number that is negative or beyond either bound, the layer count or the
// array's own upper limit, so callers test the pointer before using a name or colour. Number 0
// passes the test.
const Capa_Datos* capa_de(int32_t c) {
    const Trabajo& w = W;
    return c >= 0 && c <= w.NCapas && c <= w.Capa_Datos.Limite_Superior() ? &w.Capa_Datos[c] : nullptr;
}

// Whether a field's text is a number (a decimal comma counts as a point).
bool es_numero(QString t) {
    t = t.trimmed().replace(u',', u'.');
    bool ok = false;
    t.toDouble(&ok);
    return ok;
}

// Fields 16, 15 and 14 are X, Y and Z on the points tab; 8, 9 and 10 are the same three on the
// polyline tab. Haz demands a number in these fields only.
bool es_coordenada(int c) { return c == 16 || c == 15 || c == 14 || c == 8 || c == 9 || c == 10; }

} // namespace

// Builds the title bar, the tab selector and the three tab frames, and installs this object as
// event filter on the parts that answer keys or the mouse. The numbers given to the builders below
// are the keys by which the rest of the class finds each field, stepper and button.
uP::uP(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("uP1"));
    setAutoFillBackground(true);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->setSpacing(2);
    auto* titulo = new QWidget(this);
    titulo->setToolTip(QStringLiteral("Pulsa para desplazar"));
    auto* lt = new QHBoxLayout(titulo);
    lt->setContentsMargins(2, 0, 0, 0);
    Label4 = new QLabel(QStringLiteral("Propiedades:"), titulo);
    QFont fb = Label4->font();
    fb.setBold(true);
    Label4->setFont(fb);
    lt->addWidget(Label4, 1);
    // The index stored in botones_ decides what eventFilter does with the button: 0 folds, 1 emits
    // Captura, 2 only has a tip and 3 shrinks the panel to 1 by 1.
    auto boton = [&](int i, const char* texto, const char* ayuda, QWidget* dentro, QLayout* en) {
        auto* b = new QToolButton(dentro);
        b->setObjectName(QStringLiteral("IcoN1_%1").arg(i));
        b->setText(QString::fromUtf8(texto));
        b->setToolTip(QString::fromUtf8(ayuda));
        b->setAutoRaise(true);
        b->installEventFilter(this);
        en->addWidget(b);
        botones_[i] = b;
        return b;
    };
    boton(0, "–", "Contraer", titulo, lt);
    boton(3, "×", "Cerrar", titulo, lt);
    lay->addWidget(titulo);
    titulo->installEventFilter(this);
    Label4->installEventFilter(this);

    auto* tira = new QWidget(this);
    auto* lf = new QHBoxLayout(tira);
    lf->setContentsMargins(0, 0, 0, 0);
    ComEnt = new QComboBox(tira);
    ComEnt->setObjectName(QStringLiteral("ComEnt"));
    lf->addWidget(ComEnt, 1);
    boton(1, "", "Capturar Entidades", tira, lf)->setIcon(Icono_Captura());
    lay->addWidget(tira);
    // The entries carry a count, as in "Puntos (4)", so only the first four letters are compared.
    // The activated signal comes from the user's choice and not from setCurrentIndex, so Pestana
    // can select an entry without being called again.
    connect(ComEnt, &QComboBox::activated, this, [this] {
        const QString t = ComEnt->currentText().left(4);
        if (t == u"Punt") Pestana(0);
        else if (t == u"Poli") Pestana(1);
        else if (t == u"Todo") Pestana(3);
    });

    // Fields are read-only: a double click or a printable key is caught by eventFilter, which asks
    // for the new text in a dialog. The label is also kept as a property, because titulo_de uses
    // it as the title of that dialog and of the error messages.
    auto texto = [&](int i, QWidget* m, QGridLayout* g, int fila, const char* etiqueta) {
        g->addWidget(new QLabel(QString::fromUtf8(etiqueta), m), fila, 0);
        auto* e = new QLineEdit(m);
        e->setObjectName(QStringLiteral("Text1_%1").arg(i));
        e->setReadOnly(true);
        e->setToolTip(QStringLiteral("Pulsa doble clic para editar"));
        e->setProperty("etiqueta", QString::fromUtf8(etiqueta));
        e->installEventFilter(this);
        g->addWidget(e, fila, 1);
        Text1[i] = e;
        return e;
    };
    auto seccion = [&](QWidget* m, QGridLayout* g, int fila, const char* t) {
        auto* l = new QLabel(QString::fromUtf8(t), m);
        l->setFont(fb);
        g->addWidget(l, fila, 0, 1, 2);
    };
    // These boxes are not editable, so with no current item they show their placeholder text; the
    // filling methods use that to display Varios.
    auto caja = [&](QWidget* m, QGridLayout* g, int fila, const char* etiqueta, const char* nombre) {
        g->addWidget(new QLabel(QString::fromUtf8(etiqueta), m), fila, 0);
        auto* c = new QComboBox(m);
        c->setObjectName(QString::fromLatin1(nombre));
        g->addWidget(c, fila, 1);
        return c;
    };
    // The valueChanged signal also fires when code moves the bar, so each place that sets a range
    // or value holds a QSignalBlocker; without it Paso would run during filling.
    auto paso = [&](int i, QWidget* m, QGridLayout* g, int fila) {
        auto* s = new QScrollBar(Qt::Horizontal, m);
        s->setObjectName(QStringLiteral("HScroll1_%1").arg(i));
        g->addWidget(s, fila, 1);
        HScroll1[i] = s;
        connect(s, &QScrollBar::valueChanged, this, [this, i](int v) { Paso(i, v); });
    };
    // Points tab.
    auto* m0 = new QWidget(this);
    auto* g0 = new QGridLayout(m0);
    g0->setContentsMargins(2, 2, 2, 2);
    seccion(m0, g0, 0, "General");
    texto(1, m0, g0, 1, "Número");
    paso(2, m0, g0, 2);
    ComboP1 = caja(m0, g0, 3, "Capa", "ComboP1");
    ComboP = caja(m0, g0, 4, "Color", "ComboP");
    seccion(m0, g0, 5, "Geometría");
    texto(17, m0, g0, 6, "Nombre");
    texto(16, m0, g0, 7, "Vértice X");
    texto(15, m0, g0, 8, "Vértice Y");
    texto(14, m0, g0, 9, "Vértice Z");
    texto(4, m0, g0, 10, "Código");
    auto* nota = new QWidget(m0);
    auto* ln = new QHBoxLayout(nota);
    ln->setContentsMargins(0, 0, 0, 0);
    ln->addWidget(new QLabel(QStringLiteral("@ Incrementa valor"), nota), 1);
    boton(2, "?", "Ayuda", nota, ln);
    g0->addWidget(nota, 11, 0, 1, 2);
    // Polyline tab.
    auto* m1 = new QWidget(this);
    auto* g1 = new QGridLayout(m1);
    g1->setContentsMargins(2, 2, 2, 2);
    seccion(m1, g1, 0, "General");
    texto(0, m1, g1, 1, "Polilínea");
    paso(0, m1, g1, 2);
    texto(5, m1, g1, 3, "Vértice");
    paso(1, m1, g1, 4);
    Combo1[0] = caja(m1, g1, 5, "Capa", "Combo1_0");
    Combo1[1] = caja(m1, g1, 6, "Color", "Combo1_1");
    Combo1[3] = caja(m1, g1, 7, "Grosor", "Combo1_3");
    Combo1[2] = caja(m1, g1, 8, "Tipo línea", "Combo1_2");
    seccion(m1, g1, 9, "Geometría");
    // The eight fields take rows 10 to 17 in the order listed, so a new one can be put in the list
    // without renumbering rows.
    int fila = 10;
    for (auto [i, t] : {std::pair{6, "Punto"}, {7, "Nombre"}, {8, "Vértice X"}, {9, "Vértice Y"}, {10, "Vértice Z"},
                        {11, "Código"}, {12, "Área"}, {13, "Longitud"}})
        texto(i, m1, g1, fila++, t);
    // "Todo" tab.
    auto* m3 = new QWidget(this);
    auto* g3 = new QGridLayout(m3);
    g3->setContentsMargins(2, 2, 2, 2);
    seccion(m3, g3, 0, "General");
    CombT = caja(m3, g3, 1, "Capa", "CombT");
    CombTc = caja(m3, g3, 2, "Color", "CombTc");
    // Index 2 gets no frame, which is why the loops over Marcos test for null.
    Marcos[0] = m0, Marcos[1] = m1, Marcos[3] = m3;
    for (QWidget* m : {m0, m1, m3}) {
        m->installEventFilter(this);
        m->hide();
        lay->addWidget(m);
    }
    lay->addStretch(1);
    for (QComboBox* c : {ComboP1, CombT, Combo1[0]}) {
        c->installEventFilter(this); // keys typed into a layer box are discarded
        connect(c, &QComboBox::activated, this, [this, c] { capa_elegida(c); });
    }
    // These boxes only display what follows from the layer, so the user cannot open them.
    for (QComboBox* c : {ComboP, CombTc, Combo1[1], Combo1[2], Combo1[3]}) c->setEnabled(false);
    // The hover texts of the buttons.
    ComEnt->addItems({QStringLiteral("Puntos (0)"), QStringLiteral("Polilíneas (0)"), QStringLiteral("Todo (0)")});
    // The colours come first because Limpia fills the colour box through color_caja, which reads
    // the panel's palette.
    REcorrer1(-1);
    Limpia();
    // A 1 by 1 panel is the closed state; Mostrar recognises it by a width of at most 1 and widens
    // it again.
    resize(1, 1);
}

// Looks up without inserting, so an unknown number gives null and leaves the map as it was.
QLineEdit* uP::campo(int i) const {
    auto it = Text1.find(i);
    return it == Text1.end() ? nullptr : it->second;
}

// Records the text as displayed, which lets Haz tell an edit from a value that was merely shown.
// Text set directly with setText is not recorded and therefore counts as an edit.
void uP::pon(int c, const QString& t) {
    if (QLineEdit* e = campo(c)) {
        e->setText(t);
        mostrado_[c] = t;
    }
}

// Works in two ways: with an empty texto the box has no items and is painted in rgb; with a text
// it holds that single item on the panel's own background and rgb is ignored.
void uP::color_caja(QComboBox* c, int32_t rgb, const QString& texto) {
    // A box that already shows this is left alone: the panel is cleared at every redraw without a
    // selection, and emptying and filling its boxes again would repaint and lay out the panel.
    const bool igual = c->count() == (texto.isEmpty() ? 0 : 1) && c->currentIndex() == c->count() - 1 &&
                       c->currentText() == texto && (texto.isEmpty() || c->itemText(0) == texto);
    // An empty box has count 0 and index -1, a box with a text has count 1 and index 0; the test
    // above covers both cases by comparing the index with count - 1.
    if (!igual) {
        c->clear();
        if (!texto.isEmpty()) c->addItem(texto);
    }
    QPalette p = c->palette();
    p.setColor(QPalette::Button, texto.isEmpty() ? Color_De_RGB(rgb) : palette().color(QPalette::Window));
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    c->setPalette(p);
    c->setAutoFillBackground(true);
}

QString uP::titulo_de(int c) const {
    const QLineEdit* e = campo(c);
    return e ? e->property("etiqueta").toString() : QString();
}

// Reads the panel's two colours from the settings; the argument is not used. A stored 0 means the
// system's button colour. If both settings hold the same value other than 0, the text is drawn
// with colour 0 so that it does not vanish into the background.
void uP::REcorrer1(int16_t) {
    const QString g = QStringLiteral("Quiloma"), s = QStringLiteral("Colores");
    const QPalette sistema;
    int32_t texto = Ajuste_Lee(g, s, QStringLiteral("Texto"), 8388608).toInt();
    int32_t fondo = Ajuste_Lee(g, s, QStringLiteral("Fondo"), 12566463).toInt();
    QPalette p = palette();
    p.setColor(QPalette::Window, fondo == 0 ? sistema.color(QPalette::Button) : Color_De_RGB(fondo));
    p.setColor(QPalette::WindowText,
               texto == 0 ? sistema.color(QPalette::ButtonText) : Color_De_RGB(fondo == texto ? 0 : texto));
    setPalette(p);
}

// Empties the panel and gives it its starting size, 2850 / 15 = 190 by 5890 / 15 = 392 pixels.
// While folded it only stores the height, which Contrae applies on unfolding.
void uP::CargaBarra() {
    Limpia();
    if (Contraido) Alto_Desplegado = 5890;
    else resize(int(2850 / Tw), int(5890 / Tw));
}

// Closes by disabling the tabs and shrinking to 1 by 1, without hiding the widget. Mostrar undoes
// both.
void uP::descargaBarra() {
    for (QWidget* m : Marcos)
        if (m) m->setEnabled(false);
    resize(1, 1);
}

// Brings the panel up for the current selection. A return inside the guarded lambda leaves only
// the lambda; in the methods that set Rellenando, the reset placed after the guard is still
// reached that way.
void uP::Mostrar() {
    Guarda_Procedimiento(QStringLiteral("Mostrar"), [&] {
        const auto& s = Seleccion;
        const int32_t n = s.NSelPto, m = s.NSelPol;
        // Selected polylines alone do not open the panel: at least one selected point or text is
        // needed.
        if (n == 0 && s.NSelTex == 0) return;
        for (QWidget* w : Marcos)
            if (w) w->setEnabled(true);
        ComEnt->clear();
        ComEnt->addItem(QStringLiteral("Puntos (%1)").arg(n));
        if (m > 0) {
            ComEnt->addItem(QStringLiteral("Polilíneas (%1)").arg(m));
            ComEnt->addItem(QStringLiteral("Todo (%1)").arg(m + n));
        }
        Label4->setText(m + n < 1 ? QStringLiteral("Propiedades") : QStringLiteral("Propiedades (%1)").arg(m + n));
        // The next three lines keep Tipo_Actual within what the selection offers. With 5 points
        // and no polylines, a 1 or a 3 becomes 0; with no points either, it becomes -1 and no tab
        // is filled.
        if (Tipo_Actual < 0 && n > 0) Tipo_Actual = 0;
        if (Tipo_Actual == 1 && m < 1) Tipo_Actual = n > 0 ? 0 : -1;
        if (Tipo_Actual == 3 && (m < 1 || n < 1)) Tipo_Actual = n > 0 ? 0 : -1;
        if (width() <= 1) resize(int(2850 / Tw), height());
        if (Tipo_Actual >= 0) Pestana(Tipo_Actual);
        // Limpia returns at once while points are selected, so here it only takes effect for a
        // selection without points, where it replaces the counts just written with the
        // no-selection text.
        Limpia();
        show();
        raise();
    });
}

// Shows one frame, computes the unfolded height and fills the frame from the selection. Numbers
// other than 0, 1 and 3 are ignored.
void uP::Pestana(int k) {
    if (k != 0 && k != 1 && k != 3) return;
    for (QWidget* w : Marcos)
        if (w) w->hide();
    Marcos[k]->show();
    // For the points tab this is 4020 + 480 + 200 + 405 = 5105 twips, or 340 pixels. The layout's
    // own size hint wins when it is taller, so that larger fonts are not cut off.
    const double h = Alto_Marco[k] + Alto_Tira + 200 + 405;
    Alto_Desplegado = h;
    if (!Contraido) resize(int(2850 / Tw), std::max(sizeHint().height(), int(h / Tw)));
    const auto& s = Seleccion;
    const int32_t n = s.NSelPto, m = s.NSelPol;
    const QString t = k == 0 ? QStringLiteral("Puntos (%1)").arg(n)
                             : k == 1 ? QStringLiteral("Polilíneas (%1)").arg(m) : QStringLiteral("Todo (%1)").arg(m + n);
    const int i = ComEnt->findText(t);
    if (i >= 0) ComEnt->setCurrentIndex(i);
    if (k == 0) Rellena_Pun(0);
    else if (k == 1) Rellena_Pol();
    else Rellena_Todo();
}

void uP::Contrae(bool contraido) {
    Contraido = contraido;
    botones_[0]->setText(contraido ? QStringLiteral("+") : QStringLiteral("–"));
    botones_[0]->setToolTip(contraido ? QStringLiteral("Expandir") : QStringLiteral("Contraer"));
    for (int k : {0, 1, 3}) Marcos[k]->setVisible(!contraido && k == Tipo_Actual);
    // Folded, the height is (480 + 405) / 15 = 59 pixels; unfolded, it is the height last stored
    // by Pestana or CargaBarra. The width is kept.
    resize(width(), contraido ? int((Alto_Tira + 405) / Tw) : int(Alto_Desplegado / Tw));
}

// Fills the points tab from the point at place lugar in the selection, or from the first one when
// lugar is out of range, then replaces each value that is not shared by the selection with Varios.
void uP::Rellena_Pun(int32_t lugar) {
    Rellenando = -1;
    Guarda_Procedimiento(QStringLiteral("Rellena_Pun"), [&] {
        const auto& s = Seleccion;
        const Trabajo& w = W;
        const int32_t n = s.NSelPto;
        if (n == 0) return;
        ComboP1->clear();
        for (int32_t c = 1; c <= w.NCapas; ++c) ComboP1->addItem(w.Capa_Datos[c].Nombre);
        {
            const QSignalBlocker b(HScroll1[2]);
            // The range has one extra position at each end so that Paso can wrap: with 5 points it
            // is 0 to 6, where 0 leads to the fifth and 6 to the first. It stops at 32000, so
            // points further on in the selection are not reached by stepping.
            HScroll1[2]->setRange(0, std::min(n + 1, 32000));
            HScroll1[2]->setValue(0);
        }
        const int32_t p = lugar >= 1 && lugar <= n ? s.SelPto[lugar] : s.SelPto[1];
        Pun_Llena(p);
        // Which values differ among the points selected, found in one pass over them (a window
        // over a dense survey selects hundreds of thousands), then each box written once.
        bool num = false, x = false, y = false, z = false, cod = false, capa_varia = false;
        const auto num_p = w.PtoNum.Vista_De(p), cod_p = w.PtoCod.Vista_De(p);
        const double x_p = w.PtoX[p], y_p = w.PtoY[p], z_p = w.PtoZ[p];
        const int16_t capa_p = w.PtoCapa[p];
        // Starts at 2 because p is SelPto[1] when lugar is 0, as Pestana calls it. Raw coordinates
        // are compared, not their displayed text, so X values of 100.0001 and 100.0002 count as
        // different although the fields are formatted to 3 decimals.
        for (int32_t i = 2; i <= n; ++i) {
            const int32_t q = s.SelPto[i];
            num = num || w.PtoNum.Vista_De(q).Vista() != num_p.Vista();
            x = x || w.PtoX[q] != x_p;
            y = y || w.PtoY[q] != y_p;
            z = z || w.PtoZ[q] != z_p;
            cod = cod || w.PtoCod.Vista_De(q).Vista() != cod_p.Vista();
            capa_varia = capa_varia || w.PtoCapa[q] != capa_p;
        }
        const std::pair<int, bool> varian[] = {{17, num}, {16, x}, {15, y}, {14, z}, {4, cod}};
        for (const auto& [c, distinto] : varian)
            if (distinto && campo(c)->text() != Varios) pon(c, Varios);
        if (capa_varia) {
            ComboP1->setEditText(Varios);
            ComboP1->setCurrentIndex(-1);
            // Takes effect because the index is -1; a current item would hide the placeholder.
            ComboP1->setPlaceholderText(Varios);
            color_caja(ComboP, 0, Varios);
        }
        if (n >= 2) pon(5, Varios), pon(6, Varios);
        // Haz and capa_elegida read this field to choose between one point and the whole
        // selection, so it holds a number only when a single point is meant.
        pon(1, n == 1 ? QString::number(p) : Varios);
    });
    Rellenando = 0;
}

// Writes one point's values into the points tab; a number outside 1 to NPuntos changes nothing.
// The layer is selected by name, so ComboP1 must already list the layers.
void uP::Pun_Llena(int32_t p) {
    // The earlier value is put back at the end instead of 0, because Rellena_Pun calls this in the
    // middle of its own filling and must stay marked as filling.
    const int16_t antes = Rellenando;
    Rellenando = -1;
    const Trabajo& w = W;
    if (p >= 1 && p <= w.NPuntos) {
        pon(17, w.PtoNum[p]);
        pon(16, f3(w.PtoX[p]));
        pon(15, f3(w.PtoY[p]));
        pon(14, f3(w.PtoZ[p]));
        pon(4, w.PtoCod[p]);
        if (const Capa_Datos* c = capa_de(w.PtoCapa[p])) {
            ComboP1->setCurrentIndex(ComboP1->findText(c->Nombre));
            color_caja(ComboP, c->Color);
        }
        pon(5, QStringLiteral("1"));
        pon(6, QString::number(p));
    }
    Rellenando = antes;
}

// Prepares both steppers of the polyline tab and has Mira_Pol fill the values. With one polyline
// its number goes into field 0 and the stepper is hidden; with several, field 0 says Varios, which
// capa_elegida takes to mean all of them.
void uP::Rellena_Pol() {
    Guarda_Procedimiento(QStringLiteral("Rellena_Pol"), [&] {
        const auto& s = Seleccion;
        const int32_t m = s.NSelPol;
        if (m == 0) return;
        const QSignalBlocker b(HScroll1[0]);
        if (m == 1) {
            Poli_Orden = 1;
            Poli_Actual = s.SelPol[1];
            HScroll1[0]->setValue(1);
            HScroll1[0]->hide();
            pon(0, QString::number(Poli_Actual));
        } else {
            // As with the points, positions 0 and m + 1 exist only so that Paso can wrap to the
            // last or the first polyline.
            HScroll1[0]->setRange(0, m + 1);
            HScroll1[0]->show();
            pon(0, Varios);
        }
        Mira_Pol();
        if (m > 1) Poli_Actual = s.SelPol[1];
        const QSignalBlocker b1(HScroll1[1]);
        // The vertex count changes from one polyline to the next, so the range is left wide and
        // Paso wraps by the count of the polyline it is on.
        HScroll1[1]->setRange(0, 32767);
        HScroll1[1]->show();
    });
}

// Shows the first vertex of the first selected polyline, then goes over the vertices of the whole
// selection and marks what differs. It reads SelPol[1] unchecked, so at least one polyline must be
// selected; Rellena_Pol makes sure of that.
void uP::Mira_Pol() {
    Rellenando = -1;
    Guarda_Procedimiento(QStringLiteral("Mira_Pol"), [&] {
        const auto& s = Seleccion;
        const Trabajo& w = W;
        const int32_t P = s.SelPol[1];
        for (QComboBox* c : Combo1) c->clear();
        for (int32_t c = 1; c <= w.NCapas; ++c) Combo1[0]->addItem(w.Capa_Datos[c].Nombre);
        const Capa_Datos* cp = capa_de(w.Poli_Datos[P].Capa);
        Combo1[0]->setCurrentIndex(cp ? Combo1[0]->findText(cp->Nombre) : -1);
        const auto& pol = w.Poli_Datos[P];
        if (pol.NVertices >= 1) {
            const int32_t k = pol.Vertices[1];
            pon(7, w.PtoNum[k]);
            pon(8, f3(w.PtoX[k]));
            pon(9, f3(w.PtoY[k]));
            pon(10, f3(w.PtoZ[k]));
            pon(11, w.PtoCod[k]);
        }
        bool capa_varia = false;
        // The first polyline is included because its later vertices may differ from the first one;
        // its layer needs no comparison with itself, hence the i > 1 below.
        for (int32_t i = 1; i <= s.NSelPol; ++i) {
            const auto& o = w.Poli_Datos[s.SelPol[i]];
            const Capa_Datos* co = capa_de(o.Capa);
            if (i > 1 && co && cp && co->Nombre != cp->Nombre) capa_varia = true;
            for (int32_t v = 1; v <= o.NVertices; ++v) {
                const int32_t k = o.Vertices[v];
                auto varia = [&](int c, const QString& t) {
                    // Compares displayed texts, so coordinates that format alike count as equal
                    // here, unlike in Rellena_Pun. Once a field says Varios it stays so for the
                    // rest of the pass.
                    if (campo(c)->text() != Varios && campo(c)->text() != t) pon(c, Varios);
                };
                varia(7, w.PtoNum[k]);
                varia(8, f3(w.PtoX[k]));
                varia(9, f3(w.PtoY[k]));
                varia(10, f3(w.PtoZ[k]));
                varia(11, w.PtoCod[k]);
            }
        }
        if (capa_varia) {
            Combo1[0]->setCurrentIndex(-1);
            Combo1[0]->setPlaceholderText(Varios);
            color_caja(Combo1[1], 0, Varios);
        } else if (cp) {
            color_caja(Combo1[1], cp->Color);
        }
        pon(12, Varios);
        pon(13, Varios);
    });
    Rellenando = 0;
}

// Takes the layer of the first selected point, or of the first polyline when there are no points,
// as reference and compares the others with it. Name and colour are tracked apart: two layers of
// the same colour leave the colour box painted while the layer box says Varios.
void uP::Rellena_Todo() {
    Rellenando = -1;
    Guarda_Procedimiento(QStringLiteral("Rellena_Todo"), [&] {
        const auto& s = Seleccion;
        const Trabajo& w = W;
        CombT->clear();
        for (int32_t c = 1; c <= w.NCapas; ++c) CombT->addItem(w.Capa_Datos[c].Nombre);
        // Needs at least one selected point or polyline, since one of the two lists is read at
        // place 1.
        const int32_t ref = s.NSelPto > 0 ? w.PtoCapa[s.SelPto[1]] : w.Poli_Datos[s.SelPol[1]].Capa;
        const Capa_Datos* r = capa_de(ref);
        if (!r) return;
        CombT->setCurrentIndex(CombT->findText(r->Nombre));
        color_caja(CombTc, r->Color);
        bool nombre_varia = false, color_varia = false;
        auto compara = [&](int32_t c) {
            const Capa_Datos* d = capa_de(c);
            if (!d) return;
            if (d->Nombre != r->Nombre) nombre_varia = true;
            if (d->Color != r->Color) color_varia = true;
        };
        // The first point supplied the reference, so the loop begins at the second, and it ends
        // early once both differences are known.
        for (int32_t i = 2; i <= s.NSelPto && !(nombre_varia && color_varia); ++i) compara(w.PtoCapa[s.SelPto[i]]);
        if (!color_varia)
            for (int32_t i = 1; i <= s.NSelPol && !(nombre_varia && color_varia); ++i) compara(w.Poli_Datos[s.SelPol[i]].Capa);
        if (nombre_varia) {
            CombT->setCurrentIndex(-1);
            CombT->setPlaceholderText(Varios);
        }
        if (color_varia) color_caja(CombTc, 0, Varios);
    });
    Rellenando = 0;
}

// Puts the panel in its no-selection state. It does nothing while points are selected, so callers
// need not check first.
void uP::Limpia() {
    Guarda_Procedimiento(QStringLiteral("Limpia_pun"), [&] {
        if (Seleccion.NSelPto > 0) return;
        Tipo_Actual = -1;
        // The blanks go through pon and are recorded as displayed, so Enter in a cleared field is
        // not taken for an edit.
        for (int c : {1, 17, 16, 15, 14, 4, 5, 6}) pon(c, QStringLiteral("  "));
        // The boxes are filled again only when what they list changed (see color_caja).
        const Trabajo& w = W;
        bool capas = ComboP1->count() == w.NCapas && ComboP1->currentIndex() == -1 && ComboP1->currentText().isEmpty();
        for (int32_t c = 1; capas && c <= w.NCapas; ++c) capas = ComboP1->itemText(c - 1) == w.Capa_Datos[c].Nombre;
        if (!capas) {
            ComboP1->clear();
            for (int32_t c = 1; c <= w.NCapas; ++c) ComboP1->addItem(w.Capa_Datos[c].Nombre);
        }
        ComboP1->setCurrentIndex(-1);
        const QSignalBlocker b(HScroll1[2]);
        // With an empty range the stepper cannot move, so it cannot ask Paso for a point.
        HScroll1[2]->setRange(0, 0);
        Combo1[0]->setCurrentIndex(-1);
        color_caja(ComboP, 0, QStringLiteral("  "));
        const QString ninguna = QStringLiteral("No hay selección");
        if (ComEnt->count() != 1 || ComEnt->itemText(0) != ninguna || ComEnt->currentText() != ninguna) {
            ComEnt->clear();
            ComEnt->addItem(ninguna);
        }
        ComEnt->setCurrentIndex(0);
        Label4->setText(QStringLiteral("Propiedades"));
    });
}

// Emits the first vertex of a polyline; a pol of 0 means none is chosen, and a polyline without
// vertices emits nothing.
void uP::Capa_Pol(int32_t pol) {
    if (Seleccion.NSelPol > 0 && pol != 0 && pol <= W.NPol && W.Poli_Datos[pol].NVertices >= 1)
        emit Puntito(W.Poli_Datos[pol].Vertices[1]);
}

// Stepper 2 walks the selected points, 0 the selected polylines and 1 the vertices of the current
// polyline. A polyline step does its own part and then runs on into the vertex part at position 1,
// so that the new polyline also shows its first vertex.
void uP::Paso(int stepper, int posicion) {
    const auto& s = Seleccion;
    const Trabajo& w = W;
    if (s.NSelPto == 0) return;
    QScrollBar* b = HScroll1[stepper];
    // The corrected position is written back to the same bar that called this method; unblocked,
    // that would call it again.
    const QSignalBlocker bloqueo(b);
    if (stepper == 2) {
        const int32_t n = std::min<int32_t>(s.NSelPto, 32000);
        // Wraps at both ends: with 5 points, position 0 gives 5 and position 6 gives 1.
        int p = posicion < 1 ? n : posicion > n ? 1 : posicion;
        b->setValue(p);
        const int32_t q = s.SelPto[p];
        pon(1, QString::number(q));
        Pun_Llena(q);
        emit Puntito(q);
        return;
    }
    const int32_t m = s.NSelPol;
    if (m == 0) return;
    if (stepper == 0) {
        const int q = posicion < 1 ? m : posicion > m ? 1 : posicion;
        b->setValue(q);
        Poli_Orden = q;
        Poli_Actual = s.SelPol[q];
        Rellenando = -1;
        Capa_Pol(Poli_Actual);
        const auto& pol = w.Poli_Datos[Poli_Actual];
        {
            const QSignalBlocker b1(HScroll1[1]);
            // Moves the vertex bar to the first vertex, so that the next step forward reaches the
            // second.
            HScroll1[1]->setValue(1);
        }
        pon(0, QStringLiteral("%1 / %2").arg(q).arg(m));
        pon(5, QStringLiteral("1 / %1").arg(pol.NVertices));
        // The figures of the polyline reached.
        double area = 0, largo = 0, largo_3d = 0;
        QString l;
        // Fills the area and the lengths through its reference arguments; the fields below use
        // area and largo.
        Poli_superficie_perimetro(Poli_Actual, area, largo, largo_3d, l, 0);
        pon(12, Formato_Num(area, 2) + QStringLiteral(" m2"));
        pon(13, f3(largo) + QStringLiteral(" m"));
        const int32_t V = pol.NVertices >= 1 ? pol.Vertices[1] : 0;
        // From here on the call goes on as a vertex step to the first vertex.
        posicion = 1;
        stepper = 1;
        if (V < 1) {
            Rellenando = 0;
            return;
        }
    }
    // Until a polyline has been chosen Poli_Actual is 0, and the first selected one is used.
    if (Poli_Actual == 0) Poli_Actual = s.SelPol[1];
    const auto& pol = w.Poli_Datos[Poli_Actual];
    const int32_t c = pol.NVertices;
    if (c < 1) return;
    const int v = posicion < 1 ? c : posicion > c ? 1 : posicion;
    {
        // In a vertex step this bar is already blocked by the blocker above. QSignalBlocker
        // restores the state it found, so nesting them does not unblock it early.
        const QSignalBlocker b1(HScroll1[1]);
        HScroll1[1]->setValue(v);
    }
    const int32_t V = pol.Vertices[v];
    Rellenando = -1;
    if (Poli_Orden == 0) Poli_Orden = 1;
    // Once this reads like "2 / 7" and no longer Varios, a layer choice in capa_elegida applies to
    // Poli_Actual alone.
    pon(0, QStringLiteral("%1 / %2").arg(Poli_Orden).arg(m));
    pon(5, QStringLiteral("%1 / %2").arg(v).arg(c));
    pon(6, QString::number(V));
    pon(7, w.PtoNum[V]);
    pon(8, f3(w.PtoX[V]));
    pon(9, f3(w.PtoY[V]));
    pon(10, f3(w.PtoZ[V]));
    pon(11, w.PtoCod[V]);
    if (const Capa_Datos* cp = capa_de(pol.Capa)) {
        Combo1[0]->setCurrentIndex(Combo1[0]->findText(cp->Nombre));
        color_caja(Combo1[1], cp->Color);
        color_caja(Combo1[3], 0, QString::number(cp->Grosor));
        color_caja(Combo1[2], 0, QString::number(cp->Tipo));
    }
    Rellenando = 0;
    emit Puntito(V);
}

// Applies the text of field c to the target points. It stops without touching W if the field is
// not an editable one, still says Varios, is unchanged, or holds a coordinate that is not a
// number.
void uP::Haz(int c) {
    Guarda_Procedimiento(QStringLiteral("Haz"), [&] {
        QLineEdit* e = campo(c);
        if (!e) return;
        QString s = e->text();
        if (s == Varios || !(c == 17 || c == 7 || es_coordenada(c) || c == 4 || c == 11)) return;
        // The display text left unchanged is not written back: it would round the value.
        if (s == mostrado_[c]) return;
        // A lone "@" does not count as an increment, so in a coordinate field it is refused below
        // as not being a number.
        const bool incremento = s.size() > 1 && s.startsWith(u'@');
        if (incremento) s.remove(0, 1);
        if (es_coordenada(c) && !es_numero(s)) {
            MsgBox(QStringLiteral("\"") + s + QStringLiteral("\" no es un número."), msg::Exclamacion, titulo_de(c));
            return;
        }
        const double v = Val_Punto(s);
        Trabajo& w = W;
        const auto& sel = Seleccion;
        std::vector<int32_t> destinos;
        // While Tipo_Actual is 0, a number in field 1 aims the edit at that single point. A value
        // of 0 there, or another Tipo_Actual, makes every selected point a target.
        const int32_t uno = Tipo_Actual == 0 ? int32_t(Val_Punto(campo(1)->text())) : 0;
        if (uno != 0) {
            if (uno < 1 || uno > w.NPuntos) {
                MsgBox(QStringLiteral("No hay punto nº ") + QString::number(uno), msg::Exclamacion, titulo_de(1));
                return;
            }
            destinos.push_back(uno);
        } else {
            for (int32_t i = 1; i <= sel.NSelPto; ++i) destinos.push_back(sel.SelPto[i]);
        }
        if (destinos.empty()) return;
        // A panel edit is undone like any command.
        Deshacer(0);
        for (int32_t k : destinos) {
            switch (c) {
            case 17: w.PtoNum[k] = incremento && destinos.size() > 1 ? w.PtoNum[k] + s : s; break;
            case 7: w.PtoNum[k] = incremento ? w.PtoNum[k] + s : s; break;
            case 16: case 8: {
                double& x = w.PtoX[k];
                // With "@1.5", an X of 100 becomes 101.5, and a second Enter on the same text
                // makes it 103. Without "@" each target gets the value itself.
                x = incremento ? x + v : v;
                break;
            }
            case 15: case 9: {
                double& y = w.PtoY[k];
                y = incremento ? y + v : v;
                break;
            }
            case 14: case 10: {
                double& z = w.PtoZ[k];
                z = incremento ? z + v : v;
                break;
            }
            case 4: case 11: w.PtoCod[k] = s; break;
            }
        }
        // "@" keeps adding at every Enter; a plain value is now what the field shows.
        if (!incremento) mostrado_[c] = e->text();
        // In the 3D view an edited coordinate is shown where the point now stands.
        if (En3D_Estado.Activa == -1 && (c == 8 || c == 9 || c == 10 || c == 14 || c == 15 || c == 16)) En3d_Pon();
        // Emitted once after the loop, so a large selection costs one redraw request and not one
        // per point.
        emit Redibuja();
    });
}

// Moves the points or polylines that the box stands for to the chosen layer. It ignores calls
// while Rellenando is -1.
void uP::capa_elegida(QComboBox* caja) {
    if (Rellenando == -1) return;
    Guarda_Procedimiento(QStringLiteral("ComboP1_Change"), [&] {
        Trabajo& w = W;
        const auto& s = Seleccion;
        int32_t k = 0;
        // Layers are found by name and the first match wins; a text that names no layer changes
        // nothing.
        for (int32_t c = 1; c <= w.NCapas && k == 0; ++c)
            if (w.Capa_Datos[c].Nombre == caja->currentText()) k = c;
        if (k == 0) return;
        if (caja == ComboP1) {
            color_caja(ComboP, w.Capa_Datos[k].Color);
            const int32_t uno = int32_t(Val_Punto(campo(1)->text()));
            if (uno >= 1 && uno <= w.NPuntos) {
                // Choosing the layer the point already has returns before Deshacer, so no undo
                // step is taken for it.
                if (w.PtoCapa[uno] == k) return;
                Deshacer(0);
                w.PtoCapa[uno] = int16_t(k);
            } else {
                Deshacer(0);
                for (int32_t i = 1; i <= s.NSelPto; ++i) w.PtoCapa[s.SelPto[i]] = int16_t(k);
            }
            emit Redibuja();
        } else if (caja == CombT) {
            color_caja(CombTc, w.Capa_Datos[k].Color);
            Deshacer(0);
            for (int32_t i = 1; i <= s.NSelPto; ++i) w.PtoCapa[s.SelPto[i]] = int16_t(k);
            // This box covers the whole selection, so the polylines change layer together with the
            // points.
            for (int32_t i = 1; i <= s.NSelPol; ++i) w.Poli_Datos[s.SelPol[i]].Capa = k;
            emit Redibuja();
        } else if (caja == Combo1[0] && s.NSelPol > 0 && w.NPol > 0) {
            std::vector<int32_t> destinos;
            // Varios in field 0 means no single polyline has been stepped to, so all the selected
            // ones are changed; otherwise only Poli_Actual is. The points of these polylines keep
            // their own layers.
            if (campo(0)->text() == Varios)
                for (int32_t i = 1; i <= s.NSelPol; ++i) destinos.push_back(s.SelPol[i]);
            else if (Poli_Actual >= 1 && Poli_Actual <= w.NPol)
                destinos.push_back(Poli_Actual);
            Deshacer(0);
            for (int32_t p : destinos) w.Poli_Datos[p].Capa = k;
            color_caja(Combo1[1], w.Capa_Datos[k].Color);
            // Each changed polyline is announced by itself here, where the other two boxes emit
            // Redibuja.
            for (int32_t p : destinos) emit Polilin(p);
        }
    });
}

// Asks for a new text for field c in a dialog and applies it. With an empty inicial the dialog
// gets the field's present text, otherwise it gets inicial, the key just typed. The field is
// coloured while the dialog is open.
void uP::pide(int c, const QString& inicial) {
    QLineEdit* e = campo(c);
    if (!e) return;
    e->setStyleSheet(QStringLiteral("background: rgb(0,255,255)"));
    const QString r = inicial.isEmpty() ? Ext_Pide_Texto(e->text(), titulo_de(c)) : Ext_Pide_Texto2(inicial, titulo_de(c));
    e->setStyleSheet(QString());
    // An empty answer leaves the field alone, so a value cannot be blanked this way.
    if (r.isEmpty()) return;
    // Set directly and not through pon, so that mostrado_ keeps the old text and Haz sees the
    // difference.
    e->setText(r);
    // Field 1 only says which point later edits go to; Haz writes nothing for it, so the number is
    // recorded as displayed here.
    if (c == 1) mostrado_[1] = r;
    if (c != 0) Haz(c);
}

// Handles the buttons, the layer boxes, the text fields and the dragging of the panel, in that
// order. Returning true swallows the event; false lets the widget handle it as well.
bool uP::eventFilter(QObject* o, QEvent* e) {
    // The icon buttons: their tip, and what a press does.
    for (int i = 0; i < 4; ++i) {
        if (o != botones_[i]) continue;
        // Only buttons 0 to 2 have an entry, so the i < 3 test below keeps the close button from
        // reading past the end.
        static const struct {
            int imagen;
            const char *orden, *ayuda;
        } tips[3] = {{9368, "Contraer / Expandir", "Reduce o maximiza el cuadro de proiedades."},
                     {2216, "Captura entidades",
                      "Cambia el cursor para poder capturar entidades por selección o por ventana"},
                     {8011, "Uso de <@> Arroba",
                      "Si pones '@1' en la propiedad X/Y/Z incrementará en esa coordenada los valores exitentes en 1m "
                      "cada vez que se pulsa enter.Si lo escribes en el código o en el nombre lo añadirá al final del "
                      "valor exitente."}};
        if (e->type() == QEvent::Enter && i < 3)
            emit Etiqueta(tips[i].imagen, QStringLiteral("Propiedades:"), QString::fromUtf8(tips[i].orden),
                          QString::fromUtf8(tips[i].ayuda));
        else if (e->type() == QEvent::Leave)
            emit Etiqueta(0, QString(), QString(), QString());
        else if (e->type() == QEvent::MouseButtonRelease) {
            if (i == 0) Contrae(!Contraido);
            else if (i == 1) emit Captura();
            else if (i == 3) resize(1, 1);
        }
        return false;
    }
    if (auto* c = qobject_cast<QComboBox*>(o); c && e->type() == QEvent::KeyPress) return true;
    for (const auto& [i, t] : Text1) {
        if (o != t) continue;
        if (e->type() == QEvent::MouseButtonDblClick) {
            pide(i, QString());
            return true;
        }
        if (e->type() == QEvent::FocusIn) t->setStyleSheet(QStringLiteral("background: rgb(0,255,255)"));
        if (e->type() == QEvent::FocusOut) t->setStyleSheet(QString());
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Enter applies the field again without a dialog, which is how an "@" increment is
            // repeated; selecting the text afterwards leaves it ready to be replaced.
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                Haz(i);
                t->selectAll();
                return true;
            }
            // Only printable keys open the dialog. Arrows, Tab and the like go on to the field
            // itself.
            if (!k->text().isEmpty() && k->text()[0].isPrint()) {
                const QString antes = t->text();
                pide(i, k->text());
                // Field 0 is not applied by pide, so its earlier text is put back.
                if (i == 0) t->setText(antes);
                return true;
            }
        }
        return false;
    }
    // The title bar, its label and the tab frames drag the panel.
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
        e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        // On a release, buttons() no longer includes the button let go, and on a move button() is
        // empty; joining the two covers both.
        const int b = (m->buttons() | m->button()) & Qt::LeftButton ? 1 : 0;
        // Global coordinates do not shift when the panel itself moves under the pointer during a
        // drag.
        const QPointF g = m->globalPosition();
        if (e->type() == QEvent::MouseButtonPress) emit MouseDown(b, 0, g.x(), g.y());
        else if (e->type() == QEvent::MouseMove) emit Mueve(b, 0, g.x(), g.y());
        else emit Graba(m->button() == Qt::LeftButton ? 1 : 0, 0, g.x(), g.y());
    }
    return false;
}

} // namespace qlm
