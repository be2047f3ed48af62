# Installs the service's files with the package's install data, below
# ${BV_PACKAGE_DIR}/helper-data (component "client"). Kept apart so that a
# build can check these rules with files of its own, whatever it was
# configured with.
# The service's own files, which no repository holds: its VPN servers'
# authorities ("ca.crt"; "cipherca.crt" for servers with cipher settings), the
# tls-auth key discovery's cipher settings name ("ta.key") and the public key
# update packages are signed with ("update-key.pem"). Taken from the folder
# BV_SERVICE_FILES names when the build is configured, and shipped with the
# package's install data; a helper installed without one of them cannot do
# what it is for, which its install says (a configure for the build tree alone,
# as the run and test scripts make, needs none of them: it is told nothing); a
# configure that names a folder says which of them it lacks.
set(BV_SERVICE_FILES "" CACHE PATH
  "Folder holding the service's ca.crt, cipherca.crt, ta.key and update-key.pem, shipped with the helper")
set(bv_service_files
  "ca.crt|OpenVPN cannot verify the service's VPN servers, so no server can be used"
  "cipherca.crt|OpenVPN cannot verify a server that comes with cipher settings, so no such server can be used"
  "ta.key|the helper refuses the cipher settings of every server (tls-auth ta.key), so no server can be used"
  "update-key.pem|the helper refuses every update package")
set(bv_no_service_files "BV_SERVICE_FILES names no folder: the package's install data has none of the \
service's files (ca.crt, cipherca.crt, ta.key, update-key.pem), so a helper installed from it can use no VPN \
server and accepts no update. Configure with -DBV_SERVICE_FILES=<folder holding them>.")
if(NOT BV_SERVICE_FILES)
  install(CODE "message(WARNING \"${bv_no_service_files}\")" COMPONENT client)
endif()
foreach(bv_entry IN LISTS bv_service_files)
  if(NOT BV_SERVICE_FILES)
    break()
  endif()
  string(REPLACE "|" ";" bv_entry "${bv_entry}")
  list(GET bv_entry 0 bv_name)
  list(GET bv_entry 1 bv_without)
  set(bv_file "${BV_SERVICE_FILES}/${bv_name}")
  set(bv_missing "The package's install data has no ${bv_name} (not in ${BV_SERVICE_FILES}): ${bv_without}.")
  if(NOT EXISTS "${bv_file}")
    message(WARNING "${bv_missing}")
  endif()
  # The tls-auth key is a secret: root's alone.
  set(bv_mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  if(bv_name STREQUAL "ta.key")
    set(bv_mode OWNER_READ OWNER_WRITE)
  endif()
  # Said again when the package is installed: a file may have gone since.
  install(CODE "
    if(NOT EXISTS \"${bv_file}\")
      message(WARNING \"${bv_missing}\")
    endif()" COMPONENT client)
  install(FILES "${bv_file}" DESTINATION ${BV_PACKAGE_DIR}/helper-data PERMISSIONS ${bv_mode} OPTIONAL
    COMPONENT client)
  # The client checks a package it downloads with the same key before it asks
  # the helper for it, from its own resource folder.
  if(bv_name STREQUAL "update-key.pem")
    install(FILES "${bv_file}" DESTINATION share/brevanto-vpn PERMISSIONS ${bv_mode} OPTIONAL COMPONENT client)
  endif()
endforeach()
