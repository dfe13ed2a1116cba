# Compile cost: unity builds in batches and precompiled headers per target.
# Both are off for a plain `cmake -S . -B build` (an edit recompiles only its
# own file, and a debugger steps through the real sources); scripts/build.sh
# and scripts/fuzz.sh, and so CI, turn them on.
option(KIVU_UNITY_BUILD "Compile each target's sources in batches (unity build)" OFF)
set(KIVU_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unity batch")
option(KIVU_PCH "Precompile the standard, Qt and GoogleTest headers each target's sources use" OFF)
# A target with fewer sources than this parses its headers no more often with
# a unity build than it would load a precompiled header; it gets none.
set(KIVU_PCH_MIN_SOURCES 12 CACHE STRING "Fewest sources of a target with a precompiled header")

if(KIVU_UNITY_BUILD)
  find_package(Python3 COMPONENTS Interpreter)
  if(Python3_FOUND)
    set(kivu_unity ON)
  else()
    message(WARNING "No python3: the unity build needs it to batch the sources; built without")
  endif()
endif()

# ccache caches a compile that uses a precompiled header only when told that
# the header's defines and times may be taken as they are; set here, so a
# build started without scripts/ccache_env.sh still hits the cache.
if(KIVU_PCH AND CCACHE_PROGRAM)
  set(kivu_ccache_launcher ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${kivu_ccache_launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${kivu_ccache_launcher})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # clang stamps its precompiled headers with the time; ccache needs them without.
    add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-Xclang -fno-pch-timestamp>")
  endif()
endif()

# System headers worth precompiling: the standard library, Qt and GoogleTest.
# Project headers stay out: they change with every edit.
set(kivu_pch_header_regex "^([a-z_]+|Q[A-Za-z0-9]+|Qt[A-Za-z]+/Q[A-Za-z0-9]+|gtest/gtest\\.h|gmock/gmock\\.h)$")

# The C++ sources of a target as absolute paths (generated ones, not there
# yet at configure time, are left out: they compile on their own).
function(kivu_target_cxx_sources target out_var)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(cxx_sources "")
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.(cpp|cc|cxx)$" AND NOT source MATCHES "^\\$<")
      if(NOT IS_ABSOLUTE "${source}")
        set(source "${source_dir}/${source}")
      endif()
      if(EXISTS "${source}")
        list(APPEND cxx_sources "${source}")
      endif()
    endif()
  endforeach()
  set(${out_var} ${cxx_sources} PARENT_SCOPE)
endfunction()

function(kivu_is_compiled_target target out_var)
  set(${out_var} OFF PARENT_SCOPE)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
    return()
  endif()
  get_target_property(imported ${target} IMPORTED)
  if(NOT imported)
    set(${out_var} ON PARENT_SCOPE)
  endif()
endfunction()

function(kivu_precompile_target target)
  kivu_target_cxx_sources(${target} cxx_sources)
  list(LENGTH cxx_sources count)
  if(count LESS KIVU_PCH_MIN_SOURCES)
    return()
  endif()
  # A header goes in when a tenth of the sources (at least two) include it:
  # the target's sources really use it, and it links nothing new.
  set(headers "")
  foreach(source IN LISTS cxx_sources)
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*<[^>]+>")
    set(seen "")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>.*$" "\\1" header "${line}")
      if(header MATCHES "${kivu_pch_header_regex}" AND NOT header IN_LIST seen)
        list(APPEND seen "${header}")
        string(MAKE_C_IDENTIFIER "${header}" key)
        if(NOT DEFINED uses_${key})
          set(uses_${key} 0)
          list(APPEND headers "${header}")
        endif()
        math(EXPR uses_${key} "${uses_${key}} + 1")
      endif()
    endforeach()
  endforeach()
  math(EXPR needed "${count} / 10")
  if(needed LESS 2)
    set(needed 2)
  endif()
  set(chosen "")
  foreach(header IN LISTS headers)
    string(MAKE_C_IDENTIFIER "${header}" key)
    if(uses_${key} GREATER_EQUAL needed)
      list(APPEND chosen "$<$<COMPILE_LANGUAGE:CXX>:<${header}$<ANGLE-R>>")
    endif()
  endforeach()
  if(chosen)
    target_precompile_headers(${target} PRIVATE ${chosen})
  endif()
endfunction()

function(kivu_compiled_targets dir out_var)
  set(found "")
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    kivu_is_compiled_target(${target} compiled)
    if(compiled)
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    kivu_compiled_targets("${subdir}" more)
    list(APPEND found ${more})
  endforeach()
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# Unity batches chosen by cmake/unity_groups.py, so that no two sources of a
# batch define the same file-local name: a new source never breaks the build
# by landing beside one that happens to share a helper's name. The batches
# are chosen at configure time; in a unity build kept across edits, a clash
# that an edit brings is mended by running cmake again.
#
# The batch files are written here rather than by CMake's own unity build:
# they include their sources by a path relative to the batch file, so their
# text and compile line are the same in every clone, and ccache (with
# CCACHE_BASEDIR) reuses a batch compiled in another checkout. For the same
# reason a definition whose value is a path of this checkout or build (data
# folders, a program's path) is given only to the sources that use it, which
# compile on their own.

# A source CMake's unity build would leave out: one with compile settings of
# its own, or told to stay out.
function(kivu_unity_eligible target source out_var)
  set(${out_var} ON PARENT_SCOPE)
  foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES
                   SKIP_UNITY_BUILD_INCLUSION HEADER_FILE_ONLY)
    get_source_file_property(value "${source}" TARGET_DIRECTORY ${target} ${property})
    if(value AND NOT value MATCHES "NOTFOUND$")
      set(${out_var} OFF PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

function(kivu_unity_batches targets)
  set(list_file "${PROJECT_BINARY_DIR}/kivu_unity_sources.txt")
  set(batch_file "${PROJECT_BINARY_DIR}/kivu_unity_batches.txt")
  set(macro_file "${PROJECT_BINARY_DIR}/kivu_unity_path_macros.txt")
  set(lines "")
  set(macro_lines "")
  set(unity_targets "")
  foreach(target IN LISTS targets)
    get_target_property(unity ${target} UNITY_BUILD)
    if(NOT unity AND NOT unity MATCHES "NOTFOUND$")
      continue()  # told to build without
    endif()
    list(APPEND unity_targets ${target})
    get_target_property(source_dir ${target} SOURCE_DIR)
    # Definitions naming a path of this checkout or build leave the target.
    get_target_property(definitions ${target} COMPILE_DEFINITIONS)
    set(kept "")
    set(moved "")
    foreach(definition IN LISTS definitions)
      string(FIND "${definition}" "${PROJECT_SOURCE_DIR}" in_source)
      string(FIND "${definition}" "${PROJECT_BINARY_DIR}" in_build)
      string(FIND "${definition}" "$<TARGET_FILE" program)
      if(definition MATCHES "^(KIVU_[A-Z0-9_]+)=" AND
         (in_source GREATER -1 OR in_build GREATER -1 OR program GREATER -1))
        list(APPEND moved "${definition}")
        list(APPEND macros_${target} "${CMAKE_MATCH_1}")
      else()
        list(APPEND kept "${definition}")
      endif()
    endforeach()
    if(moved)
      set(path_definitions_${target} "${moved}")
      set_property(TARGET ${target} PROPERTY COMPILE_DEFINITIONS "${kept}")
      list(JOIN macros_${target} " " names)
      string(APPEND macro_lines "${target}\t${names}\n")
    endif()
    kivu_target_cxx_sources(${target} cxx_sources)
    foreach(source IN LISTS cxx_sources)
      # A source two targets of one folder share has one set of properties
      # there; it compiles on its own.
      string(MAKE_C_IDENTIFIER "${source_dir}|${source}" key)
      if(DEFINED kivu_users_${key})
        list(APPEND shared_sources "${source_dir}|${source}")
      endif()
      list(APPEND kivu_users_${key} ${target})
      string(APPEND lines "${target}\t${source}\n")
    endforeach()
  endforeach()
  file(WRITE "${list_file}" "${lines}")
  file(WRITE "${macro_file}" "${macro_lines}")
  execute_process(COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/cmake/unity_groups.py"
                          ${KIVU_UNITY_BATCH_SIZE} "${list_file}" "${batch_file}"
                          "${PROJECT_BINARY_DIR}/kivu_unity_scan_cache.json" "${PROJECT_SOURCE_DIR}"
                          "${macro_file}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake/unity_groups.py failed (${rc})")
  endif()
  file(STRINGS "${batch_file}" batches)
  foreach(line IN LISTS batches)
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 0 target)
    list(GET fields 1 source)
    list(GET fields 2 batch)
    get_target_property(source_dir ${target} SOURCE_DIR)
    if(batch STREQUAL "alone")
      # Uses a path definition: it alone gets it.
      list(GET fields 3 names)
      string(REPLACE " " ";" names "${names}")
      set(definitions "")
      foreach(definition IN LISTS path_definitions_${target})
        string(REGEX MATCH "^[A-Za-z0-9_]+" name "${definition}")
        if(name IN_LIST names)
          list(APPEND definitions "${definition}")
        endif()
      endforeach()
      set_property(SOURCE "${source}" TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_DEFINITIONS ${definitions})
      continue()
    endif()
    if("${source_dir}|${source}" IN_LIST shared_sources)
      continue()
    endif()
    kivu_unity_eligible(${target} "${source}" eligible)
    if(eligible)
      list(APPEND batch_${target}_${batch} "${source}")
      list(APPEND batches_${target} ${batch})
    endif()
  endforeach()
  foreach(target IN LISTS unity_targets)
    if(NOT DEFINED batches_${target})
      continue()
    endif()
    list(REMOVE_DUPLICATES batches_${target})
    set(unity_dir "${PROJECT_BINARY_DIR}/kivu_unity/${target}")
    set(unity_sources "")
    foreach(batch IN LISTS batches_${target})
      list(LENGTH batch_${target}_${batch} count)
      if(count LESS 2)
        continue()  # a batch of one compiles as it is
      endif()
      set(text "/* Unity batch of ${target}: its sources in compile order. */\n")
      foreach(source IN LISTS batch_${target}_${batch})
        file(RELATIVE_PATH relative "${unity_dir}" "${source}")
        string(APPEND text "#include \"${relative}\"\n")
      endforeach()
      set(unity_source "${unity_dir}/batch${batch}.cxx")
      # Rewritten only when it changes, so a new configure rebuilds nothing.
      set(old_text "")
      if(EXISTS "${unity_source}")
        file(READ "${unity_source}" old_text)
      endif()
      if(NOT old_text STREQUAL text)
        file(WRITE "${unity_source}" "${text}")
      endif()
      list(APPEND unity_sources "${unity_source}")
      set_source_files_properties(${batch_${target}_${batch}} TARGET_DIRECTORY ${target}
                                  PROPERTIES HEADER_FILE_ONLY ON)
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # GCC warns of a class whose member's type is file-local only when the
        # class is defined in an included file, as every source of a batch is;
        # compiled on its own the same source is silent.
        set_source_files_properties("${unity_source}" TARGET_DIRECTORY ${target}
                                    PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
      endif()
    endforeach()
    if(unity_sources)
      target_sources(${target} PRIVATE ${unity_sources})
    endif()
  endforeach()
endfunction()

# Run once every target exists, whichever configuration returns early.
function(kivu_speed_up_all)
  kivu_compiled_targets("${PROJECT_SOURCE_DIR}" targets)
  # Headers first: a target's precompiled header is chosen from its own sources.
  if(KIVU_PCH)
    foreach(target IN LISTS targets)
      kivu_precompile_target(${target})
    endforeach()
  endif()
  if(kivu_unity)
    kivu_unity_batches("${targets}")
  endif()
endfunction()
if(KIVU_PCH OR kivu_unity)
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL kivu_speed_up_all)
endif()
