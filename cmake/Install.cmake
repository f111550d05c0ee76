# Installing: zorvic to bin/, its data to share/zorvic/ (found from the
# program's own place, see platform::Paths::GameData), a desktop entry and the
# icon in the usual sizes, painted in code at build time. `scripts/package`
# makes a Debian package of the same layout with CPack.
include(GNUInstallDirs)

set(ZORVIC_ICON_SIZES 48 64 128 256)
add_executable(zorvic_icon tools/AppIconTool.cpp)
target_link_libraries(zorvic_icon PRIVATE zorvic_client)
set(ZORVIC_ICON_DIR "${CMAKE_BINARY_DIR}/icons")
set(ZORVIC_ICON_FILES)
foreach(size ${ZORVIC_ICON_SIZES})
  list(APPEND ZORVIC_ICON_FILES "${ZORVIC_ICON_DIR}/zorvic-${size}.png")
endforeach()
add_custom_command(OUTPUT ${ZORVIC_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${ZORVIC_ICON_DIR}"
  COMMAND zorvic_icon "${ZORVIC_ICON_DIR}" ${ZORVIC_ICON_SIZES}
  DEPENDS zorvic_icon
  COMMENT "Painting the game's icon")
add_custom_target(zorvic_icons ALL DEPENDS ${ZORVIC_ICON_FILES})
# `scripts/play` builds the game alone; an install after it needs the icons too.
add_dependencies(zorvic zorvic_icons)

install(TARGETS zorvic RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zorvic)
install(FILES cmake/install/zorvic.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${ZORVIC_ICON_SIZES})
  install(FILES "${ZORVIC_ICON_DIR}/zorvic-${size}.png"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zorvic.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvic)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Zorvic: a 3D action role-playing game with idle-game economics")
set(CPACK_PACKAGE_CONTACT "Zorvic developers <zorvic@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time by path or by the GL loader, so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1-mesa-dri")
include(CPack)
