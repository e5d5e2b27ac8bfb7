// LandXML in and out from the commands: the points and first surface of a file into the active
// drawing (or a new plan drawing when it holds something), and the drawing written out.
#pragma once

namespace qlm {

// Command 1424.
void Leer_XML();
// Command 1425.
void Graba_XML();

} // namespace qlm
