# Installs the desktop entry with the full path of this installation's landlord-play, so that the menu starts it
# wherever the prefix is, whether or not its bin is on the path. The prefix is known only now: `cmake --install
# --prefix` may name another than the build's.
file(READ "${LANDLORD_DESKTOP_SOURCE}" entry)
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(program "${prefix}/bin/landlord-play")
# Quoted as an argument of Exec, and then each backslash doubled once more, as in any value of the entry.
foreach(special "\\" "\"" "`" "$")
  string(REPLACE "${special}" "\\${special}" program "${program}")
endforeach()
string(REPLACE "\\" "\\\\" program "${program}")
# The replacement of a regular expression takes a backslash for its own.
string(REPLACE "\\" "\\\\" replacement "${program}")
string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=\"${replacement}\"" entry "${entry}")
file(WRITE "${LANDLORD_DESKTOP_BUILT}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${LANDLORD_DESKTOP_BUILT}")
