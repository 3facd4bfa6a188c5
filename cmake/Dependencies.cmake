# Everything comes from the system; scripts/packages.txt names the Debian packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Json REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(TinyXml REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(Hiredis REQUIRED IMPORTED_TARGET hiredis)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
# Its feature macros and -pthread change nothing for us, and would make the precompiled header unusable.
set_target_properties(PkgConfig::Sdl PROPERTIES INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 fontconfig)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
# The tests of a real window read what it shows from the X server.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
# The client puts the server's words into the reader's script; the tests hold every shown text to it.
pkg_check_modules(OpenCC REQUIRED IMPORTED_TARGET opencc)

find_library(HTTP_PARSER_LIBRARY http_parser REQUIRED)
find_library(MBEDCRYPTO_LIBRARY mbedcrypto REQUIRED)
