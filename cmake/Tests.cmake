# The test programs. They come before the libraries in the build so that
# their batches, the longest steps, start first (ninja starts the steps that
# are ready in the order of the build file, the order targets are defined),
# and the libraries' shorter ones fill in.
enable_testing()
include(GoogleTest)

# Every test binary links this: each test process runs with XDG folders of its
# own, never the player's (an object library, so the linker keeps it). It also
# builds the tests' precompiled header: it depends on nothing, so the tests'
# files start compiling at once instead of after a test program is linked.
add_library(zorvic_test_home OBJECT tests/support/HermeticHome.cpp)
target_link_libraries(zorvic_test_home PRIVATE GTest::gtest GTest::gmock nlohmann_json::nlohmann_json glm::glm)

# One test binary per layer: the platform's tests link the platform library
# alone, the features' tests the game library, the program's tests (tests/app
# and the tree-wide ones in tests/) the app; ctest runs them all.
set(ZORVIC_TEST_LIBRARIES zorvic_test_home GTest::gtest GTest::gmock GTest::gtest_main PkgConfig::HTTPLIB
  PkgConfig::OPENSSL)

file(GLOB_RECURSE ZORVIC_PLATFORM_TEST_SOURCES CONFIGURE_DEPENDS tests/platform/*.cpp)
add_executable(zorvic_platform_tests ${ZORVIC_PLATFORM_TEST_SOURCES})
target_include_directories(zorvic_platform_tests PRIVATE tests)
target_link_libraries(zorvic_platform_tests PRIVATE zorvic_platform ${ZORVIC_TEST_LIBRARIES})
gtest_discover_tests(zorvic_platform_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)

file(GLOB_RECURSE ZORVIC_GAME_TEST_SOURCES CONFIGURE_DEPENDS tests/*/*.cpp)
list(FILTER ZORVIC_GAME_TEST_SOURCES EXCLUDE REGEX "/tests/(platform|app|client|support)/")
add_executable(zorvic_game_tests ${ZORVIC_GAME_TEST_SOURCES})
target_include_directories(zorvic_game_tests PRIVATE tests)
target_link_libraries(zorvic_game_tests PRIVATE zorvic_game ${ZORVIC_TEST_LIBRARIES})
target_compile_definitions(zorvic_game_tests PRIVATE ZORVIC_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
gtest_discover_tests(zorvic_game_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)

file(GLOB ZORVIC_APP_TEST_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
file(GLOB_RECURSE ZORVIC_APP_FOLDER_TEST_SOURCES CONFIGURE_DEPENDS tests/app/*.cpp)
# The files compile as an object library: the program they run is needed by
# the link only, so they need not wait for it.
add_library(zorvic_app_test_objects OBJECT ${ZORVIC_APP_TEST_SOURCES} ${ZORVIC_APP_FOLDER_TEST_SOURCES})
target_include_directories(zorvic_app_test_objects PRIVATE tests)
target_link_libraries(zorvic_app_test_objects PUBLIC zorvic_app ${ZORVIC_TEST_LIBRARIES})
target_compile_definitions(zorvic_app_test_objects PRIVATE ZORVIC_BINARY="$<TARGET_FILE:zorvic>"
  ZORVIC_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ZORVIC_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
  ZORVIC_BUILD_DIR="${CMAKE_BINARY_DIR}" ZORVIC_CMAKE="${CMAKE_COMMAND}")
add_executable(zorvic_app_tests $<TARGET_OBJECTS:zorvic_app_test_objects>)
target_link_libraries(zorvic_app_tests PRIVATE zorvic_app ${ZORVIC_TEST_LIBRARIES})
add_dependencies(zorvic_app_tests zorvic zorvic_icons)
# These run the whole program for minutes of game time (the hero fighting
# through the zones): under the sanitizers that takes several times longer.
if(ZORVIC_SANITIZE)
  set(ZORVIC_APP_TEST_TIMEOUT 300)
else()
  set(ZORVIC_APP_TEST_TIMEOUT 120)
endif()
gtest_discover_tests(zorvic_app_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${ZORVIC_APP_TEST_TIMEOUT})

# Client tests: pure parts run directly; the window runs in a child process
# under xvfb-run (see tests/client/).
file(GLOB_RECURSE ZORVIC_CLIENT_TEST_SOURCES CONFIGURE_DEPENDS tests/client/*.cpp)
list(FILTER ZORVIC_CLIENT_TEST_SOURCES EXCLUDE REGEX "/tests/client/viewer/")
# An object library for the files, so they need not wait for the programs
# the tests start (only the link does).
add_library(zorvic_client_test_objects OBJECT ${ZORVIC_CLIENT_TEST_SOURCES})
target_include_directories(zorvic_client_test_objects PRIVATE tests)
target_link_libraries(zorvic_client_test_objects PUBLIC zorvic_client zorvic_test_home GTest::gtest GTest::gmock
  GTest::gtest_main)
add_executable(zorvic_client_tests $<TARGET_OBJECTS:zorvic_client_test_objects>)
target_link_libraries(zorvic_client_tests PRIVATE zorvic_client zorvic_test_home GTest::gtest GTest::gmock
  GTest::gtest_main)
target_compile_definitions(zorvic_client_test_objects PRIVATE
  ZORVIC_SCENE_VIEWER="$<TARGET_FILE:zorvic_scene_viewer>" ZORVIC_BINARY="$<TARGET_FILE:zorvic>"
  ZORVIC_SHOWCASE="$<TARGET_FILE:zorvic_showcase>"
  ZORVIC_CLIENT_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/client/data" ZORVIC_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
add_dependencies(zorvic_client_tests zorvic_scene_viewer zorvic zorvic_showcase)
# Window runs draw every frame in software; under the sanitizers on a busy machine
# a 45 s timed run can take minutes.
if(ZORVIC_SANITIZE)
  set(ZORVIC_CLIENT_TEST_TIMEOUT 600)
else()
  set(ZORVIC_CLIENT_TEST_TIMEOUT 180)
endif()
gtest_discover_tests(zorvic_client_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${ZORVIC_CLIENT_TEST_TIMEOUT})

zorvic_test_code(zorvic_test_home zorvic_platform_tests zorvic_game_tests zorvic_app_test_objects
  zorvic_client_test_objects)
zorvic_precompile(zorvic_test_home TESTS zorvic_platform_tests zorvic_game_tests zorvic_app_test_objects
  zorvic_client_test_objects)
if(ZORVIC_UNITY)
  foreach(target zorvic_platform_tests zorvic_game_tests zorvic_app_test_objects zorvic_client_test_objects)
    zorvic_unity_batches(${target} ${ZORVIC_TEST_UNITY_BATCH})
  endforeach()
endif()
