# Run by CPack on the staged package before it is built: Debian keeps games
# in /usr/games, so the game and its level checker move there from /usr/bin. The game finds
# its data from its own folder (../share/holly-hollow), the same from both.
# The compiler's version notes (.comment), which cpack's plain strip keeps,
# go as well.
set(staged ${CPACK_TEMPORARY_DIRECTORY}/usr)
foreach(program holly-hollow holly-check)
  if(EXISTS ${staged}/bin/${program})
    file(MAKE_DIRECTORY ${staged}/games)
    file(RENAME ${staged}/bin/${program} ${staged}/games/${program})
    execute_process(COMMAND objcopy --remove-section=.comment ${staged}/games/${program})
  endif()
endforeach()
file(GLOB left ${staged}/bin/*)
if(NOT left)
  file(REMOVE_RECURSE ${staged}/bin)
endif()
