# Each folder below a root is one library. An optional module.cmake in the folder sets
# MODULE_DEPS (other module targets and imported libraries) and MODULE_PRIVATE_DEPS (libraries
# whose headers stay inside the module; only linking reaches its users), so adding files needs no
# edit here and one half-written area does not break the build of the others.

include(${CMAKE_CURRENT_LIST_DIR}/GameLayers.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/BuildCost.cmake)

set(ASHCAMP_ENGINE_MODULES "" CACHE INTERNAL "")
set(ASHCAMP_GAME_MODULES "" CACHE INTERNAL "")

# A game library links only libraries below it in the layer order.
function(ashcamp_check_game_links dir deps)
  list(FIND ASHCAMP_GAME_LAYERS ${dir} own)
  if(own EQUAL -1)
    message(FATAL_ERROR "src/${dir}/ is not placed in the layer order of cmake/GameLayers.cmake")
  endif()
  foreach(dep ${deps})
    if(dep MATCHES "^game_(.+)$")
      list(FIND ASHCAMP_GAME_LAYERS ${CMAKE_MATCH_1} used)
      if(NOT used LESS own)
        message(FATAL_ERROR "src/${dir}/module.cmake links ${dep}, but ${CMAKE_MATCH_1} is not "
                            "below ${dir} in cmake/GameLayers.cmake")
      endif()
    endif()
  endforeach()
endfunction()

