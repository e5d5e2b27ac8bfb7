// The "Crear capa:" dialog (command 2411): a new layer with a name, a colour and a line width.
#pragma once

namespace qlm {

// Asks for the new layer's name (proposed "Capa_" and the layer count), colour (the last one
// chosen, kept in the settings, made visible against the background) and width (1 to 15), and
// appends it as the current layer. An empty name or a cancel creates nothing.
void Capa_Crear_Dialogo();

} // namespace qlm
