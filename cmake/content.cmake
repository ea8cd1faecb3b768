# The targets `content` (all of it) and `pack-<name>` (one game, or `common`).
add_custom_target(content ALL)

if(BROCKWEN_SANITIZE)
  # Drawing it all again under the sanitizers would be slow, and would only test the libraries.
  foreach(folder data packages)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/build/${folder} ${CMAKE_BINARY_DIR}/${folder} SYMBOLIC)
  endforeach()
  return()
endif()

file(COPY ${FONT_FOLDER}/Mplus2-Medium.otf ${FONT_FOLDER}/Mplus2-Bold.otf DESTINATION data/fonts)

set(package_url packages/)
if(BROCKWEN_PACKAGE_URL)
  if(NOT BROCKWEN_PACKAGE_URL MATCHES "^https?://")
    message(FATAL_ERROR "BROCKWEN_PACKAGE_URL must begin with http:// or https://")
  endif()
  string(REGEX REPLACE "/+$" "" package_url ${BROCKWEN_PACKAGE_URL})
  string(APPEND package_url /)
endif()

file(GLOB_RECURSE shared_sources CONFIGURE_DEPENDS content/common/* content/props/*)

function(add_package name output)
  file(GLOB_RECURSE own_sources CONFIGURE_DEPENDS content/games/${name}/*)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/${output}
    COMMAND brockwen-pack --package-url ${package_url} ${name}
    DEPENDS brockwen-pack ${shared_sources} ${own_sources}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Packing ${name}"
    USES_TERMINAL VERBATIM)
  add_custom_target(pack-${name} DEPENDS ${CMAKE_BINARY_DIR}/${output})
  add_dependencies(content pack-${name})
endfunction()

add_package(common data/common.zip)
file(GLOB scenes CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content/games content/games/*/scene.yaml)
foreach(scene ${scenes})
  cmake_path(GET scene PARENT_PATH game)
  add_package(${game} packages/${game})
endforeach()
