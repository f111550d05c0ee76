# The window client: SDL2 + OpenGL 3.3 core (through libepoxy) + Dear ImGui.
# Dear ImGui's SDL2 and OpenGL3 backends ship as sources with the Debian
# package; we compile them here, loading GL through epoxy instead of the
# backend's own loader.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)

set(ZORVIC_IMGUI_BACKENDS_DIR /usr/share/doc/libimgui-dev/examples/backends)
add_library(zorvic_imgui_backends STATIC
  ${ZORVIC_IMGUI_BACKENDS_DIR}/imgui_impl_sdl.cpp
  ${ZORVIC_IMGUI_BACKENDS_DIR}/imgui_impl_opengl3.cpp)
target_include_directories(zorvic_imgui_backends SYSTEM PUBLIC /usr/include/imgui/backends)
target_compile_definitions(zorvic_imgui_backends PRIVATE IMGUI_IMPL_OPENGL_LOADER_CUSTOM)
# Not our code: build it as its authors do, without our warning flags.
target_compile_options(zorvic_imgui_backends PRIVATE -w -include epoxy/gl.h)
target_link_libraries(zorvic_imgui_backends PUBLIC PkgConfig::IMGUI PkgConfig::SDL2 PkgConfig::EPOXY)

file(GLOB_RECURSE ZORVIC_CLIENT_SOURCES CONFIGURE_DEPENDS src/client/*.cpp)
add_library(zorvic_client STATIC ${ZORVIC_CLIENT_SOURCES})
target_link_libraries(zorvic_client PUBLIC zorvic_app zorvic_imgui_backends)
target_compile_definitions(zorvic_client PUBLIC ZORVIC_CLIENT)

set(ZORVIC_CLIENT_TARGET zorvic_client)

# Client tests: pure parts run directly; the window runs in a child process
# under xvfb-run (see tests/client/).
file(GLOB_RECURSE ZORVIC_CLIENT_TEST_SOURCES CONFIGURE_DEPENDS tests/client/*.cpp)
list(FILTER ZORVIC_CLIENT_TEST_SOURCES EXCLUDE REGEX "/tests/client/viewer/")

pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
target_link_libraries(zorvic_client PUBLIC PkgConfig::STB)

add_executable(zorvic_scene_viewer tests/client/viewer/SceneViewer.cpp)
target_link_libraries(zorvic_scene_viewer PRIVATE zorvic_client CLI11::CLI11)

enable_testing()
include(GoogleTest)
add_executable(zorvic_client_tests ${ZORVIC_CLIENT_TEST_SOURCES})
target_include_directories(zorvic_client_tests PRIVATE tests)
target_link_libraries(zorvic_client_tests PRIVATE zorvic_client zorvic_test_home GTest::gtest GTest::gmock
  GTest::gtest_main)
# Prepared moments of the game in the window, for screenshots (see its source).
add_executable(zorvic_showcase tests/client/viewer/Showcase.cpp)
target_link_libraries(zorvic_showcase PRIVATE zorvic_client CLI11::CLI11)
target_compile_definitions(zorvic_showcase PRIVATE ZORVIC_DATA_DIR="${CMAKE_SOURCE_DIR}/data")

target_compile_definitions(zorvic_client_tests PRIVATE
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
