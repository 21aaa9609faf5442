set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOUIC ON)
set(CMAKE_AUTORCC ON)

find_package(Qt5 5.15 REQUIRED COMPONENTS
  Core Gui Widgets Network NetworkAuth Multimedia MultimediaWidgets
  WebEngineWidgets WebSockets Test LinguistTools)
find_package(KF5WidgetsAddons REQUIRED)
find_package(cereal REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(QRCODEGEN REQUIRED IMPORTED_TARGET qrcodegencpp)
if(ORVANE_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(ORVANE_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()

# Qt's zip reader and writer are private headers of Qt Gui.
if(NOT TARGET Orvane::QtGuiPrivate)
  add_library(Orvane::QtGuiPrivate INTERFACE IMPORTED)
  set_target_properties(Orvane::QtGuiPrivate PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${Qt5Gui_PRIVATE_INCLUDE_DIRS}"
    INTERFACE_LINK_LIBRARIES Qt5::Gui)
endif()
