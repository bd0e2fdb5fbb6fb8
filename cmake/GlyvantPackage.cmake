# The Debian package, made by CPack's DEB generator (`make deb`, which runs
# `cpack -G DEB` in the build): the component "glyvant" of the install under
# /usr, with the copyright and changelog Debian's policy asks for (the
# component "debian", which a plain install leaves out). The
# dependencies are what dpkg-shlibdeps finds the programs linked against,
# plus SDL2, which the platform loads when it opens the display, and the
# outline and bitmap faces the platform draws its own text in.
set(GLYVANT_MAINTAINER_MAIL "glyvant@glyvant.example" CACHE STRING "The package maintainer's mail address")

set(GLYVANT_DEBIAN_OUT ${CMAKE_BINARY_DIR}/debian)
file(MAKE_DIRECTORY ${GLYVANT_DEBIAN_OUT})
configure_file(${CMAKE_SOURCE_DIR}/resources/debian/copyright ${GLYVANT_DEBIAN_OUT}/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/resources/debian/changelog ${GLYVANT_DEBIAN_OUT}/changelog @ONLY)
add_custom_command(OUTPUT ${GLYVANT_DEBIAN_OUT}/changelog.gz
  COMMAND sh -c "gzip -9 -n -c \"$0\" >\"$1\"" ${GLYVANT_DEBIAN_OUT}/changelog ${GLYVANT_DEBIAN_OUT}/changelog.gz
  DEPENDS ${GLYVANT_DEBIAN_OUT}/changelog
  VERBATIM)
add_custom_target(glyvant_debian_docs ALL DEPENDS ${GLYVANT_DEBIAN_OUT}/changelog.gz)
add_dependencies(glyvant_desktop glyvant_debian_docs)
install(FILES ${GLYVANT_DEBIAN_OUT}/copyright ${GLYVANT_DEBIAN_OUT}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/glyvant COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glyvant)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Glyvant developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "TrueType font browser and installer for Windows 3.1 programs")
set(CPACK_PACKAGE_CONTACT "The Glyvant developers <${GLYVANT_MAINTAINER_MAIL}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Glyvant;glyvant;/;${CMAKE_BINARY_DIR};Glyvant;debian;/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${GLYVANT_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian's policy keeps X's font packages out of Depends: the bitmap faces are
# recommended, which apt installs with the package unless told otherwise;
# without them the platform draws its text in the outline faces.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xfonts-75dpi, xfonts-100dpi")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Glyvant lists the TrueType files of a folder; selecting one shows the
font's full name, whether it is installed, and a sample text drawn in the
font, and Install registers it for Glyvant's Windows 3.1 programs, or, copied
into the desktop's font folder, for the desktop's other programs too.
.
Glyvant brings its own Windows 3.1: the host's folders are DOS drives and
its screen is drawn in one window. The package also holds the Fonts panel,
which lists the installed fonts and removes them, and fontnames, which
prints the full names of font files.")
include(CPack)

# The package checked as a packager would (tools/check-deb.sh), in a folder
# of its own so that it never stands in for the one `make deb` makes.
if(GLYVANT_TESTS)
  add_test(NAME DebianPackage COMMAND sh ${CMAKE_SOURCE_DIR}/tools/check-deb.sh ${CMAKE_BINARY_DIR}
           ${CMAKE_BINARY_DIR}/check-deb)
  set_tests_properties(DebianPackage PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
