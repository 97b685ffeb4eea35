# Compile settings every build of the calculator shares, the main project and
# the fuzz project alike: C++20, the x87 extended-real check, the
# floating-point discipline and the warnings (cintrelle_warnings).
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The program's file name and its application ID, which names the desktop
# entry, the AppStream component and the icon. GitHub accounts cannot contain
# "_", so this ID points at nobody's host. The code reads both, and the
# version, from calc/program_identity.h.
set(CINTRELLE_PROGRAM_NAME projet_cintrelle)
set(CINTRELLE_APP_ID io.github.calculateur_pliage.cintrelle)

include(${CMAKE_CURRENT_LIST_DIR}/ExtendedReal.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Warnings.cmake)

# Every result is decided to the last bit of the 80-bit extended format: no
# contraction, no reassociation, no fast-math anywhere in the tree.
add_compile_options(-ffp-contract=off -fno-fast-math)
