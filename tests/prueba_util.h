// Helpers shared by the tests.
#pragma once

#include "platform/dialogos.h"

#include <QProcess>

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

} // namespace qlm::prueba
