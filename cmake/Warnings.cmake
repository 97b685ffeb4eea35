# Strict warnings for the project's own targets; -Werror when CINTRELLE_WERROR is on.
option(CINTRELLE_WERROR "Treat warnings as errors" OFF)
function(cintrelle_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -Wsign-conversion -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual -Wnull-dereference
    -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
  if(CINTRELLE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
