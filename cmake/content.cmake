# The targets `content` (all of it) and `pack-<name>` (one game, or `common`).

# Run as a script, it writes the digests of the packer's code into a source of the packer, which keys its
# caches with them: a picture or sound by the code that draws it (and the fonts), a whole pack by all of it.
if(CMAKE_SCRIPT_MODE_FILE)
  function(digest_of list_file result)
    file(STRINGS ${list_file} files)
    set(digests "")
    foreach(file ${files})
      file(SHA256 ${file} digest)
      string(APPEND digests ${digest})
    endforeach()
    string(SHA256 digest "${digests}")
    string(SUBSTRING ${digest} 0 16 digest)
    set(${result} ${digest} PARENT_SCOPE)
  endfunction()
  digest_of(${DRAWING} drawing)
  digest_of(${PACKING} packing)
  file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[#include "pack/own_code.h"

namespace brockwen::pack {

const char DrawingCode[] = "@drawing@";
const char PackingCode[] = "@packing@";

}  // namespace brockwen::pack
]] @ONLY)
  return()
endif()

add_custom_target(content ALL)

# What draws a picture or makes a sound from what its key names; all else that the packer is made of can
# change only how a package is put together.
set(drawing_code
    "$<FILTER:$<TARGET_OBJECTS:pack>,INCLUDE,/(bitmap|drawing|look|patches|ruler|svg_file|sound_recipe)\\.cpp\\.o$>"
    "$<FILTER:$<TARGET_OBJECTS:platform>,INCLUDE,/stored_picture\\.cpp\\.o$>")
file(GLOB fonts ${FONT_FOLDER}/Mplus2-*.otf)
set(packing_code $<TARGET_OBJECTS:pack> $<TARGET_OBJECTS:platform>)
file(GENERATE OUTPUT pack-code/drawing.txt CONTENT "$<JOIN:${drawing_code};${fonts},\n>\n")
file(GENERATE OUTPUT pack-code/packing.txt CONTENT "$<JOIN:${packing_code},\n>\n")
add_custom_command(
  OUTPUT pack-code/own_code.cpp
  COMMAND ${CMAKE_COMMAND} -DDRAWING=pack-code/drawing.txt -DPACKING=pack-code/packing.txt
          -DOUTPUT=pack-code/own_code.cpp -P ${CMAKE_CURRENT_LIST_FILE}
  DEPENDS ${drawing_code} ${fonts} ${packing_code} ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Digesting the packer's code"
  VERBATIM)
target_sources(brockwen-pack PRIVATE ${CMAKE_BINARY_DIR}/pack-code/own_code.cpp)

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

# Each pack draws on all cores, and a few at once fill the time that each spends alone, reading and measuring.
set_property(GLOBAL APPEND PROPERTY JOB_POOLS pack=3)

file(GLOB_RECURSE shared_sources CONFIGURE_DEPENDS content/common/* content/props/*)

function(add_package name output)
  file(GLOB_RECURSE own_sources CONFIGURE_DEPENDS content/games/${name}/*)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/${output}
    COMMAND brockwen-pack --package-url ${package_url} ${name}
    DEPENDS brockwen-pack ${shared_sources} ${own_sources}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Packing ${name}"
    JOB_POOL pack
    VERBATIM)
  add_custom_target(pack-${name} DEPENDS ${CMAKE_BINARY_DIR}/${output})
  add_dependencies(content pack-${name})
endfunction()

add_package(common data/common.zip)
file(GLOB scenes CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content/games content/games/*/scene.yaml)
foreach(scene ${scenes})
  cmake_path(GET scene PARENT_PATH game)
  add_package(${game} packages/${game})
endforeach()
