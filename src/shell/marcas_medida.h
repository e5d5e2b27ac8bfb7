// Where the marks painted over the drawing lie: whatever a paint function draws with a painter is
// measured instead of drawn, figure by figure, so that a window repaints where its marks were and
// are and nothing else.
#pragma once

#include <QRegion>
#include <functional>

class QPainter;
class QWidget;

namespace qlm {

// The pixels `pinta` would paint on `w` (each figure's box with its pen's reach and a margin for
// rounding), clipped to the widget. The painter starts as one on the widget would (its font,
// its foreground pen) and reports the widget's size and resolution.
QRegion Marcas_Region(const QWidget& w, const std::function<void(QPainter&)>& pinta);

} // namespace qlm
