# Test registration shared by every folder: one CTest entry per test program,
# labelled by subsystem, run headless and never against the real home folder.

set(MOVARA_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
file(MAKE_DIRECTORY ${MOVARA_TEST_HOME})

set(MOVARA_TEST_ENV
  QT_QPA_PLATFORM=offscreen
  HOME=${MOVARA_TEST_HOME}
  XDG_CONFIG_HOME=${MOVARA_TEST_HOME}/config
  XDG_DATA_HOME=${MOVARA_TEST_HOME}/data
  XDG_RUNTIME_DIR=${MOVARA_TEST_HOME}/runtime
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
  LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
)

# movara_add_gtest(NAME n LABELS l... SOURCES s... LIBS x...)
# A GoogleTest program with a QApplication (see testing/TestMain.cpp).
function(movara_add_gtest)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "LABELS;SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${T_NAME} PRIVATE movara_testmain ${T_LIBS})
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}" TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "${MOVARA_TEST_ENV};MOVARA_SOURCE_DIR=${PROJECT_SOURCE_DIR};MOVARA_PROGRAM_FOLDER=${MOVARA_PROGRAM_FOLDER};${T_ENV}")
endfunction()

# movara_add_fuzz(NAME n LABELS l... SOURCES s... LIBS x... SEEDS dir)
# A libFuzzer target; the suite runs it for a few seconds from its seed folder, and
# scripts/fuzz.sh runs every target for longer. Built in the sanitizer build only,
# where the libraries under test carry coverage counters (without them libFuzzer
# mutates blindly).
function(movara_add_fuzz)
  cmake_parse_arguments(F "" "NAME;SEEDS;SECONDS" "LABELS;SOURCES;LIBS" ${ARGN})
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT MOVARA_SANITIZE)
    return()
  endif()
  if(NOT F_SECONDS)
    set(F_SECONDS 4)
  endif()
  add_executable(${F_NAME} ${F_SOURCES})
  set_target_properties(${F_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/corpus-${F_NAME})
  file(MAKE_DIRECTORY ${corpus})
  # New inputs go to the first folder (the build tree); the seeds stay untouched.
  add_test(NAME ${F_NAME} COMMAND ${F_NAME} -max_total_time=${F_SECONDS} -rss_limit_mb=4096 ${corpus} ${F_SEEDS})
  set_tests_properties(${F_NAME} PROPERTIES LABELS "${F_LABELS};fuzz"
    ENVIRONMENT "${MOVARA_TEST_ENV}")
endfunction()

# movara_add_benchmark(NAME n LABELS l... SOURCES s... LIBS x... [ON_XVFB])
# A Google Benchmark program. The suite runs each once, briefly, in the plain build
# so that it keeps working; scripts/bench.sh runs them for real. ON_XVFB: the suite
# runs it on a display of its own.
function(movara_add_benchmark)
  cmake_parse_arguments(B "ON_XVFB" "NAME" "LABELS;SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  set_target_properties(${B_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${B_NAME} PRIVATE benchmark::benchmark ${B_LIBS})
  if(NOT MOVARA_SANITIZE)
    set(wrapper)
    if(B_ON_XVFB)
      set(wrapper ${PROJECT_SOURCE_DIR}/wndlink/tests/run-on-xvfb.sh)
    endif()
    add_test(NAME ${B_NAME} COMMAND ${wrapper} $<TARGET_FILE:${B_NAME}> --benchmark_min_time=0.01)
    set_tests_properties(${B_NAME} PROPERTIES LABELS "${B_LABELS};bench"
      ENVIRONMENT "${MOVARA_TEST_ENV};MOVARA_SOURCE_DIR=${PROJECT_SOURCE_DIR};MOVARA_PROGRAM_FOLDER=${MOVARA_PROGRAM_FOLDER}")
  endif()
endfunction()
