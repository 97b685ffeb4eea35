# The calculator's reals are the x87 80-bit extended format (64-bit significand).
# Refuse to build anywhere long double is something else: every figure would differ.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64, \"long double is not x87 extended\");
static_assert(std::numeric_limits<long double>::max_exponent == 16384, \"long double is not x87 extended\");
int main() { return 0; }
" CINTRELLE_HAS_X87_EXTENDED)
if(NOT CINTRELLE_HAS_X87_EXTENDED)
  message(FATAL_ERROR "long double must be the x87 80-bit extended format (64-bit significand)")
endif()
