# The four programs as native Win32 programs, cross-built with mingw-w64: the window layer's
# Win32 back end, libmodbus built from Debian's source package (MODBUS_WINDOWS_PREFIX), and per
# build a resource script written from the same resource tables by a host tool
# (RESOURCE_SCRIPT) and compiled by windres. The C++ run-time and libmodbus are linked
# statically, so that each .exe stands alone.
enable_language(RC)
set(MODBUS_WINDOWS_PREFIX "" CACHE PATH "Where libmodbus for Windows is installed")
set(RESOURCE_SCRIPT "" CACHE FILEPATH "The host's resource-script writer")
if(NOT EXISTS "${MODBUS_WINDOWS_PREFIX}/lib/libmodbus.a" OR NOT EXISTS "${RESOURCE_SCRIPT}")
  message(FATAL_ERROR "scripts/build-windows.sh provides libmodbus and the resource-script writer")
endif()
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_link_options(-static)

add_library(modbus STATIC IMPORTED)
set_target_properties(modbus PROPERTIES
  IMPORTED_LOCATION ${MODBUS_WINDOWS_PREFIX}/lib/libmodbus.a
  INTERFACE_INCLUDE_DIRECTORIES ${MODBUS_WINDOWS_PREFIX}/include/modbus
  INTERFACE_LINK_LIBRARIES ws2_32
  # modbus-tcp.h includes <winsock2.h>, and with it all of <windows.h>, only for errno values
  # that the C library's <errno.h> has already; the programs' code never sees <windows.h>.
  INTERFACE_COMPILE_DEFINITIONS _WINSOCK2API_)

set(PLATFORM_UI_LIBRARIES comctl32 ole32 uuid)

set(ICON_SVG ${CMAKE_CURRENT_SOURCE_DIR}/res/icons/modbus-masters.svg)
set(ICON_FILE ${CMAKE_CURRENT_BINARY_DIR}/res/mainframe.ico)
set(MANIFEST_FILE ${CMAKE_CURRENT_SOURCE_DIR}/res/windows/app.manifest)
add_custom_command(OUTPUT ${ICON_FILE}
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/scripts/windows-icon.sh ${ICON_SVG} ${ICON_FILE}
  DEPENDS ${ICON_SVG} ${CMAKE_CURRENT_SOURCE_DIR}/scripts/windows-icon.sh)

# The resource script that the resource-script writer writes for one of its builds (a program,
# or layer-test, in a language), compiled by windres into an object library with the sources given.
function(add_compiled_resources target build code)
  set(script ${CMAKE_BINARY_DIR}/res/${build}-${code}.rc)
  add_custom_command(OUTPUT ${script}
    COMMAND ${RESOURCE_SCRIPT} ${build} ${code} ${ICON_FILE} ${MANIFEST_FILE} ${script}
    DEPENDS ${RESOURCE_SCRIPT} ${ICON_FILE} ${MANIFEST_FILE})
  add_library(${target} OBJECT ${script} ${ARGN})
endfunction()

# A build's program resources: the resource set it links, and its resource script.
function(add_program_resources name prefix language code app_id)
  set(RESOURCE_SET ${prefix}${language}Resources)
  set(selection ${CMAKE_CURRENT_BINARY_DIR}/res/${name}-${code}-resources.cpp)
  configure_file(res/ProgramResources.cpp.in ${selection} @ONLY)
  add_compiled_resources(${name}_res_${code} ${name} ${code} ${selection})
  target_link_libraries(${name}_res_${code} PUBLIC resource_sets)
endfunction()
