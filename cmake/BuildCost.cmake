# What keeps the build cheap (docs/BUILD.md): a faster linker, debug information kept out of the
# objects and binaries, and the sources of each folder compiled in batches. Each falls back to
# the plain build, with one line at configure time, where the platform lacks it.

include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)

set(ASHCAMP_LINKER "lld" CACHE STRING "Linker for -fuse-ld= (mold, lld, gold; empty: the default)")
option(ASHCAMP_SPLIT_DWARF "Keep debug information in .dwo files beside the objects" ON)
option(ASHCAMP_UNITY "Compile the sources of a folder in batches" ON)
set(ASHCAMP_UNITY_BATCH 8 CACHE STRING "Most sources in one batch")
set(ASHCAMP_UNITY_LINES 900 CACHE STRING "Most lines of source in one batch")
set(ASHCAMP_UNITY_LINES_ALONE 350 CACHE STRING "A longer source is compiled on its own")

if(ASHCAMP_LINKER)
  set(CMAKE_REQUIRED_QUIET ON)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=${ASHCAMP_LINKER})
  check_cxx_source_compiles("int main() { return 0; }" ASHCAMP_HAS_LINKER_${ASHCAMP_LINKER})
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  unset(CMAKE_REQUIRED_QUIET)
  if(ASHCAMP_HAS_LINKER_${ASHCAMP_LINKER})
    add_link_options(-fuse-ld=${ASHCAMP_LINKER})
  else()
    message(STATUS "Ashcamp: linker '${ASHCAMP_LINKER}' not usable here, linking with the default")
  endif()
endif()

# The objects then carry only line tables and a pointer to their .dwo, so archives and links
# move a fraction of the bytes; a debugger and the sanitizers' reports still find everything.
if(ASHCAMP_SPLIT_DWARF AND CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Debug)$")
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_compiler_flag(-gsplit-dwarf ASHCAMP_HAS_SPLIT_DWARF)
  unset(CMAKE_REQUIRED_QUIET)
  if(ASHCAMP_HAS_SPLIT_DWARF)
    add_compile_options(-gsplit-dwarf)
  else()
    message(STATUS "Ashcamp: -gsplit-dwarf not supported, debug information stays in the objects")
  endif()
endif()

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
