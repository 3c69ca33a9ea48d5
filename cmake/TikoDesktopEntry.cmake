# Run at install time (TikoInstall.cmake sets its inputs): installs the menu entry for the prefix.
# A desktop finds the launcher by name only where its folder is on the PATH, which on Debian holds
# /usr/games and /usr/local/games; elsewhere, as under ~/.local, the entry gives the full path,
# quoted as the desktop entry format asks (a backslash before " ` $ \, then every backslash
# doubled by the string escapes, and % as %%).
if(CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/?$")
  set(exec tiko101)
else()
  set(quoted "${CMAKE_INSTALL_PREFIX}/${TIKO_LAUNCHER_DIR}/tiko101")
  string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" quoted "${quoted}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(exec "\"${quoted}\"")
endif()

file(READ "${TIKO_DESKTOP_SOURCE}" entry)
string(REPLACE "\nExec=tiko101\n" "\nExec=${exec}\n" entry "${entry}")
# One staging file per destination, so that installs to several places at once do not mix.
string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(staged "${TIKO_DESKTOP_STAGING}/${destination}/tiko101.desktop")
file(WRITE "${staged}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${TIKO_DESKTOP_DIR}" TYPE FILE FILES "${staged}")
