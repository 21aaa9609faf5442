# Unity batches keep the cold build inside CI's budget; each moc output is
# included by its own source ("moc_Foo.cpp" at the end of Foo.cpp).
set(CMAKE_UNITY_BUILD ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)

add_compile_options(-Wall -Wextra)
add_compile_definitions(QT_DEPRECATED_WARNINGS)

# Sources of the calling folder, leaving out subfolders that are targets of their own.
function(orvane_collect_sources out_var)
  file(GLOB_RECURSE _all CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  file(GLOB_RECURSE _subprojects CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(_cm ${_subprojects})
    get_filename_component(_subdir ${_cm} DIRECTORY)
    list(FILTER _all EXCLUDE REGEX "^${_subdir}/")
  endforeach()
  list(FILTER _all EXCLUDE REGEX "/fuzz/|/bench/")
  set(${out_var} ${_all} PARENT_SCOPE)
endfunction()

# orvane_library(<target> [DEPS targets...]): one static library per folder.
# Headers are included from the repository root: "libs/remote/SignalClient.h".
function(orvane_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  orvane_collect_sources(_srcs)
  add_library(${target} STATIC ${_srcs})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# orvane_test(<target> [DEPS targets...]): one GoogleTest executable per test folder,
# with the shared main that starts an offscreen QApplication.
function(orvane_test target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  orvane_collect_sources(_srcs)
  add_executable(${target} ${_srcs})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} tests_support_main tests_support GTest::gtest GTest::gmock)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=en_US.UTF-8;LC_ALL=en_US.UTF-8;QTWEBENGINE_DISABLE_SANDBOX=1;QT_QUICK_BACKEND=software"
      TIMEOUT 120)
endfunction()
