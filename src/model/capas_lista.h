// The layer list of the main window.
#pragma once

namespace qlm {

// Refills the layer list controls of the main window from NCapas and the layer records.
void LISTA_DE_CAPAS();

} // namespace qlm
