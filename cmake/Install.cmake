# Install layout (relocatable: the programs find their data relative to bin/)
# and the Debian package.
include(GNUInstallDirs)

install(FILES data/denom.json data/lectionary.json
  DESTINATION ${CMAKE_INSTALL_DATADIR}/harnoly/data)
install(FILES packaging/com.veskara.harnoly.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/com.veskara.harnoly.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/com.veskara.harnoly.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME harnoly)
set(CPACK_PACKAGE_VENDOR "Veskara Calendar")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Church-year calendar for Korean Protestant congregations")
set(CPACK_PACKAGE_CONTACT "Veskara Calendar <harnoly@veskara.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Library dependencies (Qt 6 Widgets, SQLite, the C++ runtime) come from the
# binaries themselves; the window-system plugins and Hangul fonts do not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, fonts-noto-color-emoji, qt6-translations-l10n")
include(CPack)
