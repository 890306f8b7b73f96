# Compiler settings, and the helpers with which every box declares its target.

include(GNUInstallDirs)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# All presets share one package and one folder of screenshots.
set(QAN_PACKAGE_DIR ${PROJECT_SOURCE_DIR}/build/package)
set(QAN_SCREENS_DIR ${PROJECT_SOURCE_DIR}/build/screens)
set(QAN_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python that sees Debian's modules")
set(QAN_SANITIZERS "" CACHE STRING "The value of -fsanitize, or nothing")
# The developer's test scene, behind the settings' test button. Players never get it: only the tests' builds, which
# are debug builds, have it unless told otherwise.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(developer_tools_by_default ON)
else()
    set(developer_tools_by_default OFF)
endif()
option(QAN_DEVELOPER_TOOLS "Build the developer's test scene into the game" ${developer_tools_by_default})

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -fno-semantic-interposition)
add_link_options(-fuse-ld=mold)
if(QAN_SANITIZERS)
    add_compile_options(-fsanitize=${QAN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${QAN_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let ccache serve precompiled headers, and serve one checkout from another's results.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(QAN_COMMON_HEADERS <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h>)
set(QAN_PROTOBUF_HEADERS <google/protobuf/extension_set.h> <google/protobuf/generated_enum_util.h>
    <google/protobuf/generated_message_util.h> <google/protobuf/io/coded_stream.h> <google/protobuf/repeated_field.h>)

# Every .cpp file below the current folder, but for a program's main.cpp.
function(qan_find_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
