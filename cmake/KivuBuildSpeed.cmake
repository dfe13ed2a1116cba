# Compile cost: unity builds in batches, and precompiled headers shared by the
# targets whose compile settings agree.
# Both are off for a plain `cmake -S . -B build` (an edit recompiles only its
# own file, and a debugger steps through the real sources); scripts/build.sh
# and scripts/fuzz.sh, and so CI, turn them on.
option(KIVU_UNITY_BUILD "Compile each target's sources in batches (unity build)" OFF)
# Sixteen sources a batch: most of a batch's compile is the instantiations
# and inline code of the headers its sources share, made once a batch. With
# the shared precompiled headers below, a cold build took 87 core-minutes of
# compile work against 109 with batches of eight and a header per target.
set(KIVU_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity batch")
# A batch of sixteen widget tests takes up to about 1.5 GB to compile: as
# many at once as the memory holds beside the links (CMakeLists.txt),
# whatever the build's parallelism.
set(KIVU_UNITY_BATCH_MIB 2048 CACHE STRING "Memory a unity batch's compile is given (MiB)")

# GCC collects its garbage whenever its heap has grown by a share of a small
# floor; a unity batch's compile grows past a gigabyte and collected a tenth
# of its time away. A 512 MB floor and doubling before each collection took a
# test batch from 46 to 41 s and a library batch from 29 to 27 s, for about a
# fifth more memory at the peak (1.5 GB against 1.25; the pool below gives
# each batch 2 GB).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:--param ggc-min-expand=200>"
                      "$<$<COMPILE_LANGUAGE:CXX>:SHELL:--param ggc-min-heapsize=524288>")
endif()

# A Ninja pool of as many jobs at once as the machine's memory holds at mib
# MiB each (at least one).
function(kivu_memory_pool pool mib)
  cmake_host_system_information(RESULT memory_mib QUERY TOTAL_PHYSICAL_MEMORY)
  math(EXPR jobs "${memory_mib} / ${mib}")
  if(jobs LESS 1)
    set(jobs 1)
  endif()
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS ${pool}=${jobs})
endfunction()
kivu_memory_pool(kivu_unity_batch ${KIVU_UNITY_BATCH_MIB})

# Writes text to path only when it differs from what is there, so a new
# configure leaves the file's time, and what depends on it, alone. changed_var
# is set to whether it wrote.
function(kivu_write_if_changed path text changed_var)
  set(old_text "")
  if(EXISTS "${path}")
    file(READ "${path}" old_text)
  endif()
  if(old_text STREQUAL text)
    set(${changed_var} OFF PARENT_SCOPE)
  else()
    file(WRITE "${path}" "${text}")
    set(${changed_var} ON PARENT_SCOPE)
  endif()
endfunction()
option(KIVU_PCH "Precompile the standard, Qt and GoogleTest headers each target's sources use" OFF)
# Targets whose compiles come to fewer files than this (a unity batch counted
# once) parse their headers no more often than they would load a precompiled
# header; they get none.
set(KIVU_PCH_MIN_UNITS 3 CACHE STRING "Fewest compiled files of the targets that share a precompiled header")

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

# The macro a definition defines when its value names a path of this checkout
# or build, or a built program's (a unity build gives those only to the
# sources that use them); empty for any other definition.
function(kivu_path_definition_name definition out_var)
  set(${out_var} "" PARENT_SCOPE)
  if(NOT definition MATCHES "^(KIVU_[A-Z0-9_]+)=")
    return()
  endif()
  set(name "${CMAKE_MATCH_1}")
  string(FIND "${definition}" "${PROJECT_SOURCE_DIR}" in_source)
  string(FIND "${definition}" "${PROJECT_BINARY_DIR}" in_build)
  string(FIND "${definition}" "$<TARGET_FILE" program)
  if(in_source GREATER -1 OR in_build GREATER -1 OR program GREATER -1)
    set(${out_var} "${name}" PARENT_SCOPE)
  endif()
endfunction()

