// The letterhead pictures of printed pages: a horizontal one for titled pages and listings and an
// upright one for plain sheets, drawn once at their fixed pixel sizes.
#pragma once

#include <QImage>

namespace qlm {

// 217 × 75 pixels.
const QImage& Membrete_Horizontal();
// 69 × 215 pixels.
const QImage& Membrete_Vertical();

} // namespace qlm
