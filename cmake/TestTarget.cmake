# The test programs' targets. Each one sees the sources from the repository's
# root ("tests/support/...", "window/...") and has the project's warnings.
#
#   cintrelle_gtest(NAME SOURCES file... LIBRARIES target...)
#     A GoogleTest program. CTest lists each of its tests by name, except in
#     a cross build, whose tests run elsewhere (the Windows ones under wine,
#     tests/windows/).
#   cintrelle_qt_test(NAME SOURCES file... LIBRARIES target...
#                     [ENVIRONMENT variable=value...] [TIMEOUT seconds])
#     A Qt Test program, moc run over it: one CTest test of the same name,
#     run with ENVIRONMENT.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/Warnings.cmake)

function(cintrelle_test_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  cintrelle_warnings(${name})
endfunction()

function(cintrelle_gtest name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  # GoogleTest found on the system, or built from its sources (a cross build).
  cintrelle_test_program(${name} SOURCES ${arg_SOURCES} LIBRARIES ${arg_LIBRARIES}
    $<IF:$<TARGET_EXISTS:GTest::gtest_main>,GTest::gtest_main,gtest_main>)
  if(NOT CMAKE_CROSSCOMPILING)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

function(cintrelle_qt_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "SOURCES;LIBRARIES;ENVIRONMENT")
  cintrelle_test_program(${name} SOURCES ${arg_SOURCES} LIBRARIES ${arg_LIBRARIES} Qt6::Test)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  add_test(NAME ${name} COMMAND ${name})
  if(arg_ENVIRONMENT)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
  if(arg_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
endfunction()
