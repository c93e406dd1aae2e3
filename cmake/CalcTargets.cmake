# The helpers every part of the tree uses for its test, fuzz and Qt targets.

# A Qt target: moc and rcc run on it (and on nothing else of the tree).
function(calc_use_qt target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON)
endfunction()

# calc_add_gtest(TARGET SOURCES... LIBRARIES...): a GoogleTest executable whose cases
# become ctest tests named TARGET.Suite.Case.
function(calc_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  gtest_discover_tests(${target} TEST_PREFIX "${target}." DISCOVERY_TIMEOUT 60)
endfunction()

# calc_add_ui_test(TARGET SOURCES... LIBRARIES... [ENVIRONMENT VAR=VALUE...]): a Qt Test
# executable, one ctest test named TARGET with label "ui", run under the offscreen
# platform. A test function that hangs (a blocking box, a missing exit) fails after a
# minute instead of stalling the run.
# With SCALES S..., the executable runs once per screen scale S (QT_SCALE_FACTOR), as the
# tests TARGET-Sx. With IN_EVERY_LANGUAGE, the same cases run once more per language of
# the text catalogues beyond Russian (TARGET-en, TARGET-Sx-en), chosen as a user chooses it
# (LANGUAGE).
function(calc_add_ui_test target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "IN_EVERY_LANGUAGE" "" "SOURCES;LIBRARIES;ENVIRONMENT;SCALES")
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} Qt6::Test)
  calc_use_qt(${target})
  set(runs "${target}|")
  if(arg_SCALES)
    set(runs "")
    foreach(scale IN LISTS arg_SCALES)
      list(APPEND runs "${target}-${scale}x|QT_SCALE_FACTOR=${scale}")
    endforeach()
  endif()
  # The Russian run keeps the test's own name; the system language of the test
  # environment is the C locale, which gives Russian.
  set(languages "|")
  if(arg_IN_EVERY_LANGUAGE)
    foreach(language IN LISTS TEXT_LANGUAGES)
      if(NOT language STREQUAL "ru")
        list(APPEND languages "-${language}|LANGUAGE=${language}")
      endif()
    endforeach()
  endif()
  foreach(language IN LISTS languages)
    string(REPLACE "|" ";" language "${language}")
    list(GET language 0 language_suffix)
    list(LENGTH language fields)
    set(language_environment "LANGUAGE=")
    if(fields GREATER 1)
      list(GET language 1 language_environment)
    endif()
    foreach(run IN LISTS runs)
      string(REPLACE "|" ";" run "${run}")
      list(GET run 0 name)
      list(LENGTH run fields)
      set(scale_environment "")
      if(fields GREATER 1)
        list(GET run 1 scale_environment)
      endif()
      set(name "${name}${language_suffix}")
      add_test(NAME ${name} COMMAND ${target})
      set_tests_properties(${name} PROPERTIES
        LABELS ui
        ENVIRONMENT
          "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=60000;LANG=C.UTF-8;LC_ALL=;LC_MESSAGES=;${language_environment};${scale_environment};${arg_ENVIRONMENT}"
        TIMEOUT 180)
    endforeach()
  endforeach()
endfunction()

# calc_fuzz_coverage(TARGET...): with CALC_BUILD_FUZZERS, the libraries a fuzzer drives
# are compiled with coverage feedback for it.
function(calc_fuzz_coverage)
  if(CALC_BUILD_FUZZERS)
    foreach(target IN LISTS ARGN)
      target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endforeach()
  endif()
endfunction()

