# The emscripten toolchain: the one the environment names (EMSCRIPTEN, as
# emsdk's and Debian's set-ups export it, or EMSDK's own copy), else Debian's.
if(DEFINED ENV{EMSCRIPTEN} AND EXISTS "$ENV{EMSCRIPTEN}/cmake/Modules/Platform/Emscripten.cmake")
    set(orbivast_emscripten_root "$ENV{EMSCRIPTEN}")
elseif(DEFINED ENV{EMSDK} AND EXISTS "$ENV{EMSDK}/upstream/emscripten/cmake/Modules/Platform/Emscripten.cmake")
    set(orbivast_emscripten_root "$ENV{EMSDK}/upstream/emscripten")
else()
    set(orbivast_emscripten_root /usr/share/emscripten)
endif()
include("${orbivast_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
