# The window client: SDL2 + OpenGL 3.3 core (through libepoxy) + Dear ImGui.
# Dear ImGui's SDL2 and OpenGL3 backends ship as sources with the Debian
# package; we compile them here, loading GL through epoxy instead of the
# backend's own loader.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# SDL's flags define _REENTRANT, which has no effect with glibc (g++ defines
# _GNU_SOURCE) but which the C library's headers read, so a precompiled header
# made without it is refused: dropped, the client shares the others' headers.
get_target_property(ZORVIC_SDL2_OPTIONS PkgConfig::SDL2 INTERFACE_COMPILE_OPTIONS)
if(ZORVIC_SDL2_OPTIONS)
  list(REMOVE_ITEM ZORVIC_SDL2_OPTIONS -D_REENTRANT)
  set_target_properties(PkgConfig::SDL2 PROPERTIES INTERFACE_COMPILE_OPTIONS "${ZORVIC_SDL2_OPTIONS}")
endif()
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

pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
target_link_libraries(zorvic_client PUBLIC PkgConfig::STB)

add_executable(zorvic_scene_viewer tests/client/viewer/SceneViewer.cpp)
target_link_libraries(zorvic_scene_viewer PRIVATE zorvic_client CLI11::CLI11)

# Prepared moments of the game in the window, for screenshots (see its source).
add_executable(zorvic_showcase tests/client/viewer/Showcase.cpp)
target_link_libraries(zorvic_showcase PRIVATE zorvic_client CLI11::CLI11)
target_compile_definitions(zorvic_showcase PRIVATE ZORVIC_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
