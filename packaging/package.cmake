# What the desktop build installs, and the Debian package made of it (./run package: cpack -G DEB
# in a release build). The layout is Debian's for a game: the program in /usr/games, its assets in
# /usr/share/games/island-survival (installed with the asset tree, see cmake/assets.cmake), the
# menu entry, icons, software-centre metadata, manual and licence in their shared folders.

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(ISLAND_APP_ID io.github.islandgame.IslandSurvival)
set(ISLAND_PACKAGE_FILES "${CMAKE_BINARY_DIR}/packaging")
# Where the screenshots the software centres show are published (the files ./run package makes in
# build-package/screenshots).
set(ISLAND_SCREENSHOTS_URL "https://islandgame.github.io/island-survival/screenshots" CACHE STRING
    "where the package's screenshots are published")
# The fonts the game's three font names stand for (engine/assets.cpp).
set(ISLAND_FONT_PACKAGES fonts-dosis fonts-open-sans fonts-linuxlibertine)

# The program, under the name the menu entry and the manual give it; a stripped install (cpack's)
# also loses the two sections Debian's own packages are stripped of.
install(TARGETS island RUNTIME DESTINATION games)
install(CODE "
  set(program \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/island-survival\")
  file(RENAME \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/island\" \"\${program}\")
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note \"\${program}\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")

# The icon: the scalable SVG and the hicolor theme's PNG sizes made from it.
install(FILES "${ISLAND_ICON}" DESTINATION share/icons/hicolor/scalable/apps)
set(pngs)
foreach(size IN LISTS ISLAND_ICON_HICOLOR_SIZES)
  set(png "${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/island-survival.png")
  island_icon_png("${ISLAND_ICON}" ${size} "${png}")
  install(FILES "${png}" DESTINATION share/icons/hicolor/${size}x${size}/apps)
  list(APPEND pngs "${png}")
endforeach()

# Screenshots for the software centres, shot by the game itself: each image the metainfo names
# (with its caption) is a "screenshot NAME.png" of packaging/screenshots.txt.
set(metainfo_template "${CMAKE_CURRENT_LIST_DIR}/${ISLAND_APP_ID}.metainfo.xml.in")
set(shots_script "${CMAKE_CURRENT_LIST_DIR}/screenshots.txt")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${shots_script}")
file(STRINGS "${metainfo_template}" named REGEX "<image>@ISLAND_SCREENSHOTS_URL@/[^<]+</image>")
list(TRANSFORM named REPLACE ".*<image>@ISLAND_SCREENSHOTS_URL@/([^<]+)</image>.*" "\\1")
file(STRINGS "${shots_script}" shot REGEX "^screenshot ")
list(TRANSFORM shot REPLACE "^screenshot " "")
list(SORT named)
list(SORT shot)
if(NOT named OR NOT named STREQUAL shot)
  message(FATAL_ERROR "the metainfo names the screenshots \"${named}\", ${shots_script} shoots \"${shot}\"")
endif()
set(shots "${named}")
list(TRANSFORM shots PREPEND "${CMAKE_BINARY_DIR}/screenshots/")
add_custom_command(OUTPUT ${shots}
  COMMAND ${CMAKE_COMMAND} -DISLAND=$<TARGET_FILE:island> "-DSCRIPT=${shots_script}"
          "-DWORK=${CMAKE_BINARY_DIR}/screenshots" -P "${CMAKE_SOURCE_DIR}/tests/scripts/run_script.cmake"
  DEPENDS island island_assets "${shots_script}"
  COMMENT "screenshots for the software centres"
  VERBATIM)

# The menu entry and the software centres' metadata, each with its texts in every language of po/
# merged in by gettext's msgfmt.
configure_file("${metainfo_template}" "${ISLAND_PACKAGE_FILES}/english/${ISLAND_APP_ID}.metainfo.xml" @ONLY)
find_program(MSGGREP msggrep REQUIRED)
set(desktop_template "${CMAKE_CURRENT_LIST_DIR}/island-survival.desktop.in")
set(desktop "${ISLAND_PACKAGE_FILES}/island-survival.desktop")
set(metainfo "${ISLAND_PACKAGE_FILES}/${ISLAND_APP_ID}.metainfo.xml")
add_custom_command(OUTPUT "${desktop}" "${metainfo}"
  COMMAND ${CMAKE_COMMAND} "-DMSGFMT=${MSGFMT}" "-DMSGGREP=${MSGGREP}" "-DPO_DIR=${CMAKE_SOURCE_DIR}/po"
          "-DWORK=${ISLAND_PACKAGE_FILES}/po" "-DDESKTOP_TEMPLATE=${desktop_template}" "-DDESKTOP=${desktop}"
          "-DMETAINFO_TEMPLATE=${ISLAND_PACKAGE_FILES}/english/${ISLAND_APP_ID}.metainfo.xml" "-DMETAINFO=${metainfo}"
          -P "${CMAKE_CURRENT_LIST_DIR}/merge_translations.cmake"
  DEPENDS "${desktop_template}" "${ISLAND_PACKAGE_FILES}/english/${ISLAND_APP_ID}.metainfo.xml" ${ISLAND_PO_FILES}
          "${CMAKE_CURRENT_LIST_DIR}/merge_translations.cmake"
  COMMENT "the menu entry and the metainfo in every language"
  VERBATIM)

# The manual and the licence.
configure_file("${CMAKE_CURRENT_LIST_DIR}/island-survival.6.in" "${ISLAND_PACKAGE_FILES}/island-survival.6" @ONLY)
# Debian wants the manual and the changelog compressed, without a time stamp in the archive.
set(gzipped)
foreach(file "${ISLAND_PACKAGE_FILES}/island-survival.6" "${CMAKE_CURRENT_LIST_DIR}/changelog")
  get_filename_component(name "${file}" NAME)
  add_custom_command(OUTPUT "${ISLAND_PACKAGE_FILES}/${name}.gz"
    COMMAND gzip -9 -n -c "${file}" > "${ISLAND_PACKAGE_FILES}/${name}.gz"
    DEPENDS "${file}")
  list(APPEND gzipped "${ISLAND_PACKAGE_FILES}/${name}.gz")
endforeach()
install(FILES "${desktop}" DESTINATION share/applications)
install(FILES "${metainfo}" DESTINATION share/metainfo)
install(FILES "${ISLAND_PACKAGE_FILES}/island-survival.6.gz" DESTINATION share/man/man6)
install(FILES "${CMAKE_CURRENT_LIST_DIR}/copyright" "${ISLAND_PACKAGE_FILES}/changelog.gz"
        DESTINATION share/doc/island-survival)

# Everything the package holds besides the program and its assets; ./run package builds it with
# the program, then runs cpack.
add_custom_target(island_package_files DEPENDS ${pngs} ${shots} ${gzipped} "${desktop}" "${metainfo}")

# cpack installs what ./run package built (the program and island_package_files) without building
# the rest (the tests).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME island-survival)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Island Survival developers <island-survival@islandgame.github.io>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(REPLACE ";" ", " CPACK_DEBIAN_PACKAGE_DEPENDS "${ISLAND_FONT_PACKAGES}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual survival game on a desert island")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Jack is stranded on a small island. Keep his six stocks and meters up (logs,
message bottles, water, fish, fire and rest), play a short task mini-game to
pass each day, and get him away on a raft or a rescue boat before the tsunami
comes on day thirty. Coins earned on the way buy fishing tools and bottles in
the shop.")
include(CPack)
