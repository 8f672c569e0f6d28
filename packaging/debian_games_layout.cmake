# Run by CPack on the staged install before packing: moves the programs from usr/bin to usr/games,
# where Debian keeps the programs of its games section, and points the desktop entry at the program
# there (a desktop session's search path need not hold /usr/games).
# The programs' package is staged in a folder of its own, named after its component.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/program/usr")
file(GLOB programs "${staged}/bin/*")
if(NOT programs)
  message(FATAL_ERROR "No programs staged in ${staged}/bin")
endif()
file(MAKE_DIRECTORY "${staged}/games")
foreach(program IN LISTS programs)
  get_filename_component(name "${program}" NAME)
  file(RENAME "${program}" "${staged}/games/${name}")
endforeach()
file(REMOVE_RECURSE "${staged}/bin")

set(desktop_entry "${staged}/share/applications/wyrdling.desktop")
file(READ "${desktop_entry}" entry)
string(REGEX REPLACE "(^|\n)Exec=wyrdling" "\\1Exec=/usr/games/wyrdling" entry "${entry}")
file(WRITE "${desktop_entry}" "${entry}")
