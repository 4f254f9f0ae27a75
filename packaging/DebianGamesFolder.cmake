# Run by CPack on the staged package before it is built: Debian keeps games
# in /usr/games, so the game moves there from /usr/bin, as the Debian source
# package's rules install it; the level checker, a tool, stays in /usr/bin.
# The game finds its data from its own folder (../share/holly-hollow), the
# same from both. The compiler's version notes (.comment), which cpack's
# plain strip keeps, go as well.
set(staged ${CPACK_TEMPORARY_DIRECTORY}/usr)
if(EXISTS ${staged}/bin/holly-hollow)
  file(MAKE_DIRECTORY ${staged}/games)
  file(RENAME ${staged}/bin/holly-hollow ${staged}/games/holly-hollow)
endif()
foreach(program games/holly-hollow bin/holly-check)
  if(EXISTS ${staged}/${program})
    execute_process(COMMAND objcopy --remove-section=.comment ${staged}/${program})
  endif()
endforeach()
