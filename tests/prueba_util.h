// Helpers shared by the tests.
#pragma once

#include "platform/dialogos.h"

#include <QProcess>
#include <QTimer>

#include <functional>

namespace qlm::prueba {

// The scripted dialog double installed for the running test.
inline Dialogos_Guion& Guion() { return static_cast<Dialogos_Guion&>(Dialogos()); }

// A Python that imports `modulo` (the judging tools of some tests), "" when none does. The Debian
// packages install for the system's Python, which another python3 on the path may hide.
inline QString Python_Con(const QString& modulo) {
    for (const QString& p : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess q;
        q.start(p, {QStringLiteral("-c"), QStringLiteral("import ") + modulo});
        if (q.waitForFinished(60000) && q.exitStatus() == QProcess::NormalExit && q.exitCode() == 0) return p;
    }
    return QString();
}

// Answers a menu or a modal window that the code under test opens with an event loop of its own:
// `intento` runs every few milliseconds while the guard lives, until it returns true (it found the
// window and answered it). A one-shot timer is not enough: it can fire in an event pass the code
// makes before the window is up, and the window then waits for ever.
class Al_Abrirse {
public:
    explicit Al_Abrirse(std::function<bool()> intento) : intento_(std::move(intento)) {
        QObject::connect(&reloj_, &QTimer::timeout, [this] {
            if (intento_()) reloj_.stop();
        });
        reloj_.start(5);
    }
    // True once `intento` answered.
    bool Hecho() const { return !reloj_.isActive(); }

private:
    std::function<bool()> intento_;
    QTimer reloj_;
};

} // namespace qlm::prueba
