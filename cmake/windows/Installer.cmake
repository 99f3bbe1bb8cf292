# What the Windows installer holds beside the four programs, and what its test needs: the
# launchers nettap.exe and linetap.exe, which start the build of the user's language and carry
# the programs' icon; the simulated slave, a console program; and the check that uses an
# installed program through its window. scripts/package-windows.sh makes the installer.
set(LAUNCHER_RESOURCES ${CMAKE_CURRENT_BINARY_DIR}/launcher/launcher.rc)
file(CONFIGURE OUTPUT ${LAUNCHER_RESOURCES} CONTENT "128 ICON \"${ICON_FILE}\"\n")
set_source_files_properties(${LAUNCHER_RESOURCES} PROPERTIES OBJECT_DEPENDS ${ICON_FILE})
foreach(program nettap linetap)
  add_executable(${program}-launcher launcher/LanguageLauncher.cpp ${LAUNCHER_RESOURCES})
  set_target_properties(${program}-launcher PROPERTIES OUTPUT_NAME ${program})
endforeach()

add_executable(installed-program-check
  tests/install/InstalledProgramCheck.cpp
  tests/windows/ExpectedBuild.cpp
  tests/windows/ProgramUnderTest.cpp)
target_link_libraries(installed-program-check PRIVATE resource_sets)
target_link_options(installed-program-check PRIVATE -mconsole -municode)
