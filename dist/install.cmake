# What `make install` and the Debian package hold: the program, its supplied data files,
# the manual page, the desktop entry and its icon, the users' README, the copyright file
# and the changelog.
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The date the manual page and the package's files carry: SOURCE_DATE_EPOCH when the build
# is given one, else the date of the changelog's latest entry. Two builds of the same
# sources then give the same files, wherever and whenever they are made.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(NUMBRAX2_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  file(STRINGS ${CMAKE_SOURCE_DIR}/dist/changelog NUMBRAX2_CHANGELOG_TRAILER REGEX "^ -- "
       LIMIT_COUNT 1)
  string(REGEX REPLACE "^ -- .*  " "" NUMBRAX2_CHANGELOG_DATE "${NUMBRAX2_CHANGELOG_TRAILER}")
  execute_process(
    COMMAND date -u -d "${NUMBRAX2_CHANGELOG_DATE}" +%s
    OUTPUT_VARIABLE NUMBRAX2_SOURCE_DATE_EPOCH
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT NUMBRAX2_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "no date for the package: SOURCE_DATE_EPOCH or the changelog's "
                      "\"${NUMBRAX2_CHANGELOG_DATE}\" is not one")
endif()

# The manual page numbrax2(1), from its readable source doc/numbrax2.1.scd (scdoc), and
# compressed as Debian's policy asks.
find_program(NUMBRAX2_SCDOC scdoc REQUIRED)
find_program(NUMBRAX2_GZIP gzip REQUIRED)
set(NUMBRAX2_MAN_DIR ${CMAKE_BINARY_DIR}/doc)
set(NUMBRAX2_MAN_PAGE ${NUMBRAX2_MAN_DIR}/numbrax2.1)
configure_file(${CMAKE_SOURCE_DIR}/doc/numbrax2.1.scd ${NUMBRAX2_MAN_DIR}/numbrax2.1.scd @ONLY)
add_custom_command(
  OUTPUT ${NUMBRAX2_MAN_PAGE} ${NUMBRAX2_MAN_PAGE}.gz
  COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${NUMBRAX2_SOURCE_DATE_EPOCH}
          sh -c "'${NUMBRAX2_SCDOC}' < numbrax2.1.scd > numbrax2.1"
  COMMAND sh -c "'${NUMBRAX2_GZIP}' -9 -n -c numbrax2.1 > numbrax2.1.gz"
  WORKING_DIRECTORY ${NUMBRAX2_MAN_DIR}
  DEPENDS ${NUMBRAX2_MAN_DIR}/numbrax2.1.scd
  COMMENT "Making the manual page numbrax2(1)"
  VERBATIM)
add_custom_target(numbrax2_man_page ALL DEPENDS ${NUMBRAX2_MAN_PAGE}.gz)

# The package's changelog, compressed as the manual page.
set(NUMBRAX2_CHANGELOG ${CMAKE_BINARY_DIR}/dist/changelog)
configure_file(${CMAKE_SOURCE_DIR}/dist/changelog ${NUMBRAX2_CHANGELOG} @ONLY)
add_custom_command(
  OUTPUT ${NUMBRAX2_CHANGELOG}.gz
  COMMAND sh -c "'${NUMBRAX2_GZIP}' -9 -n -c changelog > changelog.gz"
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/dist
  DEPENDS ${NUMBRAX2_CHANGELOG}
  VERBATIM)
add_custom_target(numbrax2_changelog ALL DEPENDS ${NUMBRAX2_CHANGELOG}.gz)

install(TARGETS numbrax2 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${NUMBRAX2_DATA_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR})
install(FILES ${NUMBRAX2_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/dist/numbrax2.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/numbrax2.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/dist/copyright ${NUMBRAX2_CHANGELOG}.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The users' README; the one at the top of the tree is the developers'.
install(FILES ${CMAKE_SOURCE_DIR}/dist/README.user DESTINATION ${CMAKE_INSTALL_DOCDIR}
        RENAME README)

# The Debian package numbrax2_<version>_<architecture>.deb (`make deb`). Its Depends are
# the shared libraries the binary links (dpkg-shlibdeps: libc6, libncursesw6, libtinfo6,
# libcups2, ...) and the font the PDF output uses. The program talks to a CUPS scheduler
# through libcups alone and runs no CUPS command, so cups-client is no dependency; a
# local scheduler is recommended, since one elsewhere (CUPS_SERVER) serves as well and
# a device or file printer needs none.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numbrax2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "NUMBRAX 2 developers")
set(CPACK_PACKAGE_CONTACT ${NUMBRAX2_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "worksheets of fraction exercises for teachers")
set(CPACK_PACKAGE_DESCRIPTION
    "NUMBRAX 2 makes worksheets of fraction exercises: addition,
subtraction, multiplication, division, a mix of them, comparison and
reduction, with their answer sheets. It sends them to the printer, to a
text file or to a PDF file; an office printer needs no setting.
It keeps named worksheet formats, printer set-ups and page headers, has
file utilities that copy them to and from drives A: to K: (folders, one
on a USB stick for example), a calendar and a help viewer.
.
It is a full-screen, menu-driven program for a terminal of at least 80
columns by 24 rows.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${NUMBRAX2_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The package's file times: cpack takes them from SOURCE_DATE_EPOCH, which this file,
# read by cpack before it packs, sets to the date above unless cpack is given one.
set(NUMBRAX2_CPACK_SETTINGS ${CMAKE_BINARY_DIR}/dist/cpack_settings.cmake)
file(WRITE ${NUMBRAX2_CPACK_SETTINGS}
     "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n"
     "  set(ENV{SOURCE_DATE_EPOCH} \"${NUMBRAX2_SOURCE_DATE_EPOCH}\")\n"
     "endif()\n")
set(CPACK_PROJECT_CONFIG_FILE ${NUMBRAX2_CPACK_SETTINGS})
include(CPack)
