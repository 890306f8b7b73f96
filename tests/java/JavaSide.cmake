# This test starts the JDK's virtual machine, with the classes of this folder as the Java side.
cmake_path(GET JNI_INCLUDE_DIR PARENT_PATH jdk)
file(GLOB_RECURSE java_sources CONFIGURE_DEPENDS java/*.java)
add_custom_command(OUTPUT java/classes/org/qan/Script.class
    COMMAND ${jdk}/bin/javac -Werror -d java/classes ${java_sources}
    DEPENDS ${java_sources}
    COMMENT "Compiling the Java side of the bridge test")
add_custom_target(qan-java-classes DEPENDS java/classes/org/qan/Script.class)

target_link_libraries(qan-java-tests PRIVATE jni-headers ${jdk}/lib/server/libjvm.so)
add_dependencies(qan-java-tests qan-java-classes)
