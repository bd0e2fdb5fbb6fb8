# Glyvant as a desktop program: what `make install` (cmake --install) puts
# under the prefix and `make deb` packages. The program lives in
# lib/glyvant/ with its help file beside it, where it finds it as its own
# path with ".HLP"; bin/glyvant is a link to it. Everything but the install
# record is the component "glyvant", the package's contents; the record
# (lib/glyvant/installed, what `make uninstall` removes) is made only by a
# plain install.
include(GNUInstallDirs)
# An install builds nothing of its own accord (cpack's included): `make
# install` and `make deb` build the target glyvant_desktop first, not the
# tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(GLYVANT_HOMEPAGE "https://glyvant.example/" CACHE STRING
  "The project's home page, named by the AppStream metainfo")
set(GLYVANT_SCREENSHOT_URL "${GLYVANT_HOMEPAGE}docs/main-window.png" CACHE STRING
  "Where the metainfo's screenshot (docs/main-window.png) is published")

set(GLYVANT_PRIVATE_DIR lib/glyvant)
set(GLYVANT_SHARE_OUT ${CMAKE_BINARY_DIR}/share)

# The programs that are Windows tasks: in lib/glyvant, each with a link in bin.
set(GLYVANT_TASKS glyvant)
if(TARGET glyvant-fonts)
  list(APPEND GLYVANT_TASKS glyvant-fonts)
endif()

# What the install takes from the build, built by `make install` and `make
# deb` without the tests and benchmarks.
add_custom_target(glyvant_desktop)
add_dependencies(glyvant_desktop ${GLYVANT_TASKS} glyvant_help fontnames glyvant_icons glyvant_man_pages)

# Before anything is installed: a relative prefix would install into a folder
# of that name below the current one, and name it so in the desktop entries,
# which cannot name a program in a folder with blanks or quotes either.
install(CODE [[
  if(NOT IS_ABSOLUTE "${CMAKE_INSTALL_PREFIX}")
    message(FATAL_ERROR "The install prefix must be an absolute path, not '${CMAKE_INSTALL_PREFIX}'")
  endif()
  if(CMAKE_INSTALL_PREFIX MATCHES "[] \t\\\"'`$%[]")
    message(FATAL_ERROR "The desktop entries cannot name a program in '${CMAKE_INSTALL_PREFIX}': choose a prefix without blanks, quotes, backslashes, dollars, backquotes or percent signs")
  endif()
]] COMPONENT glyvant)

# The install record starts with the folders the install is about to make.
install(CODE [[
  set(glyvant_made_folders)
  foreach(dir bin lib/glyvant share/applications share/icons/hicolor/32x32/apps
              share/icons/hicolor/64x64/apps share/icons/hicolor/128x128/apps
              share/icons/hicolor/scalable/apps share/man/man1 share/metainfo)
    # The prefix and each folder below it on the way, from the top.
    set(path "${CMAKE_INSTALL_PREFIX}")
    string(REPLACE "/" ";" parts "${dir}")
    foreach(part "" ${parts})
      if(NOT part STREQUAL "")
        set(path "${path}/${part}")
      endif()
      list(FIND glyvant_made_folders "${path}" seen)
      if(NOT EXISTS "$ENV{DESTDIR}${path}" AND seen EQUAL -1)
        list(APPEND glyvant_made_folders "${path}")
      endif()
    endforeach()
  endforeach()
]] COMPONENT record)

foreach(task ${GLYVANT_TASKS})
  install(TARGETS ${task} RUNTIME DESTINATION ${GLYVANT_PRIVATE_DIR} COMPONENT glyvant)
  set(link ${GLYVANT_SHARE_OUT}/bin/${task})
  file(MAKE_DIRECTORY ${GLYVANT_SHARE_OUT}/bin)
  file(CREATE_LINK ../${GLYVANT_PRIVATE_DIR}/${task} ${link} SYMBOLIC)
  install(FILES ${link} DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT glyvant)
