# The four programs as native Win32 programs, cross-built with mingw-w64: the window layer's
# Win32 back end, libmodbus built from Debian's source package (MODBUS_WINDOWS_PREFIX), and per
# build a resource script written from the same resource tables by a host tool
# (RESOURCE_SCRIPT) and compiled by windres. The C++ run-time is linked statically; libmodbus,
# under the LGPL, is the DLL libmodbus-5.dll beside the programs, so that a user can replace it:
# each .exe stands alone but for that one file.
enable_language(RC)
set(MODBUS_WINDOWS_PREFIX "" CACHE PATH "Where libmodbus for Windows is installed")
set(RESOURCE_SCRIPT "" CACHE FILEPATH "The host's resource-script writer")
set(MODBUS_WINDOWS_DLL ${MODBUS_WINDOWS_PREFIX}/bin/libmodbus-5.dll)
if(NOT EXISTS "${MODBUS_WINDOWS_DLL}" OR NOT EXISTS "${RESOURCE_SCRIPT}")
  message(FATAL_ERROR "scripts/build-windows.sh provides libmodbus and the resource-script writer")
endif()
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_link_options(-static)

add_library(modbus SHARED IMPORTED)
set_target_properties(modbus PROPERTIES
  IMPORTED_LOCATION ${MODBUS_WINDOWS_DLL}
  IMPORTED_IMPLIB ${MODBUS_WINDOWS_PREFIX}/lib/libmodbus.dll.a
  INTERFACE_INCLUDE_DIRECTORIES ${MODBUS_WINDOWS_PREFIX}/include/modbus
  INTERFACE_LINK_LIBRARIES ws2_32
  # modbus-tcp.h includes <winsock2.h>, and with it all of <windows.h>, only for errno values
  # that the C library's <errno.h> has already; the programs' code never sees <windows.h>.
  INTERFACE_COMPILE_DEFINITIONS _WINSOCK2API_)
# Beside the programs and tests that import it, where Windows looks first.
configure_file(${MODBUS_WINDOWS_DLL} ${CMAKE_BINARY_DIR}/libmodbus-5.dll COPYONLY)

set(PLATFORM_UI_LIBRARIES comctl32 comdlg32 ole32 oleaut32 oleacc uuid)
set(PLATFORM_SYS_LIBRARIES ws2_32)

set(ICON_SVG ${CMAKE_CURRENT_SOURCE_DIR}/res/icons/modbus-masters.svg)
set(ICON_FILE ${CMAKE_CURRENT_BINARY_DIR}/res/mainframe.ico)
set(MANIFEST_FILE ${CMAKE_CURRENT_SOURCE_DIR}/res/windows/app.manifest)
add_custom_command(OUTPUT ${ICON_FILE}
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/scripts/windows-icon.sh ${ICON_SVG} ${ICON_FILE}
  DEPENDS ${ICON_SVG} ${CMAKE_CURRENT_SOURCE_DIR}/scripts/windows-icon.sh)

# The resources that the resource-script writer writes for one of its builds (a program, or
# layer-test, in a language), compiled into an object file that whatever links target links
# whole (nothing refers to a resource, so a library would drop it). windres
# upper-cases a CONTROL row's class and drops an ICON row's size: the writer sets both right in
# the compiled resources before they are linked.
function(add_compiled_resources target build code)
  set(script ${CMAKE_BINARY_DIR}/res/${build}-${code}.rc)
  set(compiled ${CMAKE_BINARY_DIR}/res/${build}-${code}.res)
  set(resources ${CMAKE_BINARY_DIR}/res/${build}-${code}-resources.obj)
  add_custom_command(OUTPUT ${resources}
    COMMAND ${RESOURCE_SCRIPT} ${build} ${code} ${ICON_FILE} ${MANIFEST_FILE} ${script}
    COMMAND ${CMAKE_RC_COMPILER} -O res ${script} ${compiled}
    COMMAND ${RESOURCE_SCRIPT} ${build} ${code} --amend-compiled ${compiled}
    COMMAND ${CMAKE_RC_COMPILER} -J res -O coff ${compiled} ${resources}
    DEPENDS ${RESOURCE_SCRIPT} ${ICON_FILE} ${MANIFEST_FILE})
  add_custom_target(${target}_compiled DEPENDS ${resources})
  add_library(${target} INTERFACE)
  target_link_libraries(${target} INTERFACE ${resources})
  add_dependencies(${target} ${target}_compiled)
endfunction()

# A build's program resources: the resource set it links, and its resource script.
function(add_program_resources name prefix language code app_id)
  set(RESOURCE_SET ${prefix}${language}Resources)
  set(selection ${CMAKE_CURRENT_BINARY_DIR}/res/${name}-${code}-resources.cpp)
  configure_file(res/ProgramResources.cpp.in ${selection} @ONLY)
  add_compiled_resources(${name}_compiled_${code} ${name} ${code})
  add_library(${name}_res_${code} OBJECT ${selection})
  target_link_libraries(${name}_res_${code} PUBLIC resource_sets ${name}_compiled_${code})
endfunction()
