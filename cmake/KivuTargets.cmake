# One library per area: every .cpp below the calling folder belongs to it,
# except files under a sub-folder that has a CMakeLists.txt of its own
# (that sub-folder is a library of its own).
function(kivu_collect_sources out_var)
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.c")
  file(GLOB_RECURSE sub_lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  foreach(sub_list IN LISTS sub_lists)
    get_filename_component(sub_dir "${sub_list}" DIRECTORY)
    list(FILTER all_sources EXCLUDE REGEX "^${sub_dir}/")
  endforeach()
  set(${out_var} ${all_sources} PARENT_SCOPE)
endfunction()

# Qt's moc step of an incremental build knows only the headers it saw last
# time: a new Q_OBJECT class added to a library was then never moc'ed and the
# link failed. When a library's source list changes at configure time, its
# moc stamp is removed, so the next build runs that step again.
function(kivu_autogen_follows_sources target)
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt")
  string(JOIN "\n" content ${ARGN})
  kivu_write_if_changed("${list_file}" "${content}" changed)
  if(changed)
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
  endif()
endfunction()

# kivu_add_library(<target> [DEPS <targets...>])
function(kivu_add_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  kivu_collect_sources(sources)
  if(NOT sources)  # an area not built yet
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  kivu_autogen_follows_sources(${target} ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# kivu_add_test(<target> [DEPS <targets...>]): one GoogleTest executable per area.
function(kivu_add_test target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  kivu_collect_sources(sources)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  kivu_autogen_follows_sources(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
endfunction()

# kivu_add_render_test(<target> SOURCES <files...> DEPS <targets...>): report
# templates rendered to PDF and read back, under an offscreen QGuiApplication
# with the engine tests' main and PDF helpers.
function(kivu_add_render_test target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  set(engine_tests ${PROJECT_SOURCE_DIR}/tests/reports/engine)
  add_executable(${target} ${ARG_SOURCES} ${engine_tests}/report_test_main.cpp ${engine_tests}/report_test_support.cpp)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests ${engine_tests})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} kivu_report_engine GTest::gtest)
  target_compile_definitions(${target} PRIVATE KIVU_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
