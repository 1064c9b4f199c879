# What keeps the build cheap (docs/BUILD.md): a faster linker, debug information kept small and
# out of the links, thin archives, test code compiled for debugging, and the sources of each
# folder compiled in batches. Each falls back to the plain build, with one line at configure
# time, where the platform lacks it.

include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)

set(ASHCAMP_LINKER "lld" CACHE STRING "Linker for -fuse-ld= (mold, lld, gold; empty: the default)")
option(ASHCAMP_SPLIT_DWARF "Keep debug information in .dwo files beside the objects" ON)
option(ASHCAMP_COMPRESS_DEBUG "Compress the debug sections of objects and binaries" ON)
option(ASHCAMP_THIN_ARCHIVES "Archives name their objects instead of copying them" ON)
set(ASHCAMP_TEST_OPTIMIZE "-Og" CACHE STRING
    "Optimisation of the test programs' own sources (empty: the build type's)")
set(ASHCAMP_SANITIZE_OPTIMIZE "-O1" CACHE STRING
    "Optimisation of the game's code under the sanitizers (empty: the build type's)")
option(ASHCAMP_UNITY "Compile the sources of a folder in batches" ON)
set(ASHCAMP_UNITY_BATCH 8 CACHE STRING "Most sources in one batch")
set(ASHCAMP_UNITY_LINES 900 CACHE STRING "Most lines of source in one batch")
set(ASHCAMP_UNITY_LINES_ALONE 350 CACHE STRING "A longer source is compiled on its own")

set(ashcamp_linker_option "")
if(ASHCAMP_LINKER)
  set(CMAKE_REQUIRED_QUIET ON)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=${ASHCAMP_LINKER})
  check_cxx_source_compiles("int main() { return 0; }" ASHCAMP_HAS_LINKER_${ASHCAMP_LINKER})
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  unset(CMAKE_REQUIRED_QUIET)
  if(ASHCAMP_HAS_LINKER_${ASHCAMP_LINKER})
    add_link_options(-fuse-ld=${ASHCAMP_LINKER})
    set(ashcamp_linker_option -fuse-ld=${ASHCAMP_LINKER})
  else()
    message(STATUS "Ashcamp: linker '${ASHCAMP_LINKER}' not usable here, linking with the default")
  endif()
endif()

# The objects then carry only line tables and a pointer to their .dwo, so archives and links
# move a fraction of the bytes; gdb reads the .dwo files through the index lld writes. The
# sanitizers' own symbolizer cannot read split debug information (a report would name no file
# or line), so a sanitized build keeps it in the objects, compressed.
function(ashcamp_try_compile_option result option)
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_compiler_flag(${option} ${result})
  set(${result} ${${result}} PARENT_SCOPE)
endfunction()

set(ashcamp_split_dwarf OFF)
if(ASHCAMP_SPLIT_DWARF AND NOT ASHCAMP_SANITIZE AND CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Debug)$")
  ashcamp_try_compile_option(ASHCAMP_HAS_SPLIT_DWARF -gsplit-dwarf)
  if(ASHCAMP_HAS_SPLIT_DWARF)
    add_compile_options(-gsplit-dwarf)
    set(ashcamp_split_dwarf ON)
  else()
    message(STATUS "Ashcamp: -gsplit-dwarf not supported, debug information stays in the objects")
  endif()
endif()

function(ashcamp_try_link_option result)
  set(CMAKE_REQUIRED_QUIET ON)
  set(CMAKE_REQUIRED_LINK_OPTIONS ${ashcamp_linker_option} ${ARGN})
  check_cxx_source_compiles("int main() { return 0; }" ${result})
  set(${result} ${${result}} PARENT_SCOPE)
endfunction()

# Split debug information leaves gdb an index to build at every start from the objects' name
# tables, which otherwise fill two thirds of each binary; lld builds it once at the link.
if(ashcamp_split_dwarf AND ASHCAMP_LINKER STREQUAL "lld" AND ASHCAMP_HAS_LINKER_lld)
  ashcamp_try_link_option(ASHCAMP_HAS_GDB_INDEX -Wl,--gdb-index)
  if(ASHCAMP_HAS_GDB_INDEX)
    add_link_options(-Wl,--gdb-index)
  else()
    message(STATUS "Ashcamp: lld cannot write a gdb index here, binaries keep the name tables")
  endif()
endif()

# Debug sections compress about threefold for no measurable compile time; gdb, the sanitizers'
# symbolizer and addr2line read them as they are.
if(ASHCAMP_COMPRESS_DEBUG AND CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Debug)$")
  ashcamp_try_compile_option(ASHCAMP_HAS_GZ -gz=zlib)
  ashcamp_try_link_option(ASHCAMP_HAS_LINK_GZ -Wl,--compress-debug-sections=zlib)
  if(ASHCAMP_HAS_GZ)
    add_compile_options(-gz=zlib)
  else()
    message(STATUS "Ashcamp: -gz=zlib not supported, objects keep their debug sections as written")
  endif()
  if(ASHCAMP_HAS_LINK_GZ)
    add_link_options(-Wl,--compress-debug-sections=zlib)
  else()
    message(STATUS "Ashcamp: the linker cannot compress debug sections, binaries keep them as is")
  endif()
