# Installing like a Debian game, the same under any prefix and in the
# package that `cpack -G DEB` (make deb) builds: the binary in games/, the
# manual page gzipped in share/man/man6/, the copyright and the changelog in
# share/doc/euchre/, the bash completion, the desktop entry and its icon.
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
# The Debian revision of the package; packaging/changelog starts with the
# entry of this version.
set(EUCHRE_DEBIAN_REVISION 1)
set(EUCHRE_DEBIAN_VERSION ${EUCHRE_VERSION}-${EUCHRE_DEBIAN_REVISION})

# gzip -9n as Debian wants its manual pages and changelogs: the smallest
# file, with no name or time stamp in it, so every build makes the same bytes.
find_program(EUCHRE_GZIP gzip REQUIRED)
function(euchre_gzip source target)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  execute_process(COMMAND ${EUCHRE_GZIP} -9n -c ${source} OUTPUT_FILE ${target}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip failed on ${source}")
  endif()
endfunction()

configure_file(${CMAKE_SOURCE_DIR}/docs/euchre.6 ${CMAKE_BINARY_DIR}/euchre.6 @ONLY)
euchre_gzip(${CMAKE_BINARY_DIR}/euchre.6 ${CMAKE_BINARY_DIR}/euchre.6.gz)
euchre_gzip(${CMAKE_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/changelog.Debian.gz)

set(EUCHRE_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
install(TARGETS euchre RUNTIME DESTINATION games)
install(FILES ${CMAKE_BINARY_DIR}/euchre.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${EUCHRE_PACKAGING}/copyright ${CMAKE_BINARY_DIR}/changelog.Debian.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${EUCHRE_PACKAGING}/euchre-completion.bash
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME euchre)
install(FILES ${EUCHRE_PACKAGING}/euchre.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${EUCHRE_PACKAGING}/euchre.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(EUCHRE_MAINTAINER "Euchre Developers <devel@euchre-terminal.org>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME euchre)
set(CPACK_PACKAGE_VERSION ${EUCHRE_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${EUCHRE_DEBIAN_REVISION})
set(CPACK_PACKAGE_CONTACT ${EUCHRE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card game Euchre for one player in the terminal")
set(CPACK_PACKAGE_DESCRIPTION "Euchre at a table of four on an 80 x 25 colour text screen:
you and a computer partner against two computer opponents, played by
keyboard or mouse, with speaker tones for the points.
.
The computer seats play by the classic rules of thumb or, with /expert,
by sampling the cards they cannot see and solving each deal. Every hand
is kept in a history that can be listed, summed up and replayed.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the runtime libraries (ncursesw, ALSA, SQLite, the
# C++ library) with the versions this build needs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

if(EUCHRE_TESTS)
  add_executable(history_writer tests/tools/history_writer.cpp)
  target_link_libraries(history_writer PRIVATE euchre_history)

  add_test(NAME install.destdir COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh
    ${CMAKE_BINARY_DIR} ${EUCHRE_VERSION})
  add_test(NAME install.deb COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/deb_test.sh
    ${CMAKE_BINARY_DIR} ${EUCHRE_DEBIAN_VERSION} ${CMAKE_SOURCE_DIR}/packaging/changelog)
  add_test(NAME install.completion COMMAND bash
    ${CMAKE_SOURCE_DIR}/tests/install/completion_test.sh
    ${EUCHRE_PACKAGING}/euchre-completion.bash $<TARGET_FILE:euchre>
    $<TARGET_FILE:history_writer>)
  add_test(NAME install.desktop COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/desktop_test.sh
    ${EUCHRE_PACKAGING}/euchre.desktop ${EUCHRE_PACKAGING}/euchre.svg)
  set_tests_properties(install.destdir install.deb install.completion install.desktop
    PROPERTIES TIMEOUT 300 LABELS install SKIP_RETURN_CODE 77)
endif()
