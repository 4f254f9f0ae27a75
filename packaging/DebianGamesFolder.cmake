# Run by CPack on the staged package before it is built: Debian keeps games
# in /usr/games, so the executable moves there from /usr/bin. The game finds
# its data from its own folder (../share/holly-hollow), the same from both.
# The compiler's version notes (.comment), which cpack's plain strip keeps,
# go as well.
set(staged ${CPACK_TEMPORARY_DIRECTORY}/usr)
if(EXISTS ${staged}/bin/holly-hollow)
  file(MAKE_DIRECTORY ${staged}/games)
  file(RENAME ${staged}/bin/holly-hollow ${staged}/games/holly-hollow)
  execute_process(COMMAND objcopy --remove-section=.comment ${staged}/games/holly-hollow)
  file(GLOB left ${staged}/bin/*)
  if(NOT left)
    file(REMOVE_RECURSE ${staged}/bin)
  endif()
endif()
