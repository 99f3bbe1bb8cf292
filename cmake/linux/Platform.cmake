# What the Linux builds bring: Qt 6 for the window layer's back end, libmodbus from the system,
# and each build's resources as a resource set with the icons compiled in as Qt resources.
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
find_package(PkgConfig REQUIRED)
pkg_check_modules(MODBUS REQUIRED IMPORTED_TARGET libmodbus)
add_library(modbus ALIAS PkgConfig::MODBUS)
set(PLATFORM_UI_LIBRARIES Qt6::Widgets)
set(PLATFORM_SYS_LIBRARIES)

# The program icon, drawn once as SVG and rendered at build time: the window's icon group holds
# the sizes a window shows at scale 1 and 2 (only the one a window shows is decoded, when it is
# shown), the desktop's icon theme gets the installed sizes.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(ICON_SVG ${CMAKE_CURRENT_SOURCE_DIR}/res/icons/modbus-masters.svg)
set(WINDOW_ICON_SIZES 16 24 32 48 64)
set(THEME_ICON_SIZES 16 24 32 48 256)
set(ICON_SIZES ${WINDOW_ICON_SIZES} ${THEME_ICON_SIZES})
list(REMOVE_DUPLICATES ICON_SIZES)
foreach(size ${ICON_SIZES})
  set(png ${CMAKE_CURRENT_BINARY_DIR}/res/icons/mainframe-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${ICON_SVG}
    DEPENDS ${ICON_SVG})
  list(APPEND ICON_PNGS ${png})
endforeach()
set(ICON_QRC_ENTRIES "")
foreach(size ${WINDOW_ICON_SIZES})
  string(APPEND ICON_QRC_ENTRIES "<file alias=\"mainframe-${size}.png\">icons/mainframe-${size}.png</file>")
endforeach()
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/res/icons)
configure_file(platform/ui/linux/icons.qrc.in ${CMAKE_CURRENT_BINARY_DIR}/res/icons.qrc @ONLY)

# A build's program resources and desktop entry, with the icons (objects, so that every icon is
# linked).
function(add_program_resources name prefix language code APP_ID)
  set(RESOURCE_SET ${prefix}${language}Resources)
  set(selection ${CMAKE_CURRENT_BINARY_DIR}/res/${name}-${code}-resources.cpp)
  configure_file(res/ProgramResources.cpp.in ${selection} @ONLY)
  set(entry ${CMAKE_CURRENT_BINARY_DIR}/res/${name}-desktop-entry.cpp)
  configure_file(platform/ui/linux/DesktopEntry.cpp.in ${entry} @ONLY)
  add_library(${name}_res_${code} OBJECT ${selection} ${entry}
              ${CMAKE_CURRENT_BINARY_DIR}/res/icons.qrc ${ICON_PNGS})
  target_link_libraries(${name}_res_${code} PUBLIC resource_sets)
endfunction()
