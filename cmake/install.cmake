# Installing like a Debian game: the binary in bin/, the manual page in
# share/man/man6/, and `cpack -G DEB` (make deb) for a package of the two.
include(GNUInstallDirs)

# The one version of the program is the one the about screen and --version
# show.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/screen/eutitle.h EUCHRE_VERSION_LINE
  REGEX "#define PROGRAMVERSION \"[^\"]+\"")
string(REGEX REPLACE ".*PROGRAMVERSION \"([^\"]+)\".*" "\\1" EUCHRE_VERSION
  "${EUCHRE_VERSION_LINE}")
if(NOT EUCHRE_VERSION MATCHES "^[0-9][0-9A-Za-z.+~-]*$")
  message(FATAL_ERROR "no program version found in src/screen/eutitle.h")
endif()

configure_file(${CMAKE_SOURCE_DIR}/docs/euchre.6 ${CMAKE_BINARY_DIR}/euchre.6 @ONLY)

install(TARGETS euchre RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/euchre.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(EUCHRE_MAINTAINER "Euchre developers <euchre@localhost>" CACHE STRING
  "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME euchre)
set(CPACK_PACKAGE_VERSION ${EUCHRE_VERSION})
set(CPACK_PACKAGE_CONTACT ${EUCHRE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card game Euchre for one player in the terminal")
set(CPACK_PACKAGE_DESCRIPTION "Euchre at a table of four on an 80 x 25 colour text screen:
you and a computer partner against two computer opponents, played by
keyboard or mouse, with speaker tones for the points.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the runtime libraries (ncursesw, ALSA, the C++
# library) with the versions this build needs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

if(EUCHRE_TESTS)
  add_test(NAME install.destdir COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh
    ${CMAKE_BINARY_DIR} ${EUCHRE_VERSION})
  add_test(NAME install.deb COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/deb_test.sh
    ${CMAKE_BINARY_DIR} ${EUCHRE_VERSION})
  set_tests_properties(install.destdir install.deb PROPERTIES TIMEOUT 300 LABELS install)
endif()
