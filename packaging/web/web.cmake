# The browser build (emcmake; tools/web drives it): the game with the SDL
# backend, the files in src/kit/web/ in place of their namesakes in
# src/kit/sdl/ and src/kit/, linked against the static libraries of
# VERDELUNE_WEB_PREFIX, with the data compiled by a desktop build packed
# beside it. The output is a folder any static web server can serve.
set(VERDELUNE_WEB_PREFIX "" CACHE PATH "SDL2 and its libraries built for the browser (packaging/web/build-prefix)")
set(VERDELUNE_WEB_DATA "" CACHE PATH "The game's data/ folder, compiled by a desktop build")
foreach(required VERDELUNE_WEB_PREFIX VERDELUNE_WEB_DATA)
  if(NOT IS_DIRECTORY "${${required}}")
    message(FATAL_ERROR "${required} must name a folder (tools/web sets it)")
  endif()
endforeach()
# The desktop build draws the app's icons beside its data.
if(NOT EXISTS ${VERDELUNE_WEB_DATA}/../icons/verdelune-256.png)
  message(FATAL_ERROR "No icons beside ${VERDELUNE_WEB_DATA} (the desktop build's content target draws them)")
endif()

# Linked by their paths: the libraries' own CMake files ask for the codecs
# of a desktop build, and emcc reads -lSDL2_* as its network ports.
add_library(web_libraries INTERFACE)
target_include_directories(web_libraries INTERFACE
  ${VERDELUNE_WEB_PREFIX}/include ${VERDELUNE_WEB_PREFIX}/include/SDL2)
foreach(library SDL2_image SDL2_mixer SDL2_ttf freetype SDL2 vorbisfile vorbis ogg)
  target_link_libraries(web_libraries INTERFACE ${VERDELUNE_WEB_PREFIX}/lib/lib${library}.a)
endforeach()

# Where the page's file system holds the data, the font and the player's files.
set(VERDELUNE_WEB_DATA_DIR /data)
set(VERDELUNE_WEB_FONT_DIR /font)

# Each file of src/kit/web/ takes the place of its namesake in src/kit/ or
# src/kit/sdl/; the headless kit only the desktop's tests use.
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/kit/web/*.cpp)
file(GLOB SDL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/kit/sdl/*.cpp)
list(FILTER GAME_SOURCES EXCLUDE REGEX "/src/kit/headless/")
foreach(web_source ${WEB_SOURCES})
  get_filename_component(replaced ${web_source} NAME)
  list(FILTER GAME_SOURCES EXCLUDE REGEX "/src/kit/${replaced}$")
  list(FILTER SDL_SOURCES EXCLUDE REGEX "/src/kit/sdl/${replaced}$")
endforeach()
add_game_library(${VERDELUNE_WEB_DATA_DIR} ${GAME_SOURCES})

add_executable(verdelune src/main.cpp ${SDL_SOURCES} ${WEB_SOURCES})
target_compile_definitions(verdelune PRIVATE VERDELUNE_WEB_FONT_DIR="${VERDELUNE_WEB_FONT_DIR}")
target_link_libraries(verdelune PRIVATE verdelune_game web_libraries)

# For each face the game asks for (src/app/GameFont.h: Japanese, English), the
# font the desktop's fontconfig picks, reduced to the characters the game's
# sources and scripts hold and named after the face.
set(WEB_SITE ${CMAKE_BINARY_DIR}/site)
set(WEB_FONT_FOLDER ${CMAKE_BINARY_DIR}/font)
file(GLOB_RECURSE WEB_TEXT_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/content/*.txt)
set(WEB_FONT_SUBSETS "")
foreach(face Meiryo IPAPGothic)
  execute_process(COMMAND fc-match -f "%{file}" "${face}:lang=ja"
    OUTPUT_VARIABLE font_source RESULT_VARIABLE font_found)
  if(NOT font_found EQUAL 0 OR NOT EXISTS "${font_source}")
    message(FATAL_ERROR "No Japanese font found for ${face} (tools/install-deps installs one)")
  endif()
  set(subset ${WEB_FONT_FOLDER}/${face}.ttf)
  add_custom_command(OUTPUT ${subset}
    COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/packaging/web/subset_font.py
            ${font_source} ${subset} ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/content
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/web/subset_font.py ${WEB_TEXT_SOURCES}
    COMMENT "Font for ${face} reduced to the game's characters")
  list(APPEND WEB_FONT_SUBSETS ${subset})
endforeach()
add_custom_target(web_font DEPENDS ${WEB_FONT_SUBSETS})
add_dependencies(verdelune web_font)

set_target_properties(verdelune PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${WEB_SITE} SUFFIX .js)
target_link_options(verdelune PRIVATE
  # The game's loop and its message boxes keep their own loops; ASYNCIFY lets
  # them hand control to the page at each frame.
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXIT_RUNTIME=1
  -lidbfs.js
  # SDL's audio needs these in the browser; the context resumes on the first
  # key or click. (A file, as a '$' does not pass through the build's shell.)
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/packaging/web/audio-functions.json
  "SHELL:--preload-file ${VERDELUNE_WEB_DATA}@${VERDELUNE_WEB_DATA_DIR}"
  "SHELL:--preload-file ${WEB_FONT_FOLDER}@${VERDELUNE_WEB_FONT_DIR}")
set_property(TARGET verdelune APPEND PROPERTY LINK_DEPENDS ${WEB_FONT_SUBSETS})

# The page, its scripts, icons and manifest beside the program, and last the
# service worker that keeps them all for offline play.
get_filename_component(WEB_ICONS ${VERDELUNE_WEB_DATA}/../icons ABSOLUTE)
set(WEB_PAGE_FILES index.html page.css loader.js touch.js offline.js manifest.webmanifest)
list(TRANSFORM WEB_PAGE_FILES PREPEND ${CMAKE_SOURCE_DIR}/packaging/web/ OUTPUT_VARIABLE WEB_PAGE_PATHS)
add_custom_command(TARGET verdelune POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${WEB_PAGE_PATHS} ${WEB_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy ${VERDELUNE_WEB_DATA}/img/icon.png ${WEB_SITE}/icon.png
  COMMAND ${CMAKE_COMMAND} -E copy ${WEB_ICONS}/verdelune-128.png ${WEB_SITE}/icon-128.png
  COMMAND ${CMAKE_COMMAND} -E copy ${WEB_ICONS}/verdelune-256.png ${WEB_SITE}/icon-256.png
  COMMAND ${CMAKE_COMMAND} -DSITE=${WEB_SITE}
          -DTEMPLATE=${CMAKE_SOURCE_DIR}/packaging/web/service-worker.js.in
          -P ${CMAKE_SOURCE_DIR}/packaging/web/stamp-worker.cmake)
# The page's files are not the program's sources: a change to one alone must
# still rebuild the site.
set_property(TARGET verdelune APPEND PROPERTY LINK_DEPENDS ${WEB_PAGE_PATHS}
  ${CMAKE_SOURCE_DIR}/packaging/web/service-worker.js.in)