# The targets a target's compiles take settings from: what it links, and
# what those pass on to their users.
function(kivu_link_closure target out_var)
  set(closure "")
  get_target_property(queue ${target} LINK_LIBRARIES)
  if(NOT queue)
    set(queue "")
  endif()
  while(queue)
    list(POP_FRONT queue item)
    # A private link ($<LINK_ONLY:...>) gives its users nothing to compile with.
    if(item MATCHES "^\\$<" OR item MATCHES "^::@" OR NOT TARGET "${item}" OR item IN_LIST closure)
      continue()
    endif()
    list(APPEND closure "${item}")
    get_target_property(more "${item}" INTERFACE_LINK_LIBRARIES)
    if(more)
      list(APPEND queue ${more})
    endif()
  endwhile()
  set(${out_var} ${closure} PARENT_SCOPE)
endfunction()

# What decides whether one target's precompiled header is valid in another's
# compiles: the definitions, options and position independence its compile
# lines get, its own and those of everything it links (the same for two
# targets that link the same kinds of library). Definitions naming a path
# leave the target in a unity build (below), so they are left out here too.
function(kivu_pch_key target out_var)
  kivu_link_closure(${target} closure)
  set(parts "")
  get_target_property(type ${target} TYPE)
  if(type MATCHES "^(SHARED|MODULE)_LIBRARY$")
    list(APPEND parts "shared")
  endif()
  foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS POSITION_INDEPENDENT_CODE)
    get_target_property(values ${target} ${property})
    if(values AND NOT values MATCHES "NOTFOUND$")
      foreach(value IN LISTS values)
        if(kivu_unity AND property STREQUAL "COMPILE_DEFINITIONS")
          kivu_path_definition_name("${value}" path_macro)
          if(path_macro)
            continue()
          endif()
        endif()
        list(APPEND parts "${property}=${value}")
      endforeach()
    endif()
  endforeach()
  foreach(item IN LISTS closure)
    foreach(property INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS INTERFACE_POSITION_INDEPENDENT_CODE)
      get_target_property(values "${item}" ${property})
      if(values AND NOT values MATCHES "NOTFOUND$")
        foreach(value IN LISTS values)
          list(APPEND parts "${property}=${value}")
        endforeach()
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES parts)
  list(SORT parts)
  string(JOIN "|" key ${parts})
  string(MD5 key "${key}")
  set(${out_var} ${key} PARENT_SCOPE)
endfunction()

# The system headers a tenth of the sources (at least two) include: they
# really use them, and they link nothing new.
function(kivu_pch_headers sources out_var)
  set(headers "")
  list(LENGTH sources count)
  foreach(source IN LISTS sources)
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
  set(${out_var} ${chosen} PARENT_SCOPE)
endfunction()

