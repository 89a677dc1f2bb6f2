# Writes the desktop launcher with Exec= naming the installed executable. Runs at install time,
# when CMAKE_INSTALL_PREFIX is the prefix given to `cmake --install`.
set(exe "${CMAKE_INSTALL_PREFIX}/${LUMADESK_BINDIR}/lumadesk")
# Inside a quoted Exec= argument, '"', '`', '$' and '\' are escaped with a backslash, and a
# literal '%' is written '%%', as desktop launchers expect of the Exec key.
string(REPLACE "\\" "\\\\" quoted "${exe}")
string(REPLACE "\"" "\\\"" quoted "${quoted}")
string(REPLACE "`" "\\`" quoted "${quoted}")
string(REPLACE "$" "\\$" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
# The entry is a string value: its own escape rule doubles each backslash once more.
string(REPLACE "\\" "\\\\" quoted "${quoted}")
file(READ "${LUMADESK_DESKTOP_SOURCE}" entry)
string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=\"${quoted}\"" entry "${entry}")
set(dir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${LUMADESK_DATADIR}/applications")
file(MAKE_DIRECTORY "${dir}")
message(STATUS "Installing: ${dir}/lumadesk.desktop")
file(WRITE "${dir}/lumadesk.desktop" "${entry}")
