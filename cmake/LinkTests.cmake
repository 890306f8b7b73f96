# The link's socket tests as a program of their own, for ThreadSanitizer: only the sources that its threads run.

set(link ${PROJECT_SOURCE_DIR}/Classes/Link/Net)
set(core ${PROJECT_SOURCE_DIR}/engine/core)
set(transport ${PROJECT_SOURCE_DIR}/server/transport)

add_executable(qan-link-tests
    main.cpp support/LinkFixture.cpp Classes/Link/Net/XSocketThreadTest.cpp server/WriterTest.cpp
    ${link}/Gzip.cpp ${link}/ODSocket.cpp ${link}/PendingRequests.cpp ${link}/QNSegment.cpp ${link}/XInputStream.cpp
    ${link}/XOutputStream.cpp ${link}/XSocketRevThread.cpp ${link}/XSocketThread.cpp
    ${core}/Log.cpp ${core}/NotificationCenter.cpp ${core}/Ref.cpp ${core}/Scheduler.cpp ${core}/Singleton.cpp
    ${transport}/Compression.cpp ${transport}/Framing.cpp ${transport}/Gateway.cpp ${transport}/Writer.cpp)
# The command table and the messages' declarations; no message is compiled.
target_include_directories(qan-link-tests PRIVATE . ${link}/.. ${core}/.. ${transport}/..
    $<TARGET_PROPERTY:qan-protocol,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(qan-link-tests PRIVATE
    GTest::gmock Threads::Threads fmt::fmt spdlog::spdlog protobuf::libprotobuf-lite PkgConfig::zlib)
# Asio has a fence that the sanitizer does not model. The gateway's threads do not depend on it: they meet through
# Asio's queues, which hold a lock.
set_source_files_properties(${transport}/Gateway.cpp ${transport}/Writer.cpp PROPERTIES COMPILE_OPTIONS -Wno-tsan)
gtest_discover_tests(qan-link-tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 300 LABELS one)
qan_add_test_processes(qan-link-tests link 1)