# Targets whose compile lines agree (kivu_pch_key) share one precompiled
# header: most targets are a test program or a library of a few sources,
# each of which parsed the standard library, Qt and GoogleTest anew (about a
# third of a cold build's compile work went to those targets). A group's
# header is built once, by a target of its own that compiles nothing else
# and has the members' compile settings, so no member waits for another's
# sources or link. A group gets one when its members compile at least
# KIVU_PCH_MIN_UNITS files (unity batches counted once each).
function(kivu_precompile_groups targets)
  set(keys "")
  foreach(target IN LISTS targets)
    kivu_target_cxx_sources(${target} cxx_sources)
    if(NOT cxx_sources)
      continue()
    endif()
    kivu_pch_key(${target} key)
    if(NOT DEFINED members_${key})
      list(APPEND keys ${key})
    endif()
    list(APPEND members_${key} ${target})
    list(APPEND sources_${key} ${cxx_sources})
    list(LENGTH cxx_sources count)
    if(kivu_unity)
      math(EXPR count "(${count} + ${KIVU_UNITY_BATCH_SIZE} - 1) / ${KIVU_UNITY_BATCH_SIZE}")
    endif()
    math(EXPR units_${key} "${units_${key}} + ${count}")
  endforeach()
  set(group 0)
  foreach(key IN LISTS keys)
    if(units_${key} LESS KIVU_PCH_MIN_UNITS)
      continue()
    endif()
    kivu_pch_headers("${sources_${key}}" chosen)
    if(NOT chosen)
      continue()
    endif()
    list(GET members_${key} 0 first)
    list(LENGTH members_${key} member_count)
    if(member_count EQUAL 1)
      target_precompile_headers(${first} PRIVATE ${chosen})
      continue()
    endif()
    math(EXPR group "${group} + 1")
    set(owner kivu_pch_group${group})
    set(owner_source "${PROJECT_BINARY_DIR}/kivu_pch/group${group}.cxx")
    kivu_write_if_changed("${owner_source}"
                          "/* Builds the precompiled header that ${member_count} targets share. */\n" written)
    add_library(${owner} OBJECT "${owner_source}")
    set_target_properties(${owner} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF UNITY_BUILD OFF
                                              EXCLUDE_FROM_ALL ON)
    foreach(property COMPILE_OPTIONS COMPILE_FLAGS POSITION_INDEPENDENT_CODE)
      get_target_property(values ${first} ${property})
      if(values AND NOT values MATCHES "NOTFOUND$")
        set_property(TARGET ${owner} PROPERTY ${property} "${values}")
      endif()
    endforeach()
    # What the members' links give their compiles: the outside libraries
    # linked as they are, the project's own libraries' settings copied (the
    # owner links none of them, so it joins no cycle among them).
    kivu_link_closure(${first} closure)
    foreach(item IN LISTS closure)
      get_target_property(imported "${item}" IMPORTED)
      if(imported)
        target_link_libraries(${owner} PRIVATE "${item}")
        continue()
      endif()
      foreach(property DEFINITIONS OPTIONS)
        get_target_property(values "${item}" INTERFACE_COMPILE_${property})
        if(values AND NOT values MATCHES "NOTFOUND$")
          set_property(TARGET ${owner} APPEND PROPERTY COMPILE_${property} "${values}")
        endif()
      endforeach()
      get_target_property(pic "${item}" INTERFACE_POSITION_INDEPENDENT_CODE)
      if(pic)
        set_property(TARGET ${owner} PROPERTY POSITION_INDEPENDENT_CODE ON)
      endif()
    endforeach()
    # The first member's definitions, less those a unity build moves to the
    # sources that use them (they are not part of the key).
    get_target_property(definitions ${first} COMPILE_DEFINITIONS)
    if(definitions AND NOT definitions MATCHES "NOTFOUND$")
      foreach(definition IN LISTS definitions)
        if(kivu_unity)
          kivu_path_definition_name("${definition}" path_macro)
          if(path_macro)
            continue()
          endif()
        endif()
        set_property(TARGET ${owner} APPEND PROPERTY COMPILE_DEFINITIONS "${definition}")
      endforeach()
    endif()
    target_precompile_headers(${owner} PRIVATE ${chosen})
    foreach(member IN LISTS members_${key})
      target_precompile_headers(${member} REUSE_FROM ${owner})
    endforeach()
  endforeach()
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
    set_property(TARGET ${target} PROPERTY JOB_POOL_COMPILE kivu_unity_batch)
    # Definitions naming a path of this checkout or build leave the target.
    get_target_property(definitions ${target} COMPILE_DEFINITIONS)
    set(kept "")
    set(moved "")
    foreach(definition IN LISTS definitions)
      kivu_path_definition_name("${definition}" path_macro)
      if(path_macro)
        list(APPEND moved "${definition}")
        list(APPEND macros_${target} "${path_macro}")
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
      kivu_write_if_changed("${unity_source}" "${text}" written)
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
    kivu_precompile_groups("${targets}")
  endif()
  if(kivu_unity)
    kivu_unity_batches("${targets}")
  endif()
endfunction()
if(KIVU_PCH OR kivu_unity)
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL kivu_speed_up_all)
endif()
