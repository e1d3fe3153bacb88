# The browser build (emcmake): the same engine core and game, the backends of engine/web and the
# page's host in web/. Everything the page loads ends up in ${CMAKE_BINARY_DIR}/site.
set(ISLAND_SITE_DIR ${CMAKE_BINARY_DIR}/site)

# What the browser toolchain's C and C++ libraries lack, ahead of their own headers.
target_include_directories(engine BEFORE PUBLIC ${CMAKE_SOURCE_DIR}/web/compat)

file(GLOB ENGINE_WEB_SOURCES CONFIGURE_DEPENDS engine/web/*.cpp)
add_library(engine_web STATIC ${ENGINE_WEB_SOURCES})
target_link_libraries(engine_web PUBLIC engine)

# The host-independent part of app/: the one boot path, scripts, the state dump, the input relay.
add_library(app_core STATIC app/session.cpp app/script.cpp app/dump.cpp app/recorder.cpp app/window_loop.cpp
                     app/options.cpp)
target_include_directories(app_core PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(app_core PUBLIC game)

# The font files the engine's name table picks (the first installed candidate of each name) go
# into the page's file system at the same path, so the engine finds them there as it does here.
file(READ ${CMAKE_SOURCE_DIR}/engine/assets.cpp ISLAND_ASSETS_SOURCE)
string(REGEX MATCHALL "{\"[A-Za-z_]+\\.ttf\",[^}]*}" ISLAND_FONT_ENTRIES "${ISLAND_ASSETS_SOURCE}")
set(ISLAND_FONT_FILES)
foreach(entry IN LISTS ISLAND_FONT_ENTRIES)
  string(REGEX MATCHALL "/usr/share/fonts/[^\"]+" candidates "${entry}")
  set(chosen)
  foreach(candidate IN LISTS candidates)
    if(NOT chosen AND EXISTS ${candidate})
      set(chosen ${candidate})
    endif()
  endforeach()
  if(NOT chosen)
    message(FATAL_ERROR "none of the font files of ${entry} is installed (see ./run's PACKAGES)")
  endif()
  list(APPEND ISLAND_FONT_FILES ${chosen})
endforeach()
list(REMOVE_DUPLICATES ISLAND_FONT_FILES)
if(NOT ISLAND_FONT_FILES)
  message(FATAL_ERROR "no font table found in engine/assets.cpp")
endif()

file(GLOB ISLAND_WEB_JS_LIBRARIES CONFIGURE_DEPENDS engine/web/*.js web/*.js)
file(GLOB_RECURSE ISLAND_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
file(GLOB ISLAND_WEB_HOST_SOURCES CONFIGURE_DEPENDS web/*.cpp)

add_executable(island_web ${ISLAND_WEB_HOST_SOURCES})
target_link_libraries(island_web PRIVATE app_core engine_web)
set_target_properties(island_web PROPERTIES OUTPUT_NAME island SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${ISLAND_SITE_DIR}
                                            LINK_DEPENDS "${ISLAND_WEB_JS_LIBRARIES};${ISLAND_ASSET_FILES}")
# SHELL: keeps each repeated option with its argument (CMake folds repeated options).
set(ISLAND_PRELOAD "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets")
foreach(font IN LISTS ISLAND_FONT_FILES)
  list(APPEND ISLAND_PRELOAD "SHELL:--preload-file ${font}@${font}")
endforeach()
set(ISLAND_JS_LIBRARY_OPTIONS)
foreach(library IN LISTS ISLAND_WEB_JS_LIBRARIES)
  list(APPEND ISLAND_JS_LIBRARY_OPTIONS "SHELL:--js-library ${library}")
endforeach()
target_link_options(island_web PRIVATE
  ${ISLAND_PRELOAD} ${ISLAND_JS_LIBRARY_OPTIONS}
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,FS
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free)

# The page itself: every file of web/page next to the game.
file(GLOB ISLAND_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/page/*)
set(ISLAND_PAGE_COPIES)
foreach(file IN LISTS ISLAND_PAGE_FILES)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${ISLAND_SITE_DIR}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${ISLAND_SITE_DIR}/${name}
                     DEPENDS ${file})
  list(APPEND ISLAND_PAGE_COPIES ${ISLAND_SITE_DIR}/${name})
endforeach()
add_custom_target(island_page ALL DEPENDS ${ISLAND_PAGE_COPIES})
