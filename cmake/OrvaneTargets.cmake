# Unity batches keep the cold build inside CI's budget; each moc output is
# included by its own source ("moc_Foo.cpp" at the end of Foo.cpp).
# The batches are our own rather than CMake's UNITY_BUILD: CMake writes absolute
# paths into its batch files, so a clone in another folder would never hit ccache.
# Ours include each source by its path from the repository root.
set(ORVANE_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity batch (0 turns batching off)")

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

# Compiles the .cpp files of <sources> in batches of ORVANE_UNITY_BATCH_SIZE.
# The sources stay in the target (so AUTOMOC and AUTOUIC still scan them) but
# are compiled only through their batch.
function(orvane_unity_batches target)
  get_target_property(_sources ${target} SOURCES)
  set(_cpp "")
  foreach(_src ${_sources})
    if(_src MATCHES "\\.cpp$" AND IS_ABSOLUTE "${_src}" AND _src MATCHES "^${PROJECT_SOURCE_DIR}/")
      list(APPEND _cpp ${_src})
    endif()
  endforeach()
  # Template-heavy sources (registration tables) compile on their own, in parallel,
  # instead of lengthening one batch on the critical path.
  get_target_property(_standalone ${target} ORVANE_STANDALONE_REGEX)
  if(_standalone)
    list(FILTER _cpp EXCLUDE REGEX "${_standalone}")
  endif()
  list(LENGTH _cpp _count)
  if(ORVANE_UNITY_BATCH_SIZE LESS_EQUAL 0 OR _count LESS 2)
    return()
  endif()
  list(SORT _cpp)
  set(_batch 0)
  set(_in_batch 0)
  set(_content "")
  set(_batches "")
  foreach(_src ${_cpp})
    file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_src})
    string(APPEND _content "#include \"${_rel}\"\n")
    math(EXPR _in_batch "${_in_batch} + 1")
    if(_in_batch EQUAL ORVANE_UNITY_BATCH_SIZE)
      set(_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity/unity_${_batch}.cpp)
      file(CONFIGURE OUTPUT ${_file} CONTENT "${_content}")
      list(APPEND _batches ${_file})
      math(EXPR _batch "${_batch} + 1")
      set(_in_batch 0)
      set(_content "")
    endif()
  endforeach()
  if(_in_batch GREATER 0)
    set(_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity/unity_${_batch}.cpp)
    file(CONFIGURE OUTPUT ${_file} CONTENT "${_content}")
    list(APPEND _batches ${_file})
  endif()
  set_source_files_properties(${_cpp} PROPERTIES HEADER_FILE_ONLY ON)
  set_source_files_properties(${_batches} PROPERTIES SKIP_AUTOGEN ON)
  target_sources(${target} PRIVATE ${_batches})
endfunction()

# orvane_library(<target> [DEPS targets...] [STANDALONE regex]): one static library per folder.
# Headers are included from the repository root: "libs/remote/SignalClient.h".
# Sources matching the STANDALONE regex are left out of the unity batches.
function(orvane_library target)
  cmake_parse_arguments(ARG "" "STANDALONE" "DEPS" ${ARGN})
  orvane_collect_sources(_srcs)
  add_library(${target} STATIC ${_srcs})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  if(ARG_STANDALONE)
    set_target_properties(${target} PROPERTIES ORVANE_STANDALONE_REGEX "${ARG_STANDALONE}")
  endif()
  orvane_unity_batches(${target})
endfunction()

# orvane_test(<target> [DEPS targets...] [STANDALONE regex]): one GoogleTest executable per test
# folder, with the shared main that starts an offscreen QApplication. Heavy test sources matching the
# STANDALONE regex compile on their own, in parallel.
function(orvane_test target)
  cmake_parse_arguments(ARG "" "STANDALONE" "DEPS" ${ARGN})
  orvane_collect_sources(_srcs)
  add_executable(${target} ${_srcs})
  if(ARG_STANDALONE)
    set_target_properties(${target} PROPERTIES ORVANE_STANDALONE_REGEX "${ARG_STANDALONE}")
  endif()
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} tests_support_main tests_support GTest::gtest GTest::gmock)
  orvane_unity_batches(${target})
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES NO_PRETTY_TYPES
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=en_US.UTF-8;LC_ALL=en_US.UTF-8;QTWEBENGINE_DISABLE_SANDBOX=1;QT_QUICK_BACKEND=software"
      TIMEOUT 120)
endfunction()
