#include "shell/marco_compensa.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace qlm {

void Marco_Compensa_Crea(QWidget* marco) {
    auto* frame = new QFrame(marco);
    frame->setObjectName(QStringLiteral("Frame7"));
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setAutoFillBackground(true);
    auto* texto = new QLabel(frame);
    texto->setObjectName(QStringLiteral("Label3"));
    QFont f(QStringLiteral("Liberation Mono"));
    f.setStyleHint(QFont::Monospace);
    texto->setFont(f);
    auto* barra = new QProgressBar(frame);
    barra->setObjectName(QStringLiteral("ProgressBar2"));
    barra->setTextVisible(false);
    auto* lay = new QVBoxLayout(frame);
    lay->addWidget(texto, 1);
    lay->addWidget(barra);
    // 50 twips from the top left corner of the drawing area, wide enough for the report's lines.
    frame->setGeometry(3, 3, 520, 190);
    frame->hide();
}

} // namespace qlm
