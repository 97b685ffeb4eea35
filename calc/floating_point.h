// The floating-point settings, set once at start-up before any window
// exists: extended precision (64-bit significand), rounding to nearest, ties
// to even. Faults are detected on the values that each operation produces
// (see Real), so the unit's own exceptions stay masked.
#pragma once

namespace cintrelle {

// For the main thread and for every thread the program starts: a new
// thread does not inherit them everywhere (Windows starts one at 53 bits).
void InitialiseFloatingPoint();

}  // namespace cintrelle
