# The installed layout: the game in a private folder, started by the tiko101 launcher in the
# player's data folder; tikogrid in bin/; menu entry, icons, metainfo and man pages; the Debian
# package built from it by CPack.
include(GNUInstallDirs)

set(TIKO_GAME_DIR lib/games/tiko101)
set(TIKO_LAUNCHER_DIR games)
file(RELATIVE_PATH TIKO_LAUNCHER_TO_GAME /${TIKO_LAUNCHER_DIR} /${TIKO_GAME_DIR})
configure_file(${PROJECT_SOURCE_DIR}/app/tiko101.in ${PROJECT_BINARY_DIR}/tiko101 @ONLY)

install(TARGETS TIKO101 RUNTIME DESTINATION ${TIKO_GAME_DIR})
install(TARGETS tikogrid RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${PROJECT_BINARY_DIR}/tiko101 DESTINATION ${TIKO_LAUNCHER_DIR})
# A stripping install (the package's) also drops the compilers' notes, as Debian's own strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(binary ${TIKO_GAME_DIR}/$<TARGET_FILE_NAME:TIKO101> ${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:tikogrid>)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${binary}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

set(desktop ${PROJECT_SOURCE_DIR}/resources/desktop)
# The menu entry's Exec line depends on the prefix, known only when installing.
install(CODE "
  set(TIKO_DESKTOP_SOURCE \"${desktop}/tiko101.desktop\")
  set(TIKO_DESKTOP_STAGING \"${PROJECT_BINARY_DIR}/desktop\")
  set(TIKO_DESKTOP_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
  set(TIKO_LAUNCHER_DIR \"${TIKO_LAUNCHER_DIR}\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/TikoDesktopEntry.cmake\")")
install(FILES ${desktop}/tiko101.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS TIKO_ICON_SIZES)
  install(FILES ${TIKO_ICON_DIR}/tiko101-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME tiko101.png)
endforeach()
install(FILES ${TIKO_ICON_DIR}/tiko101.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Man pages compressed as Debian keeps them; man reads them so.
foreach(page tiko101 tikogrid)
  set(gz ${PROJECT_BINARY_DIR}/man/${page}.6.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/resources/man/${page}.6 > ${gz}
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/man/${page}.6)
  list(APPEND TIKO_MAN_PAGES ${gz})
endforeach()
add_custom_target(tiko_man ALL DEPENDS ${TIKO_MAN_PAGES})
install(FILES ${TIKO_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Debian wants the copyright and a compressed changelog beside every package.
set(changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND gzip -9n -c ${desktop}/changelog > ${changelog}
  DEPENDS ${desktop}/changelog)
add_custom_target(tiko_changelog ALL DEPENDS ${changelog})
install(FILES ${desktop}/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tiko101)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tiko101)
set(CPACK_PACKAGE_VENDOR "The TIKO developers")
set(CPACK_PACKAGE_CONTACT "The TIKO developers <tiko101@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number-placement puzzle on a lattice of triangles")
set(CPACK_PACKAGE_DESCRIPTION
  "TIKO shows one grid of equilateral triangles at a time; the player writes
the numbers 1 to 6 into its empty cells so that no two cells of one hexagon
hold the same number. Five grids at seven levels, candidate marks, undo and
redo, a chronometer per grid, illustrated rules pages, French and English,
mouse and keyboard play. The package also holds tikogrid, the grid author's
tool.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries, Qt's print support for the game's print box among them (libqt6printsupport6),
# come from the binaries' own links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces the drawing asks for by name, metric-compatible, and the narrow face of the controls;
# the sound library, opened at the first tone rather than linked, so not found by shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-liberation, libasound2")
# Qt's own words of the file dialog in French.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