endforeach()
install(FILES ${GLYVANT_HELP_OUT} DESTINATION ${GLYVANT_PRIVATE_DIR} COMPONENT glyvant)
install(TARGETS fontnames RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT glyvant)

# The desktop entries name the program by its name alone where the prefix's
# bin is on every user's PATH, otherwise by its whole path. Written when the
# prefix is known, at install time, straight into their place (so that two
# installs from one build never share a file).
foreach(task ${GLYVANT_TASKS})
  install(CODE "
    set(bindir \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    if(bindir STREQUAL \"/usr/bin\" OR bindir STREQUAL \"/usr/local/bin\")
      set(GLYVANT_EXEC ${task})
    else()
      set(GLYVANT_EXEC \"\${bindir}/${task}\")
    endif()
    set(entry \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${task}.desktop\")
    message(STATUS \"Installing: \$ENV{DESTDIR}\${entry}\")
    configure_file(\"${CMAKE_SOURCE_DIR}/resources/${task}.desktop.in\" \"\$ENV{DESTDIR}\${entry}\" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
  " COMPONENT glyvant)
endforeach()

# The icon at the sizes drawn from the resource script, and drawn to scale.
foreach(size 32 64 128)
  install(FILES ${GLYVANT_SHARE_OUT}/glyvant-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME glyvant.png COMPONENT glyvant)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/resources/glyvant.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT glyvant)

# The manual pages, compressed as the desktop's manual reader and Debian's
# policy expect; a page of a program not built is left out.
set(GLYVANT_MAN_PAGES glyvant fontnames)
if(TARGET glyvant-fonts)
  list(APPEND GLYVANT_MAN_PAGES glyvant-fonts)
endif()
set(GLYVANT_MAN_OUTS)
foreach(page ${GLYVANT_MAN_PAGES})
  set(out ${GLYVANT_SHARE_OUT}/man/${page}.1.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GLYVANT_SHARE_OUT}/man
    COMMAND sh -c "gzip -9 -n -c \"$0\" >\"$1\"" ${CMAKE_SOURCE_DIR}/docs/${page}.1 ${out}
    DEPENDS ${CMAKE_SOURCE_DIR}/docs/${page}.1
    COMMENT "Compressing the manual page ${page}(1)"
    VERBATIM)
  list(APPEND GLYVANT_MAN_OUTS ${out})
endforeach()
add_custom_target(glyvant_man_pages ALL DEPENDS ${GLYVANT_MAN_OUTS})
install(FILES ${GLYVANT_MAN_OUTS} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT glyvant)

# The AppStream metainfo.
set(GLYVANT_METAINFO ${GLYVANT_SHARE_OUT}/org.glyvant.glyvant.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/resources/org.glyvant.glyvant.metainfo.xml.in ${GLYVANT_METAINFO} @ONLY)
install(FILES ${GLYVANT_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT glyvant)

# The install record, last: every file installed ("f PATH") and every folder
# made ("d PATH"), itself included, for `make uninstall`; by their final
# paths, without DESTDIR, as CMake's own manifest names them.
install(CODE [[
  set(record "${CMAKE_INSTALL_PREFIX}/lib/glyvant/installed")
  set(lines)
  foreach(file ${CMAKE_INSTALL_MANIFEST_FILES})
    string(APPEND lines "f ${file}\n")
  endforeach()
  foreach(dir ${glyvant_made_folders})
    string(APPEND lines "d ${dir}\n")
  endforeach()
  string(APPEND lines "f ${record}\n")
  file(WRITE "$ENV{DESTDIR}${record}.tmp" "${lines}")
  file(RENAME "$ENV{DESTDIR}${record}.tmp" "$ENV{DESTDIR}${record}")
  message(STATUS "Recorded the install in $ENV{DESTDIR}${record}")
]] COMPONENT record)
