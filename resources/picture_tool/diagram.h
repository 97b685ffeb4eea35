#pragma once

namespace cintrelle::picture {

class Canvas;

// The bending diagram on the black ground at the lower left: a punch pressing
// a sheet into a V-die, lettered with the window's quantities E, Ri, P, V, F.
void PaintDiagram(Canvas& canvas);

}  // namespace cintrelle::picture
