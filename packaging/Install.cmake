# Installing the game (cmake --install) and packaging it for Debian
# (cpack -G DEB; the Debian source package in debian/ builds with the same
# rules). Included from the top-level CMakeLists.txt.
#
# Under the prefix:
#   bin/holly-hollow                            (games/ in the Debian packages)
#   bin/holly-check
#   share/holly-hollow/Data/...                 pictures, songs, levels
#   share/holly-hollow/freepats-gus.cfg         the songs' patch list (when
#                                               freepats was there to build it)
#   share/applications/org.hollyhollow.HollyHollow.desktop
#   share/icons/hicolor/<N>x<N>/apps/holly-hollow.png
#   share/metainfo/org.hollyhollow.HollyHollow.metainfo.xml
#   share/icons/hicolor/scalable/apps/holly-hollow.svg
#   share/man/man6/{holly-hollow,holly-check}.6.gz
#   share/doc/holly-hollow/{copyright,changelog.gz}  (from debian/)
#   share/lintian/overrides/holly-hollow
# The game finds its data and patch list from its own folder
# (<prefix>/bin/../share/holly-hollow), so any prefix works, and so does a
# package unpacked anywhere.
include(GNUInstallDirs)

set(HOLLY_APP_ID org.hollyhollow.HollyHollow)
set(HOLLY_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/holly-hollow)
set(HOLLY_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
# The copyright and the changelog have one home, the Debian source package's.
set(HOLLY_DEBIAN_DIR ${CMAKE_SOURCE_DIR}/debian)
# Where the game goes under the prefix: bin unless told (the Debian source
# package's rules put it in games, as Debian keeps its games in /usr/games).
set(HOLLY_GAME_INSTALL_DIR ${CMAKE_INSTALL_BINDIR} CACHE STRING "Folder under the prefix the game is installed in")
set(HOLLY_GENERATED_DIR ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${HOLLY_GENERATED_DIR})

# The version goes into the manual page and the AppStream release.
configure_file(${HOLLY_PACKAGING_DIR}/${HOLLY_APP_ID}.metainfo.xml
               ${HOLLY_GENERATED_DIR}/${HOLLY_APP_ID}.metainfo.xml @ONLY)
configure_file(${HOLLY_PACKAGING_DIR}/holly-hollow.6 ${HOLLY_GENERATED_DIR}/holly-hollow.6 @ONLY)
configure_file(${HOLLY_PACKAGING_DIR}/holly-check.6 ${HOLLY_GENERATED_DIR}/holly-check.6 @ONLY)

# Compressed as Debian wants them: gzip -9, no name or time stamp inside.
foreach(plain holly-hollow.6 holly-check.6 changelog)
  if(plain STREQUAL "changelog")
    set(source ${HOLLY_DEBIAN_DIR}/changelog)
  else()
    set(source ${HOLLY_GENERATED_DIR}/${plain})
  endif()
  add_custom_command(OUTPUT ${HOLLY_GENERATED_DIR}/${plain}.gz
    COMMAND gzip -9 -n -c ${source} > ${HOLLY_GENERATED_DIR}/${plain}.gz
    DEPENDS ${source}
    VERBATIM)
  list(APPEND HOLLY_COMPRESSED ${HOLLY_GENERATED_DIR}/${plain}.gz)
endforeach()
add_custom_target(holly-install-files ALL DEPENDS ${HOLLY_COMPRESSED})

# The hardening Debian builds its packages with: checked string and memory
# calls where the compiler optimises, and a read-only table of library
# calls bound at start.
target_compile_definitions(holly PUBLIC $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
target_link_options(holly-hollow PRIVATE -Wl,-z,relro -Wl,-z,now)
target_link_options(holly-check PRIVATE -Wl,-z,relro -Wl,-z,now)

install(TARGETS holly-hollow RUNTIME DESTINATION ${HOLLY_GAME_INSTALL_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Data DESTINATION ${HOLLY_DATA_DESTINATION})
# Written beside the executable by make-allegro-cfg.sh at build time.
install(FILES ${CMAKE_BINARY_DIR}/freepats-gus.cfg DESTINATION ${HOLLY_DATA_DESTINATION} OPTIONAL)

install(FILES ${HOLLY_PACKAGING_DIR}/${HOLLY_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${HOLLY_GENERATED_DIR}/${HOLLY_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${HOLLY_PACKAGING_DIR}/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${HOLLY_GENERATED_DIR}/holly-hollow.6.gz ${HOLLY_GENERATED_DIR}/holly-check.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${HOLLY_PACKAGING_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME holly-hollow)
install(FILES ${HOLLY_DEBIAN_DIR}/copyright ${HOLLY_GENERATED_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/holly-hollow)

# --- Level tools -----------------------------------------------------------
# The level checker and the Tiled extension, beside the game.
install(TARGETS holly-check RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/tools/tiled/holly-hollow.js DESTINATION ${HOLLY_DATA_DESTINATION}/tiled)
# No other program of tools/ is installed: they make the data at build time.
# ----------------------------------------------------------------------------

# cpack -G DEB (run in the build folder) makes holly-hollow_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME holly-hollow)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Holly Hollow developers")
set(CPACK_PACKAGE_CONTACT "The Holly Hollow developers <maintainers@users.noreply.c-seed-0f5085ab.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "small top-down Christmas game
Holly Hollow is a small top-down tile game with a Christmas setting. You
are an elf in a snowy village: walk the lanes, talk to the friendly elves,
push gift crates and ice blocks out of the way, and keep out of reach of
the hunters, the rams and the archers' lines of sight.")
# The libraries it links (Allegro 4.4 and the C and C++ run-times) are found
# by dpkg-shlibdeps; the songs need the freepats instruments; the library
# shows its messages with xmessage.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "freepats")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "x11-utils")
set(CPACK_PRE_BUILD_SCRIPTS ${HOLLY_PACKAGING_DIR}/DebianGamesFolder.cmake)
include(CPack)