function(ashcamp_add_modules prefix root include_root)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${root} CONFIGURE_DEPENDS ${root}/*)
  set(all "")
  foreach(dir ${entries})
    if(NOT IS_DIRECTORY ${root}/${dir})
      continue()
    endif()
    set(MODULE_DEPS "")
    set(MODULE_PRIVATE_DEPS "")
    if(EXISTS ${root}/${dir}/module.cmake)
      include(${root}/${dir}/module.cmake)
    endif()
    if(prefix STREQUAL "game")
      ashcamp_check_game_links(${dir} "${MODULE_DEPS};${MODULE_PRIVATE_DEPS}")
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/${dir}/*.cpp)
    set(target ${prefix}_${dir})
    if(sources)
      add_library(${target} STATIC ${sources})
      target_include_directories(${target} PUBLIC ${include_root} ${CMAKE_SOURCE_DIR})
      target_link_libraries(${target} PUBLIC ${MODULE_DEPS} PRIVATE ${MODULE_PRIVATE_DEPS})
      ashcamp_unity_batches(${target})
    else()
      add_library(${target} INTERFACE)
      target_include_directories(${target} INTERFACE ${include_root} ${CMAKE_SOURCE_DIR})
      target_link_libraries(${target} INTERFACE ${MODULE_DEPS})
    endif()
    list(APPEND all ${target})
  endforeach()
  add_library(${prefix}_all INTERFACE)
  target_link_libraries(${prefix}_all INTERFACE ${all})
endfunction()

# A long test program runs as several ctest entries, each a GoogleTest shard of it, so no single
# entry runs for long and the shards run in parallel.
set(ASHCAMP_TEST_SHARDS_test_flow 8)
set(ASHCAMP_TEST_SHARDS_test_app 8)

function(ashcamp_register_test_program name)
  set(shards 1)
  if(DEFINED ASHCAMP_TEST_SHARDS_${name})
    set(shards ${ASHCAMP_TEST_SHARDS_${name}})
  endif()
  if(shards EQUAL 1)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
    return()
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    add_test(NAME ${name}_${index} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name}_${index} PROPERTIES TIMEOUT 600
                         ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# tests/engine/<area>/ tests engine_<area>; tests/<subsystem>/ tests game_<subsystem>;
# tests/server/ tests the local server; tests/support/ is shared test code.
function(ashcamp_add_test_modules)
  set(tests_root ${CMAKE_SOURCE_DIR}/tests)
  file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS ${tests_root}/support/*.cpp)
  if(support_sources)
    add_library(test_support STATIC ${support_sources})
    target_link_libraries(test_support PUBLIC engine_all GTest::gmock GTest::gtest)
    ashcamp_unity_batches(test_support)
    ashcamp_test_code(test_support)
  else()
    add_library(test_support INTERFACE)
    target_link_libraries(test_support INTERFACE GTest::gmock GTest::gtest)
  endif()
  target_include_directories(test_support INTERFACE ${tests_root} ${CMAKE_SOURCE_DIR})

  set(suites "")
  file(GLOB engine_dirs LIST_DIRECTORIES true RELATIVE ${tests_root}/engine CONFIGURE_DEPENDS
       ${tests_root}/engine/*)
  foreach(dir ${engine_dirs})
    if(IS_DIRECTORY ${tests_root}/engine/${dir})
      list(APPEND suites "engine/${dir}|test_engine_${dir}|engine_${dir}")
    endif()
  endforeach()
  file(GLOB game_dirs LIST_DIRECTORIES true RELATIVE ${tests_root} CONFIGURE_DEPENDS ${tests_root}/*)
  foreach(dir ${game_dirs})
    if(IS_DIRECTORY ${tests_root}/${dir} AND NOT dir MATCHES "^(engine|support|server|app|layering|toolchain)$")
      list(APPEND suites "${dir}|test_${dir}|game_${dir}")
    endif()
  endforeach()
  if(TARGET localserver AND IS_DIRECTORY ${tests_root}/server)
    list(APPEND suites "server|test_server|localserver")
  endif()
  if(IS_DIRECTORY ${tests_root}/app)
    list(APPEND suites "app|test_app|game_all")
  endif()

  # A folder's rigs.cmake may set TEST_SHARED_RIGS, its sources (relative to the folder) that
  # other test programs use too: they compile once, into test_rigs_<folder>, which its own
  # program links. TEST_USES_RIGS names the folders whose shared rigs the program links.
  foreach(suite ${suites})
    string(REPLACE "|" ";" parts "${suite}")
    list(GET parts 0 dir)
    list(GET parts 2 lib)
    set(TEST_SHARED_RIGS "")
    set(TEST_USES_RIGS "")
    if(EXISTS ${tests_root}/${dir}/rigs.cmake)
      include(${tests_root}/${dir}/rigs.cmake)
    endif()
    string(MAKE_C_IDENTIFIER "${dir}" rigs_name)
    set(uses_${rigs_name} ${TEST_USES_RIGS})
    set(shared_${rigs_name} "")
    if(TEST_SHARED_RIGS AND TARGET ${lib})
      list(TRANSFORM TEST_SHARED_RIGS PREPEND ${tests_root}/${dir}/)
      set(shared_${rigs_name} ${TEST_SHARED_RIGS})
      add_library(test_rigs_${rigs_name} STATIC ${TEST_SHARED_RIGS})
      target_link_libraries(test_rigs_${rigs_name} PUBLIC ${lib} test_support GTest::gmock)
      target_compile_definitions(test_rigs_${rigs_name} PRIVATE
                                 ASHCAMP_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                 ASHCAMP_BINARY_DIR="${CMAKE_BINARY_DIR}")
      ashcamp_unity_batches(test_rigs_${rigs_name})
      ashcamp_test_code(test_rigs_${rigs_name})
    endif()
  endforeach()

  foreach(suite ${suites})
    string(REPLACE "|" ";" parts "${suite}")
    list(GET parts 0 dir)
    list(GET parts 1 name)
    list(GET parts 2 lib)
    string(MAKE_C_IDENTIFIER "${dir}" rigs_name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${tests_root}/${dir}/*.cpp)
    if(shared_${rigs_name})
      list(REMOVE_ITEM sources ${shared_${rigs_name}})
    endif()
    if(NOT sources OR NOT TARGET ${lib})
      continue()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${lib} test_support GTest::gmock_main)
    foreach(used ${rigs_name} ${uses_${rigs_name}})
      string(MAKE_C_IDENTIFIER "${used}" used)
      if(TARGET test_rigs_${used})
        target_link_libraries(${name} PRIVATE test_rigs_${used})
      elseif(NOT used STREQUAL rigs_name)
        message(FATAL_ERROR "tests/${dir}/rigs.cmake uses the rigs of tests/${used}/, which shares none")
      endif()
    endforeach()
    target_compile_definitions(${name} PRIVATE ASHCAMP_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                               ASHCAMP_BINARY_DIR="${CMAKE_BINARY_DIR}")
    ashcamp_unity_batches(${name})
    ashcamp_test_code(${name})
    ashcamp_register_test_program(${name})
  endforeach()
endfunction()

# The layering of src/ is a test, and so is the check itself on small trees: one clean, one
# with an upward include and one with an upward link.
function(ashcamp_add_layering_tests)
  set(check ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake)
  set(fixtures ${CMAKE_SOURCE_DIR}/tests/layering)
  add_test(NAME layering
           COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR}/src
                   -DLAYERS=${CMAKE_SOURCE_DIR}/cmake/GameLayers.cmake -P ${check})
  foreach(tree clean upward_include upward_link)
    add_test(NAME layering_check_${tree}
             COMMAND ${CMAKE_COMMAND} -DROOT=${fixtures}/${tree} -DLAYERS=${fixtures}/Layers.cmake
                     -P ${check})
  endforeach()
  set_tests_properties(layering_check_upward_include PROPERTIES PASS_REGULAR_EXPRESSION
    "low/Low.cpp includes \"high/High.h\", but high is above low \\(low is the lowest layer")
  set_tests_properties(layering_check_upward_link PROPERTIES PASS_REGULAR_EXPRESSION
    "mid/module.cmake links \"game_high\", but high is above mid \\(mid may use only low\\)")
endfunction()

# A sanitizer's report names the file and line of the fault; a debug-information setting that
# hides them from the sanitizers' symbolizer (split DWARF does) fails this test.
function(ashcamp_add_toolchain_tests)
  if(NOT ASHCAMP_SANITIZE)
    return()
  endif()
  add_executable(sanitizer_report_probe ${CMAKE_SOURCE_DIR}/tests/toolchain/SanitizerReportProbe.cpp)
  ashcamp_test_code(sanitizer_report_probe)
  add_test(NAME sanitizer_report_names_line COMMAND sanitizer_report_probe)
  # It exits with the report rather than aborting, which a test would take for a crash.
  set_tests_properties(sanitizer_report_names_line PROPERTIES
    PASS_REGULAR_EXPRESSION "SanitizerReportProbe\\.cpp:[0-9]+"
    ENVIRONMENT "ASAN_OPTIONS=abort_on_error=0:halt_on_error=1:detect_leaks=0")
endfunction()

# The benchmark budget check on fixed results: figures within, one over (the worst run counts),
# a count in millions (which names no divisor), one missing, one failed and two made of times
# that are not above zero; and the shipped budgets file reads.
function(ashcamp_add_script_tests)
  set(check ${CMAKE_SOURCE_DIR}/scripts/check-budgets)
  set(fixtures ${CMAKE_SOURCE_DIR}/tests/scripts/budgets)
  add_test(NAME bench_budgets_within COMMAND ${check} ${fixtures}/within.txt ${fixtures}/results.csv)
  add_test(NAME bench_budgets_over COMMAND ${check} ${fixtures}/over.txt ${fixtures}/results.csv)
  set_tests_properties(bench_budgets_over PROPERTIES PASS_REGULAR_EXPRESSION
    "save over raw, run by run +1\\.667 x +\\(budget 1\\.5\\) +OVER BUDGET\n +pair by pair, the benchmark's own ratio +1\\.600 x +\\(budget 1\\.5\\) +OVER BUDGET\n +count in millions +220\\.196 M +\\(budget 200\\) +OVER BUDGET")
  add_test(NAME bench_budgets_count_has_no_divisor COMMAND ${check} ${fixtures}/divisor.txt ${fixtures}/results.csv)
  set_tests_properties(bench_budgets_count_has_no_divisor PROPERTIES PASS_REGULAR_EXPRESSION
    "bad unit or divisor: count over a frame")
  add_test(NAME bench_budgets_missing COMMAND ${check} ${fixtures}/missing.txt ${fixtures}/results.csv)
  set_tests_properties(bench_budgets_missing PROPERTIES PASS_REGULAR_EXPRESSION
    "frame +0\\.900 ms \\(budget 1\\) +ok\n +not run +MISSING\n +broken +FAILED\n +span lost in noise +INVALID\n +over a zero time +INVALID\n")
  add_test(NAME bench_budgets_shipped COMMAND ${check} ${CMAKE_SOURCE_DIR}/bench/budgets.txt
                                               ${fixtures}/results.csv)
  set_tests_properties(bench_budgets_shipped PROPERTIES FAIL_REGULAR_EXPRESSION "check-budgets:"
                                                        PASS_REGULAR_EXPRESSION "MISSING")
  # A benchmark that stopped with an error is named with its message and fails the run.
  set(errors ${CMAKE_SOURCE_DIR}/scripts/check-bench-errors)
  add_test(NAME bench_errors_reported COMMAND sh -c "'${errors}' '${fixtures}/results.csv'; echo exit=$?")
  set_tests_properties(bench_errors_reported PROPERTIES PASS_REGULAR_EXPRESSION
    "^  BM_Broken: the scene did not load\nexit=1\n$")
  add_test(NAME bench_errors_none COMMAND ${errors} ${fixtures}/clean.csv)
  # Every script reads as bash: one that does not fails only when it is run, often by hand.
  file(GLOB scripts ${CMAKE_SOURCE_DIR}/scripts/*)
  foreach(script ${scripts})
    get_filename_component(name ${script} NAME)
    add_test(NAME script_reads_${name} COMMAND bash -n ${script})
  endforeach()
endfunction()