# calc_add_fuzzer(TARGET SOURCES... LIBRARIES...): a libFuzzer executable.
function(calc_add_fuzzer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
endfunction()

# calc_add_scenario_test(NAME TWIN SCENARIO EXIT): runs the replay twin TWIN on
# SCENARIO.scenario of this folder and compares its output with SCENARIO.expected
# and its exit code with EXIT. The ctest test is named TWIN.NAME.
function(calc_add_scenario_test name twin scenario exit_code)
  set(stem ${CMAKE_CURRENT_SOURCE_DIR}/${scenario})
  add_test(NAME ${twin}.${name}
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/run-replay-scenario.sh
      ${stem}.scenario ${stem}.expected ${exit_code}
      ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${twin}>)
endfunction()

# calc_read_worked_examples(TARGET PROGRAM): the test TARGET reads PROGRAM's worked
# examples, its replay twin's scenario and expected output, from the paths
# WORKED_EXAMPLES_SCENARIO and WORKED_EXAMPLES_EXPECTED, with the twin's line parser.
function(calc_read_worked_examples target program)
  set(stem ${PROJECT_SOURCE_DIR}/${program}/replay/tests/worked-examples)
  target_link_libraries(${target} PRIVATE ${program}-replay-core)
  target_compile_definitions(${target} PRIVATE
    WORKED_EXAMPLES_SCENARIO="${stem}.scenario" WORKED_EXAMPLES_EXPECTED="${stem}.expected")
endfunction()

# calc_add_window_program(PROGRAM SOURCES... LIBRARIES... [PRIVATE_LIBRARIES...]): the
# window program PROGRAM from main.cpp of this folder and the static library PROGRAM-ui
# of everything else, so that the window tests (tests/) build the very same windows.
# The pictures of assets/PROGRAM are compiled in under the resource path ":/" + their
# path below assets/, the name the layout tables give them.
function(calc_add_window_program program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;PRIVATE_LIBRARIES")
  add_library(${program}-ui STATIC ${arg_SOURCES})
  target_include_directories(${program}-ui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${program}-ui PUBLIC ${arg_LIBRARIES} windowkit
    PRIVATE ${arg_PRIVATE_LIBRARIES})
  calc_use_qt(${program}-ui)
  set(assets ${PROJECT_SOURCE_DIR}/assets)
  file(GLOB pictures LIST_DIRECTORIES false CONFIGURE_DEPENDS
    ${assets}/${program}/*.png ${assets}/${program}/*.jpg)
  # The pictures go in as they are: they are small, and rcc's compression would make
  # the program decompress them with zstd at every start.
  qt_add_resources(${program}-ui ${program}-assets PREFIX / BASE ${assets} FILES ${pictures}
    OPTIONS --no-compress)

  add_executable(${program} main.cpp)
  target_link_libraries(${program} PRIVATE ${program}-ui)
  if(CALC_BUILD_TESTS)
    add_subdirectory(tests)
  endif()
endfunction()

# calc_add_replay_twin(PROGRAM SOURCES...): the headless twin PROGRAM-replay from
# src/main.cpp of this folder, and the library PROGRAM-replay-core of its scenario
# handling (SOURCES), which the fuzzer drives as well. Tests are in tests/.
function(calc_add_replay_twin program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES")
  add_library(${program}-replay-core STATIC ${arg_SOURCES})
  target_include_directories(${program}-replay-core PUBLIC src)
  target_link_libraries(${program}-replay-core PUBLIC ${program}-calc scenario)
  calc_fuzz_coverage(${program}-replay-core)

  add_executable(${program}-replay src/main.cpp)
  target_link_libraries(${program}-replay PRIVATE ${program}-replay-core)
  if(CALC_BUILD_TESTS)
    # The twin once more with only the Russian texts of the program's web page
    # (web/bridge/PROGRAM-texts.txt), and those that the twin shows beside the
    # calculation (tests/twin-texts.txt, where it has one): its worked examples then
    # show that the page's module has every text the calculation shows in them.
    set(selections ${PROJECT_SOURCE_DIR}/web/bridge/${program}-texts.txt)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/twin-texts.txt)
      list(APPEND selections ${CMAKE_CURRENT_SOURCE_DIR}/tests/twin-texts.txt)
    endif()
    add_executable(${program}-replay-page-texts src/main.cpp)
    target_link_libraries(${program}-replay-page-texts PRIVATE ${program}-replay-core)
    texts_add_page_texts(${program}-replay-page-texts ru ${selections})
    add_subdirectory(tests)
  endif()
endfunction()

# calc_add_program_parts(): the parts of one program's folder, each in its own
# subfolder: calc (no window system), layout (the window tables), replay (the
# headless twin), and as the options ask for them ui (the Qt program), bench, fuzz.
function(calc_add_program_parts)
  add_subdirectory(calc)
  add_subdirectory(layout)
  add_subdirectory(replay)
  if(CALC_BUILD_GUI)
    add_subdirectory(ui)
  endif()
  if(CALC_BUILD_BENCHMARKS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/bench)
    add_subdirectory(bench)
  endif()
  if(CALC_BUILD_FUZZERS)
    add_subdirectory(fuzz)
  endif()
endfunction()

# calc_add_calc_library(PROGRAM SOURCES...): the library PROGRAM-calc of a program's
# calculations, without a window system, with its headers in include/ and its tests
# in tests/.
function(calc_add_calc_library program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES")
  add_library(${program}-calc STATIC ${arg_SOURCES})
  target_include_directories(${program}-calc PUBLIC include)
  target_link_libraries(${program}-calc PUBLIC extended texts)
  target_compile_features(${program}-calc PUBLIC cxx_std_20)
  calc_fuzz_coverage(${program}-calc)
  if(CALC_BUILD_TESTS)
    add_subdirectory(tests)
  endif()
endfunction()
