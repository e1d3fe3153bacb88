# The game's icon as PNGs, made at build time from the SVGs tools/art/icon.py writes here (only the
# SVGs are committed). island_icon_png(SVG SIZE PNG) adds the rule that makes PNG, SIZE x SIZE
# pixels, from SVG; a target that DEPENDS on the PNG makes it.
#
#   island_icon_png(${ISLAND_ICON} 192 ${CMAKE_BINARY_DIR}/site/icon-192.png)
#   island_icon_png(${ISLAND_ICON_MASKABLE} 512 ${CMAKE_BINARY_DIR}/site/icon-maskable-512.png)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)  # Debian's librsvg2-bin

set(ISLAND_ICON "${CMAKE_CURRENT_LIST_DIR}/island-survival.svg")
# For launchers that cut their own shape: background to the edges, the subject in the central
# circle of 40 % of the width.
set(ISLAND_ICON_MASKABLE "${CMAKE_CURRENT_LIST_DIR}/island-survival-maskable.svg")
# The sizes of the desktop's hicolor theme the package installs, beside the scalable SVG.
set(ISLAND_ICON_HICOLOR_SIZES 16 22 24 32 48 64 128 256 512)

function(island_icon_png svg size png)
  get_filename_component(dir "${png}" DIRECTORY)
  add_custom_command(OUTPUT "${png}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}"
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${svg}
    DEPENDS "${svg}"
    COMMENT "icon ${size}x${size}: ${png}"
    VERBATIM)
endfunction()