endif()

# A thin archive lists the objects beside it rather than holding a second copy of each.
if(ASHCAMP_THIN_ARCHIVES)
  set(thin_probe ${CMAKE_BINARY_DIR}/CMakeFiles/ashcamp-thin-probe.a)
  set(thin_member ${CMAKE_BINARY_DIR}/CMakeFiles/ashcamp-thin-probe.txt)
  file(REMOVE ${thin_probe})
  file(WRITE ${thin_member} "member\n")
  execute_process(COMMAND ${CMAKE_AR} qcT ${thin_probe} ${thin_member} RESULT_VARIABLE thin_result
                  OUTPUT_QUIET ERROR_QUIET)
  if(thin_result EQUAL 0 AND EXISTS ${thin_probe})
    file(READ ${thin_probe} thin_magic LIMIT 8)
  endif()
  file(REMOVE ${thin_probe} ${thin_member})
  if(thin_magic MATCHES "^!<thin>")
    set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
  else()
    message(STATUS "Ashcamp: ${CMAKE_AR} makes no thin archives, archives copy their objects")
  endif()
endif()

# The test programs' own code is compiled for debugging: -Og keeps what a debugger shows and
# costs about a quarter less than -O2. The game's libraries keep the build type's optimisation.
set(ashcamp_test_optimize "")
if(ASHCAMP_TEST_OPTIMIZE AND CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release|MinSizeRel)$")
  ashcamp_try_compile_option(ASHCAMP_HAS_TEST_OPTIMIZE ${ASHCAMP_TEST_OPTIMIZE})
  if(ASHCAMP_HAS_TEST_OPTIMIZE)
    set(ashcamp_test_optimize ${ASHCAMP_TEST_OPTIMIZE})
  else()
    message(STATUS "Ashcamp: ${ASHCAMP_TEST_OPTIMIZE} not supported, tests use the build type's")
  endif()
endif()

# A sanitized build checks rather than ships: -O1, what the sanitizers' makers advise, keeps
# their reports exact and compiles a quarter faster than -O2 with the checks woven in.
if(ASHCAMP_SANITIZE AND ASHCAMP_SANITIZE_OPTIMIZE AND CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release|MinSizeRel)$")
  ashcamp_try_compile_option(ASHCAMP_HAS_SANITIZE_OPTIMIZE ${ASHCAMP_SANITIZE_OPTIMIZE})
  if(ASHCAMP_HAS_SANITIZE_OPTIMIZE)
    add_compile_options(${ASHCAMP_SANITIZE_OPTIMIZE})
  else()
    message(STATUS "Ashcamp: ${ASHCAMP_SANITIZE_OPTIMIZE} not supported, the build type's is used")
  endif()
endif()

function(ashcamp_test_code target)
  if(ashcamp_test_optimize)
    target_compile_options(${target} PRIVATE ${ashcamp_test_optimize})
  endif()
endfunction()

# Batches follow the folders: the sources of one folder in name order, so a new file regroups
# only its own folder. A batch closes at ASHCAMP_UNITY_BATCH sources or ASHCAMP_UNITY_LINES lines
# of source, which keeps a batch's compile well under 30 s; a longer source, a source listed in
# cmake/UnityAlone.cmake or a type-registration unit is compiled on its own.
include(${CMAKE_CURRENT_LIST_DIR}/UnityAlone.cmake)

function(ashcamp_unity_batches target)
  if(NOT ASHCAMP_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(batches "")
  set(dir_key "")
  set(batch_sources "")
  set(batch_lines 0)
  set(index 0)
  foreach(source ${sources} "")
    set(alone TRUE)
    set(key "")
    if(source MATCHES "\\.cpp$")
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
      file(STRINGS ${source} source_lines)
      list(LENGTH source_lines lines)
      get_filename_component(dir ${relative} DIRECTORY)
      string(MAKE_C_IDENTIFIER "${dir}" key)
      if(NOT relative IN_LIST ASHCAMP_UNITY_ALONE AND NOT relative MATCHES "${ASHCAMP_UNITY_ALONE_PATTERN}"
         AND lines LESS_EQUAL ASHCAMP_UNITY_LINES_ALONE)
        set(alone FALSE)
      endif()
    endif()
    list(LENGTH batch_sources size)
    math(EXPR next_lines "${batch_lines} + 0${lines}")
    # Close the open batch when this source cannot join it.
    if(alone OR NOT key STREQUAL dir_key OR size EQUAL ASHCAMP_UNITY_BATCH
       OR next_lines GREATER ASHCAMP_UNITY_LINES)
      if(size GREATER 1)
        set_source_files_properties(${batch_sources} PROPERTIES UNITY_GROUP "${dir_key}_${index}")
        math(EXPR index "${index} + 1")
      endif()
      set(batch_sources "")
      set(batch_lines 0)
      set(dir_key "${key}")
    endif()
    if(NOT alone)
      list(APPEND batch_sources ${source})
      math(EXPR batch_lines "${batch_lines} + ${lines}")
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # In a batch every source is an included file, so GCC takes a coroutine frame holding a
  # lambda or a file-local type for a header class with such a member and warns; the warning
  # means nothing for a batch. The plain build (ASHCAMP_UNITY=OFF) keeps it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
