# The game's asset tree: the files under assets/ as they are, and the files the build makes for it
# (message catalogues, say), named once each with
#
#   island_built_asset(FILE DIR [TARGET])   FILE belongs in the asset tree's folder DIR
#
# FILE is the output of a custom command of the top-level CMakeLists.txt, or else of the TARGET
# named.
# Both the build tree's asset folder (build/assets, where build/island finds it and the tests
# play from it) and the installed one (share/games/island-survival) are made from that one list by
# island_asset_tree(), called once at the end of the top-level CMakeLists.txt so that every part of
# the build has named its files by then.

define_property(GLOBAL PROPERTY ISLAND_BUILT_ASSETS BRIEF_DOCS "FILE|DIR of each built asset"
                FULL_DOCS "Files the build makes for the asset tree, each with its folder there.")

define_property(GLOBAL PROPERTY ISLAND_BUILT_ASSET_TARGETS BRIEF_DOCS "targets that make built assets"
                FULL_DOCS "The targets island_assets waits for.")

function(island_built_asset file dir)
  get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  set_property(GLOBAL APPEND PROPERTY ISLAND_BUILT_ASSETS "${file}|${dir}")
  if(ARGC GREATER 2)
    set_property(GLOBAL APPEND PROPERTY ISLAND_BUILT_ASSET_TARGETS "${ARGV2}")
  endif()
endfunction()

# STAGE: the build tree's asset folder, a link to each source file and a copy of each built one,
# brought up to date by the target island_assets on every build. INSTALL_DIR: where install puts
# the same tree.
function(island_asset_tree stage install_dir)
  get_property(built GLOBAL PROPERTY ISLAND_BUILT_ASSETS)
  set(built_files)
  foreach(entry IN LISTS built)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 file)
    list(GET parts 1 dir)
    list(APPEND built_files "${file}")
    install(FILES "${file}" DESTINATION "${install_dir}/${dir}")
  endforeach()
  install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION "${install_dir}")
  string(REPLACE ";" "!" built_arg "${built}")
  add_custom_target(island_assets
    COMMAND ${CMAKE_COMMAND} "-DSOURCE=${CMAKE_SOURCE_DIR}/assets" "-DSTAGE=${stage}" "-DBUILT=${built_arg}"
            -P "${CMAKE_SOURCE_DIR}/cmake/stage_assets.cmake"
    DEPENDS ${built_files}
    COMMENT "asset tree: ${stage}"
    VERBATIM)
  get_property(makers GLOBAL PROPERTY ISLAND_BUILT_ASSET_TARGETS)
  if(makers)
    add_dependencies(island_assets ${makers})
  endif()
endfunction()
