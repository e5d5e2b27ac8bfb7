// Command 1413: every point of the active drawing into an Excel workbook, opened afterwards.
#pragma once

namespace qlm {

void Excel();

} // namespace qlm
