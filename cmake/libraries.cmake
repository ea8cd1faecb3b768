# The packages that bring these are listed in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(NET REQUIRED IMPORTED_TARGET libcurl libzip)
find_library(UNIBREAK unibreak REQUIRED)
find_path(FONT_FOLDER Mplus2-Bold.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)

# Only the packer and the tests need these.
pkg_check_modules(PACKING REQUIRED IMPORTED_TARGET yaml-cpp pugixml librsvg-2.0 libwebp libzip)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(GTest REQUIRED)
