// The pictures of the entities panel's buttons, drawn by the program: points, polylines, texts,
// terrain, contours, photo, blocks and grid, each option in its own small drawing.
#pragma once

#include <QIcon>
#include <QString>

namespace qlm {

// The picture of a panel code; a null icon for the codes the panel writes as letters.
QIcon Icono_Panel(const QString& codigo);
// The sight of the entity capture (the properties panel's capture button).
QIcon Icono_Captura();

} // namespace qlm
