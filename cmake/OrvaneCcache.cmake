# ccache keyed so that a fresh clone in another folder still hits: paths below the
# folder that holds the clones are rewritten relative, and the working directory
# is not hashed.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT ORVANE_BUILD_FUZZERS)
  get_filename_component(_orvane_clone_parent "${PROJECT_SOURCE_DIR}" DIRECTORY)
  set(_launcher ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${_orvane_clone_parent}
      CCACHE_NOHASHDIR=true
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
  message(STATUS "ccache: ${CCACHE_PROGRAM} (base ${_orvane_clone_parent})")
endif()
