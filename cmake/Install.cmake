# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Veskara Calendar

# Install layout (relocatable: the programs find their data relative to bin/)
# and the Debian package.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)

set(HARNOLY_MAINTAINER "Veskara Calendar <harnoly@veskara.invalid>")
harnoly_read_changelog(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_VERSION} harnoly "${HARNOLY_MAINTAINER}")
set(generated ${PROJECT_BINARY_DIR}/packaging)

install(FILES data/denom.json data/lectionary.json data/holidays_kr.json
  DESTINATION ${CMAKE_INSTALL_DATADIR}/harnoly/data)
install(FILES packaging/com.veskara.harnoly.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/com.veskara.harnoly.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(packaging/com.veskara.harnoly.metainfo.xml.in ${generated}/com.veskara.harnoly.metainfo.xml @ONLY)
install(FILES ${generated}/com.veskara.harnoly.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Man pages from each program's --help and --version, dated by the release
# so that a rebuild gives the same bytes; compressed as Debian wants them.
find_program(HARNOLY_HELP2MAN help2man REQUIRED)
find_program(HARNOLY_GZIP gzip REQUIRED)
harnoly_days_since_epoch(${HARNOLY_RELEASE_DATE} release_days)
math(EXPR release_epoch "${release_days} * 86400")
set(man_pages "")
# Ninja makes an output's folder itself; Unix Makefiles does not, and help2man cannot.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/man)
foreach(page IN ITEMS "harnoly|church-year calendar for Korean Protestant congregations"
                      "harnoly-cli|print the church year of the Harnoly calendar")
  string(REPLACE "|" ";" page "${page}")
  list(GET page 0 program)
  list(GET page 1 summary)
  set(man ${PROJECT_BINARY_DIR}/man/${program}.1)
  add_custom_command(OUTPUT ${man}.gz
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${release_epoch}
            ${HARNOLY_HELP2MAN} --no-info --section=1 --name=${summary} --output=${man}
            $<TARGET_FILE:${program}>
    COMMAND ${HARNOLY_GZIP} -9nf ${man}
    DEPENDS ${program}
    COMMENT "Writing the man page of ${program}"
    VERBATIM)
  list(APPEND man_pages ${man}.gz)
endforeach()
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

file(CONFIGURE OUTPUT ${generated}/changelog CONTENT "${HARNOLY_DEBIAN_CHANGELOG}")
add_custom_command(OUTPUT ${generated}/changelog.gz
  COMMAND ${HARNOLY_GZIP} -9nc ${generated}/changelog > ${generated}/changelog.gz
  DEPENDS ${generated}/changelog
  VERBATIM)
add_custom_target(harnoly_docs ALL DEPENDS ${man_pages} ${generated}/changelog.gz)
install(FILES packaging/copyright ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME harnoly)
set(CPACK_PACKAGE_VENDOR "Veskara Calendar")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Church-year calendar for Korean Protestant congregations")
set(CPACK_PACKAGE_DESCRIPTION [[
Harnoly shows the month tinted by liturgical colour, the seasons and
special Sundays of the church year, and the Revised Common Lectionary
readings for any day. It keeps the congregation's events, a pastoral
note and a sermon text per day in a local SQLite database; nothing
leaves the machine.

The interface speaks Korean and English and has light and dark themes.
The package also holds harnoly-cli, which prints the church year on the
command line.]])
set(CPACK_PACKAGE_CONTACT "${HARNOLY_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The package carries no debug symbols: debuggers use a build tree.
set(CPACK_STRIP_FILES ON)
# Library dependencies (Qt 6 Widgets, Network and D-Bus, SQLite, the C++ runtime) come from the
# binaries themselves; the window-system plugins and fonts do not. Printed
# sheets embed Noto Sans CJK for Hangul and DejaVu Sans for Latin text.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-cjk, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-color-emoji, qt6-translations-l10n")
include(CPack)
