// The floating-point settings, set once at start-up before any window
// exists: extended precision (64-bit significand), rounding to nearest, ties
// to even. Faults are detected on the values that each operation produces
// (see Real), so the unit's own exceptions stay masked.
#pragma once

namespace cintrelle {

void InitialiseFloatingPoint();

}  // namespace cintrelle
