# cmake -DROOT=<checkout> -P IncludeRules.cmake fails, naming each line, where a source breaks a rule of the layers
# that the include roots alone cannot enforce: the system's SDL, GL and curl headers sit on the compiler's default
# path, a relative include climbs out of a box's root, and the features share one root, Classes, in which the base's
# rooms are folders too.

set(platform_include "^#include <(SDL2?|GL|GLES[23]?|EGL|KHR|curl)[/_.]")
set(relative_include "^#include \"\\.\\./")
set(rooms Protocol Link Model Screens Look)
list(JOIN rooms "|" room_names)
set(room_include "^#include \"(${room_names})/")

include(${CMAKE_CURRENT_LIST_DIR}/SourceChecks.cmake)

file(GLOB_RECURSE game ${ROOT}/Classes/*.h ${ROOT}/Classes/*.cpp)
file(GLOB_RECURSE engine_headers ${ROOT}/engine/*.h)
file(GLOB_RECURSE boxes ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/shell/*.h ${ROOT}/shell/*.cpp
    ${ROOT}/server/*.h ${ROOT}/server/*.cpp)

check("${platform_include}" "the game draws, sounds and fetches through the engine" ${game})
check("${platform_include}" "the engine's headers are read by the game" ${engine_headers})
check("${relative_include}" "a box includes through the roots of the boxes under it" ${game} ${boxes})
check("${room_include}" "the base's rooms are included through their own roots" ${game})

# A feature sees of another only its screens header, <Feature>/<Feature>Screens.h. The application delegate, at the
# root of Classes, ties them all together and may include any.
file(GLOB folders RELATIVE ${ROOT}/Classes ${ROOT}/Classes/*)
set(features "")
foreach(folder ${folders})
    list(FIND rooms ${folder} room)
    if(IS_DIRECTORY ${ROOT}/Classes/${folder} AND room EQUAL -1)
        list(APPEND features ${folder})
    endif()
endforeach()
list(JOIN features "|" feature_names)
foreach(feature ${features})
    file(GLOB_RECURSE sources ${ROOT}/Classes/${feature}/*.h ${ROOT}/Classes/${feature}/*.cpp)
    foreach(file ${sources})
        file(STRINGS ${file} lines REGEX "^#include \"(${feature_names})/")
        foreach(line ${lines})
            string(REGEX MATCH "^#include \"([A-Za-z]+)/" _ "${line}")
            set(other ${CMAKE_MATCH_1})
            if(NOT other STREQUAL feature AND NOT line MATCHES "^#include \"${other}/${other}Screens\\.h\"")
                file(RELATIVE_PATH shown ${ROOT} ${file})
                string(APPEND faults "${shown}: ${line}  (a feature sees of another only its screens header)\n")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "Includes that break the layers:\n${faults}")
endif()
