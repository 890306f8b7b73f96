# cmake -DROOT=<checkout> -P IncludeRules.cmake fails, naming each line, where a source breaks a rule of the layers
# that the include roots alone cannot enforce: the system's SDL, GL and curl headers sit on the compiler's default
# path, and a relative include climbs out of a box's root.

set(platform_include "^#include <(SDL2?|GL|GLES[23]?|EGL|KHR|curl)[/_.]")
set(relative_include "^#include \"\\.\\./")

set(faults "")
function(check pattern description)
    foreach(file ${ARGN})
        file(STRINGS ${file} lines REGEX "${pattern}")
        foreach(line ${lines})
            file(RELATIVE_PATH shown ${ROOT} ${file})
            string(APPEND faults "${shown}: ${line}  (${description})\n")
        endforeach()
    endforeach()
    set(faults "${faults}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE game ${ROOT}/Classes/*.h ${ROOT}/Classes/*.cpp)
file(GLOB_RECURSE engine_headers ${ROOT}/engine/*.h)
file(GLOB_RECURSE boxes ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/shell/*.h ${ROOT}/shell/*.cpp
    ${ROOT}/server/*.h ${ROOT}/server/*.cpp)

check("${platform_include}" "the game draws, sounds and fetches through the engine" ${game})
check("${platform_include}" "the engine's headers are read by the game" ${engine_headers})
check("${relative_include}" "a box includes through the roots of the boxes under it" ${game} ${boxes})

if(faults)
    message(FATAL_ERROR "Includes that break the layers:\n${faults}")
endif()
