// The windows of the dialog service that show text of their own: the monospaced message window
// of the listings and the triangle solver.
#include "shell/dialogos_qt.h"
#include "core/numeros_texto.h"
#include "platform/fuentes.h"
#include "terrain/triangulo_resuelve.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <array>

namespace qlm {

namespace {

// Both windows of text use this, so the listing and the triangle result share one look. Lines are
// not wrapped because a wrapped row would break columns aligned with spaces in the monospaced
// font. The parent widget owns the box and deletes it.
QPlainTextEdit* texto_fijo(QWidget* padre) {
    auto* t = new QPlainTextEdit(padre);
    t->setReadOnly(true);
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    t->setFont(Fuente_Qt(Familia_Mono));
    return t;
}

} // namespace

// The dialog lives on the stack and exec blocks until it closes, so the child widgets made with
// new go away with it on return.
void Dialogos_Qt::Listado(const QString& texto, const QString& titulo) {
    QDialog d(QApplication::activeWindow());
    d.setWindowTitle(titulo.isEmpty() ? QStringLiteral("Quiloma") : titulo);
    auto* capa = new QVBoxLayout(&d);
    QPlainTextEdit* t = texto_fijo(&d);
    // The replacement changes a string in place, so it works on a copy and the caller's text stays
    // as it was.
    t->setPlainText(QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    const QFontMetrics fm(t->font());
    int ancho = 0;
    for (const QString& l : t->toPlainText().split(u'\n')) ancho = std::max(ancho, fm.horizontalAdvance(l));
    // The window fits its text up to a limit, after which the scroll bars take over. With a line
    // spacing of 15 pixels, 20 lines ask for 15 * 22 = 330 pixels, and from 38 lines on the height
    // stays at 600.
    t->setMinimumSize(std::min(ancho + 40, 1000), std::min(fm.lineSpacing() * (t->blockCount() + 2), 600));
    capa->addWidget(t);
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok, &d);
    QObject::connect(botones, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    capa->addWidget(botones);
    d.exec();
}

// There is no button to solve: each edit or change of case solves again and replaces the result,
// or shows the solver's error text in its place.
void Dialogos_Qt::Triangulo() {
    QDialog d(QApplication::activeWindow());
    d.setWindowTitle(QStringLiteral("Resolución de triángulos"));
    auto* capa = new QVBoxLayout(&d);
    auto* caso = new QComboBox(&d);
    caso->addItems({QStringLiteral("Tres lados: a, b, c"), QStringLiteral("Dos lados y el ángulo entre ellos: a, b, C"),
                    QStringLiteral("Dos ángulos y el lado entre ellos: A, B, c"),
                    QStringLiteral("Dos ángulos y el lado opuesto al primero: A, B, a")});
    capa->addWidget(caso);
    auto* formulario = new QFormLayout;
    std::array<QLineEdit*, 3> datos{};
    std::array<QLabel*, 3> rotulos{};
    for (size_t i = 0; i < 3; ++i) {
        datos[i] = new QLineEdit(&d);
        rotulos[i] = new QLabel(&d);
        formulario->addRow(rotulos[i], datos[i]);
    }
    capa->addLayout(formulario);
    QPlainTextEdit* resultado = texto_fijo(&d);
    resultado->setMinimumSize(420, 200);
    capa->addWidget(resultado);
    capa->addWidget(new QLabel(QStringLiteral("Ángulos en grados centesimales; el lado a es el opuesto al ángulo A."), &d));
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Close, &d);
    QObject::connect(botones, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    capa->addWidget(botones);

    // The rows follow the order of the combo box entries, and the same index is cast to
    // Caso_Triangulo. A new or moved case must change in all three places at once.
    const std::array<std::array<const char*, 3>, 4> nombres = {{{"Lado a", "Lado b", "Lado c"},
                                                               {"Lado a", "Lado b", "Ángulo C"},
                                                               {"Ángulo A", "Ángulo B", "Lado c"},
                                                               {"Ángulo A", "Ángulo B", "Lado a"}}};
    // It captures the local variables by reference, which holds because exec below keeps this
    // function running while the signals can arrive.
    auto resuelve = [&] {
        // A combo box without a selection reports -1, which would index before the table of names;
        // it counts as the first case.
        const int k = std::max(caso->currentIndex(), 0);
        for (size_t i = 0; i < 3; ++i) rotulos[i]->setText(QString::fromUtf8(nombres[size_t(k)][i]));
        Triangulo_Resuelto r;
        QString error;
        if (Triangulo_Resuelve(Caso_Triangulo(k), Val_Punto(datos[0]->text()), Val_Punto(datos[1]->text()),
                               Val_Punto(datos[2]->text()), r, error))
            resultado->setPlainText(Triangulo_Texto(r).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        else
            resultado->setPlainText(error);
    };
    QObject::connect(caso, &QComboBox::currentIndexChanged, &d, resuelve);
    for (QLineEdit* e : datos) QObject::connect(e, &QLineEdit::textChanged, &d, resuelve);
    // The labels were created without text, so this first call names them before the window
    // appears.
    resuelve();
    d.exec();
}

} // namespace qlm
