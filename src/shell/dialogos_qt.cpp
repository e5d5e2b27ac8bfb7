/*
 * Shows the program's messages, questions, error report and printer and colour choices as modal Qt
 * dialogs, and turns what the user did into the answer codes, indices or strings the callers
 * expect. Servicios_Ventana_Conecta registers the factories through which the rest of the program
 * gets these services. The dialogs built here live on the stack, take the active window as parent,
 * block until closed and are read before they are destroyed. The table editors, the properties and
 * the choice of a work are passed on to functions elsewhere. Dialogos_Qt declares no fields, so
 * its methods do not depend on one another's order.
 */
#include "shell/dialogos_qt.h"

#include "platform/asistente_kv.h"
#include "platform/editor_eje.h"
#include "platform/ventana_obra.h"
#include "platform/visor_obras.h"
#include "platform/picture.h"

#include <QColorDialog>
#include <QInputDialog>

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QDir>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace qlm {

// The first factory makes a new Dialogos_Qt on each call and gives its ownership to the caller;
// the other three are plain functions handed over without being called here.
void Servicios_Ventana_Conecta() {
    Dialogos_Fabrica_Pon([]() -> std::unique_ptr<Servicio_Dialogos> { return std::make_unique<Dialogos_Qt>(); });
    Dialogos_Eje_Fabrica_Pon(Dialogos_Eje_Qt);
    Dialogos_Kv_Fabrica_Pon(Dialogos_Kv_Qt);
    Ventana_Obra_Fabrica_Pon(Ventana_Obra_Qt);
}

namespace {

QString titulo_o_programa(const QString& t) { return t.isEmpty() ? QStringLiteral("Quiloma") : t; }

QWidget* ventana_activa() { return QApplication::activeWindow(); }

// The picture of the standard answer a button's caption names (none for another caption), so that
// a question with buttons of its own looks as the message boxes with standard buttons do.
std::optional<QStyle::StandardPixmap> icono_de_respuesta(QString texto) {
    texto = texto.remove(u'&').simplified().toLower();
    static const std::pair<const char16_t*, QStyle::StandardPixmap> respuestas[] = {
        {u"sí", QStyle::SP_DialogYesButton},         {u"si", QStyle::SP_DialogYesButton},
        {u"no", QStyle::SP_DialogNoButton},          {u"aceptar", QStyle::SP_DialogOkButton},
        {u"cancelar", QStyle::SP_DialogCancelButton}, {u"guardar", QStyle::SP_DialogSaveButton},
        {u"guardar como", QStyle::SP_DialogSaveButton}, {u"no guardar", QStyle::SP_DialogDiscardButton},
        {u"descartar", QStyle::SP_DialogDiscardButton}, {u"cerrar", QStyle::SP_DialogCloseButton},
        {u"abrir", QStyle::SP_DialogOpenButton},     {u"aplicar", QStyle::SP_DialogApplyButton},
        {u"ayuda", QStyle::SP_DialogHelpButton},     {u"reintentar", QStyle::SP_DialogRetryButton},
        {u"anular", QStyle::SP_DialogAbortButton},   {u"abortar", QStyle::SP_DialogAbortButton},
        {u"omitir", QStyle::SP_DialogIgnoreButton},  {u"ignorar", QStyle::SP_DialogIgnoreButton},
    };
    for (const auto& [nombre, icono] : respuestas)
        if (texto == QStringView(nombre)) return icono;
    return std::nullopt;
}

} // namespace

// The style packs three choices in one number: the bits of 0x70 pick the icon, the lowest three
// bits the set of buttons, and Boton2 or Boton3 the default button. An unknown icon shows none and
// an unknown set shows just Ok.
int Dialogos_Qt::Mensaje(const QString& texto, int estilo, const QString& titulo) {
    QMessageBox box(ventana_activa());
    box.setWindowTitle(titulo_o_programa(titulo));
    box.setText(texto);
    switch (estilo & 0x70) {
    case msg::Critico: box.setIcon(QMessageBox::Critical); break;
    case msg::Pregunta: box.setIcon(QMessageBox::Question); break;
    case msg::Exclamacion: box.setIcon(QMessageBox::Warning); break;
    case msg::Informacion: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    // Each button is paired with the code the caller gets back. The order in the list matters: the
    // default button is chosen by position, and the last entry is the final fallback.
    struct B { QMessageBox::StandardButton boton; int respuesta; };
    std::vector<B> botones;
    switch (estilo & 7) {
    case msg::OkCancelar: botones = {{QMessageBox::Ok, msg::RespOk}, {QMessageBox::Cancel, msg::RespCancelar}}; break;
    case msg::AbortarReintentarIgnorar:
        botones = {{QMessageBox::Abort, msg::RespAbortar}, {QMessageBox::Retry, msg::RespReintentar},
                   {QMessageBox::Ignore, msg::RespIgnorar}};
        break;
    case msg::SiNoCancelar:
        botones = {{QMessageBox::Yes, msg::RespSi}, {QMessageBox::No, msg::RespNo}, {QMessageBox::Cancel, msg::RespCancelar}};
        break;
    case msg::SiNo: botones = {{QMessageBox::Yes, msg::RespSi}, {QMessageBox::No, msg::RespNo}}; break;
    case msg::ReintentarCancelar:
        botones = {{QMessageBox::Retry, msg::RespReintentar}, {QMessageBox::Cancel, msg::RespCancelar}};
        break;
    default: botones = {{QMessageBox::Ok, msg::RespOk}}; break;
    }
    QMessageBox::StandardButtons todos;
    for (const auto& b : botones) todos |= b.boton;
    box.setStandardButtons(todos);
    // Positions count from 0 in the list above, not in the order Qt draws the buttons. Boton3 on a
    // set of two gives 2, which fails the size test below, and the default is then left to Qt.
    size_t defecto = (estilo & msg::Boton3) ? 2 : (estilo & msg::Boton2) ? 1 : 0;
    if (defecto < botones.size()) box.setDefaultButton(botones[defecto].boton);
    box.exec();
    auto pulsado = box.standardButton(box.clickedButton());
    for (const auto& b : botones)
        if (b.boton == pulsado) return b.respuesta;
    // Closed with the window button: Cancel when there is one, otherwise the only answer.
    for (const auto& b : botones)
        if (b.respuesta == msg::RespCancelar) return b.respuesta;
    // The list has at least one entry, since the default case adds Ok. For a set with several
    // answers and no Cancel this is the last one: No for SiNo, Ignorar for
    // AbortarReintentarIgnorar.
    return botones.back().respuesta;
}

// The answer is the position of the pressed button in the list of captions, counted from 0. The
// second parameter carries the icon bits and also the Boton2 and Boton3 flags, as the style of
// Mensaje does.
int Dialogos_Qt::Mensaje_Botones(const QString& texto, int icono, const QString& titulo, const QStringList& botones) {
    QMessageBox box(ventana_activa());
    box.setWindowTitle(titulo_o_programa(titulo));
    box.setText(texto);
    switch (icono & 0x70) {
    case msg::Critico: box.setIcon(QMessageBox::Critical); break;
    case msg::Pregunta: box.setIcon(QMessageBox::Question); break;
    case msg::Exclamacion: box.setIcon(QMessageBox::Warning); break;
    case msg::Informacion: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    std::vector<QPushButton*> b;
    // Buttons with captions of their own get no picture from the message box, so they are given
    // one here, and only when the current style puts icons on dialog buttons.
    const bool con_iconos = box.style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons, nullptr, &box);
    for (const QString& t : botones) {
        b.push_back(box.addButton(t, QMessageBox::ActionRole));
        // Inside this condition the name icono is the picture found for the caption and hides the
        // parameter; the default button further down reads the parameter again.
        if (const auto icono = icono_de_respuesta(t); icono && con_iconos)
            b.back()->setIcon(box.style()->standardIcon(*icono, nullptr, b.back()));
    }
    // With no captions nothing is shown and -1 tells the caller so. The lines below also rely on
    // there being at least one button.
    if (b.empty()) return -1;
    const size_t defecto = (icono & msg::Boton3) ? 2 : (icono & msg::Boton2) ? 1 : 0;
    // A default beyond the list falls back to the first button: Boton3 with two captions gives 2,
    // which is not below 2, so button 0 is used.
    box.setDefaultButton(b[defecto < b.size() ? defecto : 0]);
    // Esc and the window's close button answer the second button (the one that changes nothing).
    box.setEscapeButton(b.size() >= 2 ? b[1] : b.front());
    box.exec();
    for (size_t i = 0; i < b.size(); ++i)
        if (box.clickedButton() == b[i]) return int(i);
    // When no button of the list matches, the answer is the same one the escape button stands for.
    return b.size() >= 2 ? 1 : 0;
}

// An accepted empty text and a cancelled box both return an empty string; only the flag tells them
// apart. Callers that do not need the difference may pass a null pointer.
QString Dialogos_Qt::Entrada(const QString& pregunta, const QString& titulo, const QString& defecto,
                             bool* cancelado) {
    bool ok = false;
    QString r = QInputDialog::getText(ventana_activa(), titulo_o_programa(titulo), pregunta, QLineEdit::Normal,
                                      defecto, &ok);
    if (cancelado) *cancelado = !ok;
    return ok ? r : QString();
}

// Returns true when the user chose to send the report and false when the window was closed.
// Nothing is sent here: that is left to the caller.
bool Dialogos_Qt::Informe_Error(const Informe_Error_Textos& t) {
    QDialog d(ventana_activa());
    d.setWindowTitle(QStringLiteral("Quiloma") + t.version);
    auto* lay = new QVBoxLayout(&d);
    auto* cab = new QLabel(t.cabecera, &d);
    cab->setWordWrap(true);
    lay->addWidget(cab);
    auto* detalle = new QPlainTextEdit(&d);
    detalle->setReadOnly(true);
    detalle->setPlainText(t.origen + QStringLiteral(": ") + t.ultima_orden + u'\n' + t.mensaje);
    lay->addWidget(detalle);
    auto* inv = new QLabel(t.invitacion, &d);
    inv->setWordWrap(true);
    lay->addWidget(inv);
    auto* botones = new QDialogButtonBox(&d);
    auto* enviar = botones->addButton(QStringLiteral("Enviar Informe"), QDialogButtonBox::AcceptRole);
    botones->addButton(QDialogButtonBox::Close);
    QObject::connect(botones, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botones, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    lay->addWidget(botones);
    enviar->setDefault(false);
    return d.exec() == QDialog::Accepted;
}

// The name in pdf stands for the program's own PDF output and not for an installed printer, so it
// is not looked up as the printer to preselect. It comes back when the user picks printing to a
// PDF file. Cancelling returns an empty string, which callers must not take for a printer name.
QString Dialogos_Qt::Impresora(const QString& actual, const QString& pdf) {
    QPrinter impresora;
    if (actual != pdf) impresora.setPrinterName(actual);
    QPrintDialog d(&impresora, ventana_activa());
    d.setWindowTitle(QStringLiteral("Impresora predeterminada:"));
    if (d.exec() != QDialog::Accepted) return QString();
    // Printing to a file is what the program's own PDF writer does.
    return impresora.outputFormat() == QPrinter::PdfFormat ? pdf : impresora.printerName();
}

void Dialogos_Qt::Abre_Url(const QString& url) {
    // Without a program for the document the user is told where it is, rather than nothing.
    if (QDesktopServices::openUrl(QUrl(url))) return;
    // A local file is shown as a path in the system's own style, which the user can look up in a
    // file manager; other addresses are shown as received.
    const QUrl u(url);
    QMessageBox::information(ventana_activa(), QStringLiteral("Quiloma"),
                             QStringLiteral("No hay un programa para abrir:\n") +
                                 (u.isLocalFile() ? QDir::toNativeSeparators(u.toLocalFile()) : url));
}

bool Dialogos_Qt::Propiedades(Formulario_Propiedades& f) { return Propiedades_Qt_Muestra(f); }

// From here on the calls are handed straight to the functions that show each window. The tables go
// by reference, so an editor works on the caller's own object.
QString Dialogos_Qt::Elige_Obra(const Peticion_Obra& p) { return Visor_Obras_Muestra(p); }
bool Dialogos_Qt::Editor_Puntos(Tabla_Puntos& t) { return Editor_Puntos_Muestra(t); }
bool Dialogos_Qt::Editor_Dibujos(Tabla_Dibujos& t) { return Editor_Dibujos_Muestra(t); }
bool Dialogos_Qt::Editor_Polilineas(Tabla_Polilineas& t) { return Editor_Polilineas_Muestra(t); }
bool Dialogos_Qt::Editor_Textos(Tabla_Textos& t) { return Editor_Textos_Muestra(t); }
bool Dialogos_Qt::Editor_Secciones_PK(Tabla_Secciones_PK& t) { return Editor_Secciones_PK_Muestra(t); }
bool Dialogos_Qt::Editor_Capas(Tabla_Capas& t) { return Editor_Capas_Muestra(t); }
bool Dialogos_Qt::Editor_Poligonal(Tabla_Poligonal& t) { return Editor_Poligonal_Muestra(t); }
void Dialogos_Qt::Ventana_Ascii(Ventana_Ascii_Modelo& m) { Ventana_Ascii_Muestra(m); }

} // namespace qlm

namespace qlm {

// The return value 0 stands both for a cancelled dialog and for black. The second output separates
// them: it is cleared first and becomes 250 only when black was really chosen, so a caller that
// passes null cannot tell the two apart.
int32_t Dialogos_Qt::Elige_Color(const QString& titulo, const QString& inicial, int* segundo) {
    if (segundo) *segundo = 0;
    // A starting text that is not a whole number converts to 0, and the dialog opens on the colour
    // that value gives.
    const QColor c = QColorDialog::getColor(Color_De_RGB(inicial.toInt()), QApplication::activeWindow(), titulo);
    if (!c.isValid()) return 0;
    const int32_t bgr = RGB(c.red(), c.green(), c.blue());
    if (bgr == 0 && segundo) *segundo = 250;
    return bgr;
}

} // namespace qlm
