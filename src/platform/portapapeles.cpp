/*
 * Reads, sets and clears the system clipboard's text, doing nothing when no GUI application
 * exists.
 */
#include "platform/portapapeles.h"

#include <QClipboard>
#include <QGuiApplication>

namespace qlm {

namespace {
// The cast gives null without an application or with a plain QCoreApplication.
QClipboard* portapapeles() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr; }
} // namespace

QString Portapapeles_Texto() {
    QClipboard* c = portapapeles();
    return c ? c->text() : QString();
}

void Portapapeles_Pon(const QString& texto) {
    if (QClipboard* c = portapapeles()) c->setText(texto);
}

void Portapapeles_Vacia() {
    if (QClipboard* c = portapapeles()) c->clear();
}

} // namespace qlm
