# The Debian libraries. tools/packages.txt names the packages that bring them.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Protobuf REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(GTest REQUIRED)

foreach(module sdl2 SDL2_image libjpeg SDL2_mixer glesv2 freetype2 sqlite3 zlib jsoncpp tinyxml2 libcurl minizip
        libsecret-1 cpp-httplib)
    pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
endforeach()

# Only the JDK's header: the library is handed its virtual machine by whoever loads it.
find_path(JNI_INCLUDE_DIR jni.h PATHS /usr/lib/jvm/default-java/include REQUIRED)
add_library(jni-headers INTERFACE)
target_include_directories(jni-headers SYSTEM INTERFACE ${JNI_INCLUDE_DIR} ${JNI_INCLUDE_DIR}/linux)
