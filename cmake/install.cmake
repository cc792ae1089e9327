# SPDX-License-Identifier: GPL-3.0-or-later
# What an installed Tarrowin is made of besides its two programs (whose
# install lines are in app/tarrowin and app/tarrowin-solve): the menu entry,
# the icon, the metainfo, the manual pages and the documentation, and the
# Debian package CPack makes from them.

set(tarrowin_id io.github.tarrowin.Tarrowin)
# The date of the release the project() line names; the metainfo's release
# entry and the package's changelog carry it.
set(TARROWIN_RELEASE_DATE 2026-12-15)

set(generated ${PROJECT_BINARY_DIR}/install)
# The store page lists the languages of the catalogues besides English.
set(TARROWIN_METAINFO_LANGUAGES "")
foreach(language IN LISTS TARROWIN_LANGUAGES)
  string(APPEND TARROWIN_METAINFO_LANGUAGES "\n    <lang>${language}</lang>")
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/${tarrowin_id}.metainfo.xml.in
  ${generated}/english/${tarrowin_id}.metainfo.xml @ONLY)

# The menu entry and the metainfo with their translations in every language
# of the catalogues (translations/), written in by gettext's msgfmt: the
# desktop file's Name, GenericName, Comment and Keywords, the metainfo's
# name, summary, description, caption and keywords (by the ITS rules that
# appstream ships, which msgfmt finds by the file's name).
find_program(MSGFMT msgfmt REQUIRED)
set(desktop_template ${PROJECT_SOURCE_DIR}/resources/desktop/${tarrowin_id}.desktop)
add_custom_command(OUTPUT ${generated}/${tarrowin_id}.desktop
  COMMAND ${MSGFMT} --desktop --template=${desktop_template} -d ${TARROWIN_DESKTOP_PO_DIR}
          -o ${generated}/${tarrowin_id}.desktop
  DEPENDS ${desktop_template} ${TARROWIN_DESKTOP_PO}
  VERBATIM)
add_custom_command(OUTPUT ${generated}/${tarrowin_id}.metainfo.xml
  COMMAND ${MSGFMT} --xml --template=${generated}/english/${tarrowin_id}.metainfo.xml -d ${TARROWIN_DESKTOP_PO_DIR}
          -o ${generated}/${tarrowin_id}.metainfo.xml
  DEPENDS ${generated}/english/${tarrowin_id}.metainfo.xml ${TARROWIN_DESKTOP_PO}
  VERBATIM)

# The manual pages carry the version; they and the changelog are installed
# compressed, as Debian keeps them.
execute_process(COMMAND date -u -d ${TARROWIN_RELEASE_DATE} "+%B %Y"
  OUTPUT_VARIABLE TARROWIN_RELEASE_MONTH OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND date -u -R -d ${TARROWIN_RELEASE_DATE}
  OUTPUT_VARIABLE TARROWIN_RELEASE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)
set(compressed)
foreach(page tarrowin.6 tarrowin-solve.6)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.in ${generated}/${page} @ONLY)
  list(APPEND compressed ${page})
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${generated}/changelog @ONLY)
list(APPEND compressed changelog)
set(compressed_files)
foreach(f IN LISTS compressed)
  add_custom_command(OUTPUT ${generated}/${f}.gz
    COMMAND gzip -9 -n -c ${generated}/${f} > ${generated}/${f}.gz
    DEPENDS ${generated}/${f} VERBATIM)
  list(APPEND compressed_files ${generated}/${f}.gz)
endforeach()
add_custom_target(tarrowin_install_files ALL DEPENDS ${compressed_files} ${generated}/${tarrowin_id}.desktop
  ${generated}/${tarrowin_id}.metainfo.xml)
add_dependencies(tarrowin_install_files tarrowin_desktop_po)

install(FILES ${generated}/${tarrowin_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${tarrowin_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/${tarrowin_id}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/apps/${tarrowin_id}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${generated}/tarrowin.6.gz ${generated}/tarrowin-solve.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md
  ${PROJECT_SOURCE_DIR}/packaging/copyright ${generated}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: cpack -G DEB in the build folder (scripts/package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarrowin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Velmaro Software")
set(CPACK_PACKAGE_CONTACT "Velmaro Software <author@velmaro.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "numbers puzzle against the clock")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.velmaro.example/tarrowin/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found by no library link: Qt's X11 and Wayland platform plugins, and the
# fonts the windows are laid out for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# Qt's own translations of its standard texts (buttons, context menus) in the
# player's language; the game's own are compiled in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The synopsis comes from the summary; CPack indents these lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tarrowin is a desktop numbers puzzle. Pick six face-down tiles, a target
between 101 and 999 is rolled, and you race a 30-second clock face, with
music, to reach it with addition, subtraction, multiplication and
division. When the time is up the game lists every answer its search
finds.

The package also holds tarrowin-solve, which runs the game's search, a
complete search and a census of all games on the command line.")
# Debian keeps the programs of games in /usr/games; an install without the
# package puts them in bin.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package-games.cmake)
include(CPack)
