/*
 * Swaps the application's toolkit translator, found again by its object name among the
 * application's direct children. The old one is removed and deleted before the new file is tried,
 * so a failed load leaves none installed.
 */
#include "shell/idioma_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace qlm {

bool Qt_Idioma_Pon(const QString& idioma) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    const QString nombre = QStringLiteral("Quiloma_Traduccion_Qt");
    if (auto* previa = app->findChild<QTranslator*>(nombre, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(previa);
        delete previa;
    }
    auto* t = new QTranslator(app);
    t->setObjectName(nombre);
    // " ES" becomes "es", which asks for qtbase_es.
    const QString codigo = idioma.trimmed().toLower();
    if (codigo.isEmpty() ||
        !t->load(QStringLiteral("qtbase_") + codigo, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    return true;
}

} // namespace qlm
