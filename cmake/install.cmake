# Installing GLIMMORE as a desktop program, and its Debian package.
#   cmake --install build [--prefix DIR]
#   cd build && cpack -G DEB
# The programs and their manual pages: one line each, as NAME:SECTION (the
# page is written by gen_manpages from the program's own option table).
set(GLIMMORE_MAN_PAGES glimmore:6 glimmore-tool:1)
set(GLIMMORE_APP_ID org.glimmore.glimmore)

include(GNUInstallDirs)

add_executable(gen_manpages ${PROJECT_SOURCE_DIR}/tools/gen_manpages.cpp)
target_link_libraries(gen_manpages PRIVATE glim_tool glim_platform)
add_executable(gen_icons ${PROJECT_SOURCE_DIR}/tools/gen_icons.cpp)
target_link_libraries(gen_icons PRIVATE glim_platform PNG::PNG)

set(man_outputs)
foreach(page ${GLIMMORE_MAN_PAGES})
  string(REPLACE ":" ";" parts ${page})
  list(GET parts 0 name)
  list(GET parts 1 section)
  set(out ${PROJECT_BINARY_DIR}/man/${name}.${section})
  add_custom_command(OUTPUT ${out}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
                     COMMAND gen_manpages ${name} ${PROJECT_VERSION} ${out}
                     DEPENDS gen_manpages VERBATIM)
  list(APPEND man_outputs ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()

set(icon_sizes 16 32 48 64 128 256)
set(icon_outputs)
foreach(n ${icon_sizes})
  list(APPEND icon_outputs ${PROJECT_BINARY_DIR}/icons/${n}x${n}.png)
endforeach()
list(APPEND icon_outputs ${PROJECT_BINARY_DIR}/icons/glimmore.ico) # the Windows programs' icon
add_custom_command(OUTPUT ${icon_outputs}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons
                   COMMAND gen_icons ${PROJECT_BINARY_DIR}/icons
                   DEPENDS gen_icons VERBATIM)
add_custom_target(desktop_files ALL DEPENDS ${man_outputs} ${icon_outputs})
foreach(n ${icon_sizes})
  install(FILES ${PROJECT_BINARY_DIR}/icons/${n}x${n}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${n}x${n}/apps
          RENAME ${GLIMMORE_APP_ID}.png)
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/data/${GLIMMORE_APP_ID}.metainfo.xml
               ${PROJECT_BINARY_DIR}/${GLIMMORE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${GLIMMORE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/${GLIMMORE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/COPYING
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# docs/dev/ is for the program's makers (the font's history), not installed.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs
        PATTERN dev EXCLUDE)
# The sample game installs itself (games/CMakeLists.txt) under share/glimmore/.

set(CPACK_PACKAGE_NAME glimmore)
set(CPACK_PACKAGE_VENDOR "The GLIMMORE authors")
set(CPACK_PACKAGE_CONTACT "The GLIMMORE authors <glimmore@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "make and play small Korean text role-playing games")
set(CPACK_PACKAGE_DESCRIPTION
    "GLIMMORE is a program in which one person makes a small Korean text role-playing game and "
    "plays it, on a 640 x 480 screen of 16 colours. glimmore-tool turns a game into JSON and back.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # the libraries' packages, from the binaries
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
include(CPack)
