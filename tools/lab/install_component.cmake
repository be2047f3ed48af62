# A build folder's install step, as "cmake --install <build> --component <name>"
# runs it, but with its manifest (the list of the files it installed) written to
# another folder than the build folder:
#
#   DESTDIR=<root> cmake -DCMAKE_INSTALL_COMPONENT=<name> -DBV_BUILD_FOLDER=<build> \
#     -DBV_MANIFEST_FOLDER=<folder> -P install_component.cmake
#
# The lab installs as root from a build that is often a user's, and root writes
# nothing into a folder a user can change: "cmake --install" always writes its
# manifest into the build folder, at a path its generated script holds.
foreach(setting CMAKE_INSTALL_COMPONENT BV_BUILD_FOLDER BV_MANIFEST_FOLDER)
  if(NOT ${setting})
    message(FATAL_ERROR "install_component.cmake: ${setting} is not set")
  endif()
endforeach()

file(READ "${BV_BUILD_FOLDER}/cmake_install.cmake" bv_script)
set(bv_manifest_write "file(WRITE \"${BV_BUILD_FOLDER}/\${CMAKE_INSTALL_MANIFEST}\"")
string(FIND "${bv_script}" "${bv_manifest_write}" bv_at)
if(bv_at EQUAL -1)
  # Another CMake's script: rather nothing installed than a manifest in the build folder.
  message(FATAL_ERROR "install_component.cmake: ${BV_BUILD_FOLDER}/cmake_install.cmake does not write its "
    "manifest as this script knows; nothing was installed.")
endif()
string(REPLACE "${bv_manifest_write}" "file(WRITE \"${BV_MANIFEST_FOLDER}/\${CMAKE_INSTALL_MANIFEST}\""
  bv_script "${bv_script}")
cmake_language(EVAL CODE "${bv_script}")
