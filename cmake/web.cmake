# The web build (emscripten, `make web`): the libraries come from the prefix scripts/build-web-deps fills,
# built from the same Debian sources as the desktop's. Everything is compiled with wasm exceptions: the
# JSON readers catch parse errors, and wasm's own exceptions make a smaller build than emulated ones.
add_compile_options(-fwasm-exceptions)
# libc++ 13 has its coroutines only under std::experimental, which clang 14 still takes with a warning.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
# The static packages name their targets "-static"; the code links the plain names.
add_library(SDL2_ttf::SDL2_ttf ALIAS SDL2_ttf::SDL2_ttf-static)
add_library(SDL2_mixer::SDL2_mixer ALIAS SDL2_mixer::SDL2_mixer-static)

find_program(PYFTSUBSET pyftsubset REQUIRED)

# The page for the game: plummet.html with its .js, .wasm and .data (the level files, and the four DejaVu
# Sans faces the labels draw with, cut down to the letters the game writes, where the game looks for them).
function(plummet_web_page target)
  set(fonts_dir ${CMAKE_BINARY_DIR}/fonts)
  set(fonts "")
  foreach(face DejaVuSans DejaVuSans-Bold DejaVuSans-Oblique DejaVuSans-BoldOblique)
    set(font ${fonts_dir}/${face}.ttf)
    # FFTM (FontForge's time stamps) would be dropped all the same, with a warning.
    add_custom_command(OUTPUT ${font}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${fonts_dir}
      COMMAND ${PYFTSUBSET} /usr/share/fonts/truetype/dejavu/${face}.ttf
        --unicodes=U+0020-007E,U+00A0-00FF,U+2010-2026 --drop-tables+=FFTM --output-file=${font}
      DEPENDS /usr/share/fonts/truetype/dejavu/${face}.ttf VERBATIM)
    list(APPEND fonts ${font})
  endforeach()
  add_custom_target(${target}_fonts DEPENDS ${fonts})
  add_dependencies(${target} ${target}_fonts)

  set(web ${CMAKE_SOURCE_DIR}/web)
  # The deep shade of the day sky that the letterbox bars show: the browser's bar matches them.
  set(THEME_COLOR "#304C60")
  configure_file(${web}/shell.html ${CMAKE_BINARY_DIR}/shell.html @ONLY)
  configure_file(${web}/manifest.webmanifest ${CMAKE_BINARY_DIR}/manifest.webmanifest @ONLY)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${CMAKE_BINARY_DIR} -DTEMPLATE=${web}/sw.js
      -P ${CMAKE_SOURCE_DIR}/cmake/web_worker.cmake VERBATIM)
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Assets/*)
  set_target_properties(${target} PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
    LINK_DEPENDS "${web}/page.js;${web}/shell.html;${web}/link.rsp;${web}/sw.js;${fonts};${assets}")
  target_link_options(${target} PRIVATE
    "SHELL:--shell-file ${CMAKE_BINARY_DIR}/shell.html" "SHELL:--pre-js ${web}/page.js" -lidbfs.js
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/Assets@/Assets"
    "SHELL:--preload-file ${fonts_dir}@/usr/share/fonts/truetype/dejavu"
    -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sMINIFY_HTML=0
    # What SDL's own emscripten port would add (the audio context resumed on the first touch or key), in a
    # file of its own: CMake doubles a dollar sign on the command line.
    "@${web}/link.rsp")
endfunction()
