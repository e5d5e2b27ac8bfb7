// The window a sheet format's mask leaves open to the drawing under it: the frame, less the title
// block that fills the frame's foot from side to side.
#pragma once

namespace qlm {

struct Conjunto_Aux;

// The foot of the window for a format loaded in `formato`, in its own units: of the straight
// pieces of its polylines on layers that are on, the one across the whole frame (from `izq` to
// `der`) farthest from the frame's foot `pie` within the half of the frame next to it (towards
// `techo`), the title block's top; `pie` itself when none is.
double Hoja_Ventana_Pie(const Conjunto_Aux& formato, double izq, double der, double pie, double techo);

} // namespace qlm
