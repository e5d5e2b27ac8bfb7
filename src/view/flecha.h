// The direction arrow drawn over the picture to show which way a picked segment runs.
#pragma once

namespace qlm {

class Picture;

// An arrow of about 15 pixels at world (X, Y), pointing along the direction from point A to B.
void Dibuja_Flecha(Picture& img, double X, double Y, double XA, double YA, double XB, double YB);

} // namespace qlm
