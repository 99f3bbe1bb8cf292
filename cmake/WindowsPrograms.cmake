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

add_library(platform_ui STATIC
  ${PLATFORM_UI_SHARED_SOURCES}
  platform/ui/win32/CompletionStrings.cpp
  platform/ui/win32/ShellAutoComplete.cpp
  platform/ui/win32/SystemCalls.cpp)
target_include_directories(platform_ui PUBLIC platform/ui platform/ui/win32)
target_link_libraries(platform_ui PUBLIC platform_crt comctl32 ole32 uuid)

add_library(platform_serial STATIC platform/serial/windows/DeviceNamespace.cpp
            platform/serial/windows/SerialLine.cpp platform/serial/windows/SerialPortNames.cpp)
target_link_libraries(platform_serial PUBLIC modbus)
add_library(platform_sys STATIC platform/sys/windows/DescriptorLimit.cpp)

add_library(master_core STATIC ${MASTER_CORE_SOURCES})
target_link_libraries(master_core PUBLIC platform_ui platform_serial platform_sys modbus)
add_library(master_shell STATIC ${MASTER_SHELL_SOURCES})
target_link_libraries(master_shell PUBLIC master_core)
add_library(resource_sets STATIC ${RESOURCE_SET_SOURCES})
target_link_libraries(resource_sets PUBLIC platform_ui)

set(ICON_SVG ${CMAKE_CURRENT_SOURCE_DIR}/res/icons/modbus-masters.svg)
set(ICON_FILE ${CMAKE_CURRENT_BINARY_DIR}/res/mainframe.ico)
set(MANIFEST_FILE ${CMAKE_CURRENT_SOURCE_DIR}/res/windows/app.manifest)
add_custom_command(OUTPUT ${ICON_FILE}
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/scripts/windows-icon.sh ${ICON_SVG} ${ICON_FILE}
  DEPENDS ${ICON_SVG} ${CMAKE_CURRENT_SOURCE_DIR}/scripts/windows-icon.sh)

function(add_windows_build name prefix language code)
  set(RESOURCE_SET ${prefix}${language}Resources)
  set(selection ${CMAKE_CURRENT_BINARY_DIR}/res/${name}-${code}-resources.cpp)
  configure_file(res/ProgramResources.cpp.in ${selection} @ONLY)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/res/${name}-${code}.rc)
  add_custom_command(OUTPUT ${script}
    COMMAND ${RESOURCE_SCRIPT} ${name} ${code} ${ICON_FILE} ${MANIFEST_FILE} ${script}
    DEPENDS ${RESOURCE_SCRIPT} ${ICON_FILE} ${MANIFEST_FILE})
  add_executable(${name}-${code} ${name}/${prefix}Main.cpp platform/ui/WinMain.cpp ${selection}
                 ${script})
  target_link_libraries(${name}-${code} PRIVATE ${name}_window resource_sets)
  target_link_options(${name}-${code} PRIVATE -mwindows)
endfunction()

function(add_master_program name prefix)
  add_library(${name}_window STATIC ${name}/${prefix}App.cpp ${name}/${prefix}Dlg.cpp)
  target_link_libraries(${name}_window PUBLIC master_shell)
  add_windows_build(${name} ${prefix} English en)
  add_windows_build(${name} ${prefix} Japanese ja)
endfunction()

add_master_program(nettap Nettap)
add_master_program(linetap Linetap)

# The tests that run under Wine beside the programs (tests/windows/wine-tests.sh), on
# GoogleTest built for mingw-w64 from Debian's sources.
set(GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
add_executable(windows_tests
  tests/windows/ExpectedBuild.cpp
  tests/windows/FakeSerialComm.cpp
  tests/windows/ProgramUnderTest.cpp
  tests/windows/ResourceTests.cpp
  tests/windows/SerialPortNamesTests.cpp
  tests/windows/SessionTests.cpp
  tests/windows/ShellAutoCompleteTests.cpp
  tests/windows/TestEnvironment.cpp
  tests/windows/WindowTests.cpp)
target_link_libraries(windows_tests PRIVATE resource_sets platform_serial GTest::gtest_main version)
target_compile_definitions(windows_tests PRIVATE UNICODE _UNICODE)

include(cmake/WindowsInstallerParts.cmake)
