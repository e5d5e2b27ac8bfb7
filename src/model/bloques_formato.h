// Sheet formats inserted as blocks: the chosen format of the library is appended to the work as a
// block drawing with a name of its own and its title block filled, then placed by a click.
#pragma once

namespace qlm {

// Command "9254".
void Bloque_Inserta_Formato();

} // namespace qlm
