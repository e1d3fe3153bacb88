# The browser build (emcmake): the same engine core and game, the backends of engine/web and the
# page's host in web/. The game and the page's files are put together in ${CMAKE_BINARY_DIR}/page,
# then sealed into the site a server serves, ${CMAKE_BINARY_DIR}/site (web/seal_site.py).
set(ISLAND_PAGE_DIR ${CMAKE_BINARY_DIR}/page)
set(ISLAND_SITE_DIR ${CMAKE_BINARY_DIR}/site)

# What the browser toolchain's C library lacks (web/compat), given to the source that uses it.
set_source_files_properties(engine/random.cpp PROPERTIES COMPILE_OPTIONS
                            "-include;${CMAKE_SOURCE_DIR}/web/compat/arc4random.h")

file(GLOB ENGINE_WEB_SOURCES CONFIGURE_DEPENDS engine/web/*.cpp)
add_library(engine_web STATIC ${ENGINE_WEB_SOURCES})
target_link_libraries(engine_web PUBLIC engine)

# The font files the engine's table picks (the first installed file of each name, cmake/fonts.cmake)
# go into the page's file system at the same path, so the engine finds them there as it does here.
set(ISLAND_FONT_FILES)
foreach(name IN LISTS ISLAND_FONT_NAMES)
  set(chosen)
  foreach(candidate IN LISTS ISLAND_FONT_FILES_${name})
    if(NOT chosen AND EXISTS ${candidate})
      set(chosen ${candidate})
    endif()
  endforeach()
  if(NOT chosen)
    message(FATAL_ERROR "none of the font files of ${name} is installed (see ./run's PACKAGES)")
  endif()
  list(APPEND ISLAND_FONT_FILES ${chosen})
endforeach()
list(REMOVE_DUPLICATES ISLAND_FONT_FILES)

file(GLOB ISLAND_WEB_JS_LIBRARIES CONFIGURE_DEPENDS engine/web/*.js web/*.js)
file(GLOB_RECURSE ISLAND_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
file(GLOB ISLAND_WEB_HOST_SOURCES CONFIGURE_DEPENDS web/*.cpp)

add_executable(island_web ${ISLAND_WEB_HOST_SOURCES})
target_link_libraries(island_web PRIVATE app_core engine_web)
add_dependencies(island_web catalogs)
set_target_properties(island_web PROPERTIES OUTPUT_NAME island SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${ISLAND_PAGE_DIR}
                                            LINK_DEPENDS "${ISLAND_WEB_JS_LIBRARIES};${ISLAND_ASSET_FILES};${ISLAND_CATALOG_FILES}")
# SHELL: keeps each repeated option with its argument (CMake folds repeated options).
set(ISLAND_PRELOAD "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
                   "SHELL:--preload-file ${ISLAND_CATALOG_BUILD_DIR}@${ISLAND_ASSET_DIR}/locale")
foreach(font IN LISTS ISLAND_FONT_FILES)
  list(APPEND ISLAND_PRELOAD "SHELL:--preload-file ${font}@${font}")
endforeach()

# Each language's pictures with words (assets/pictures/CODE) stay out of the game's package: the
# page fetches only its own language's, pictures-CODE.json (web/pack_pictures.py), before the game
# starts, so that a player downloads one language's pictures rather than all of them.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ISLAND_LANGUAGE_PICTURES)
foreach(po IN LISTS ISLAND_PO_FILES)
  get_filename_component(code ${po} NAME_WE)
  set(folder ${CMAKE_SOURCE_DIR}/assets/pictures/${code})
  if(NOT IS_DIRECTORY ${folder})
    continue()
  endif()
  list(APPEND ISLAND_PRELOAD "SHELL:--exclude-file ${folder}")
  file(GLOB pictures CONFIGURE_DEPENDS ${folder}/*)
  set(packed ${ISLAND_PAGE_DIR}/pictures-${code}.json)
  add_custom_command(OUTPUT ${packed} COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/web/pack_pictures.py ${folder} ${packed}
                     DEPENDS ${pictures} ${CMAKE_SOURCE_DIR}/web/pack_pictures.py COMMENT "Packing the ${code} pictures")
  list(APPEND ISLAND_LANGUAGE_PICTURES ${packed})
endforeach()
set(ISLAND_JS_LIBRARY_OPTIONS)
foreach(library IN LISTS ISLAND_WEB_JS_LIBRARIES)
  list(APPEND ISLAND_JS_LIBRARY_OPTIONS "SHELL:--js-library ${library}")
endforeach()
target_link_options(island_web PRIVATE
  ${ISLAND_PRELOAD} ${ISLAND_JS_LIBRARY_OPTIONS}
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS,callMain
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free)

# The page itself: every file of web/page next to the game.
file(GLOB ISLAND_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/*)
set(ISLAND_PAGE_COPIES)
foreach(file IN LISTS ISLAND_PAGE_FILES)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${ISLAND_PAGE_DIR}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${ISLAND_PAGE_DIR}/${name}
                     DEPENDS ${file})
  list(APPEND ISLAND_PAGE_COPIES ${ISLAND_PAGE_DIR}/${name})
endforeach()

# The icons the manifest names, made from the game's icon (icons/icons.cmake).
set(ISLAND_PAGE_ICONS ${ISLAND_PAGE_DIR}/icon-192.png ${ISLAND_PAGE_DIR}/icon-512.png ${ISLAND_PAGE_DIR}/icon-maskable-512.png)
island_icon_png(${ISLAND_ICON} 192 ${ISLAND_PAGE_DIR}/icon-192.png)
island_icon_png(${ISLAND_ICON} 512 ${ISLAND_PAGE_DIR}/icon-512.png)
island_icon_png(${ISLAND_ICON_MASKABLE} 512 ${ISLAND_PAGE_DIR}/icon-maskable-512.png)

# The site: every file named after its bytes but the page, its worker and its manifest, a version
# for the worker's cache, and a brotli and a gzip twin of each file that compresses.
add_custom_command(OUTPUT ${ISLAND_SITE_DIR}/index.html
                   COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/web/seal_site.py ${ISLAND_PAGE_DIR} ${ISLAND_SITE_DIR}
                   DEPENDS island_web ${ISLAND_PAGE_COPIES} ${ISLAND_PAGE_ICONS} ${ISLAND_LANGUAGE_PICTURES}
                           ${CMAKE_SOURCE_DIR}/web/seal_site.py
                   COMMENT "Sealing the site in ${ISLAND_SITE_DIR}")
add_custom_target(island_site ALL DEPENDS ${ISLAND_SITE_DIR}/index.html)
