# The Windows programs (scripts/build-windows.sh): each with its resources
# (a manifest that makes the program's narrow strings UTF-8, so Hangul
# arguments and names arrive whole; the icon; version information), and the
# sample game and icon taken from the native build, which makes them with
# its own tools.
set(GLIMMORE_NATIVE_BUILD "" CACHE PATH "The native build (its sample game and icon)")
set(GLIMMORE_SAMPLE_DAT ${GLIMMORE_NATIVE_BUILD}/games/sample/glimmore.dat)
set(GLIMMORE_ICON ${GLIMMORE_NATIVE_BUILD}/icons/glimmore.ico)
foreach(f ${GLIMMORE_SAMPLE_DAT} ${GLIMMORE_ICON})
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "No ${f}: build the native program first (scripts/build.sh)")
  endif()
endforeach()
enable_language(RC)

set(GLIMMORE_VERSION_QUAD ${PROJECT_VERSION}.0)
string(REPLACE "." "," GLIMMORE_VERSION_COMMAS ${GLIMMORE_VERSION_QUAD})
function(glimmore_windows_resources target description)
  set(GLIMMORE_EXE_NAME ${target})
  set(GLIMMORE_EXE_DESCRIPTION ${description})
  set(dir ${PROJECT_BINARY_DIR}/resources/${target})
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/glimmore.manifest ${dir}/${target}.manifest @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/program.rc ${dir}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${dir}/${target}.rc)
  set_source_files_properties(${dir}/${target}.rc PROPERTIES
    OBJECT_DEPENDS "${dir}/${target}.manifest;${GLIMMORE_ICON}")
endfunction()
glimmore_windows_resources(glimmore "GLIMMORE")
glimmore_windows_resources(glimmore-tool "GLIMMORE author tools")
# The program opens no console of its own when started from the Start menu
# (the GUI subsystem); started from a console it writes to that one.
target_link_options(glimmore PRIVATE -mwindows)

# SDL2.dll beside the programs, so they and the tests run from the build folder.
get_target_property(sdl_dll SDL2::SDL2 IMPORTED_LOCATION_RELEASE)
if(NOT sdl_dll)
  get_target_property(sdl_dll SDL2::SDL2 IMPORTED_LOCATION)
endif()
add_custom_command(TARGET glimmore POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -E copy_if_different ${sdl_dll} ${PROJECT_BINARY_DIR}/
                   VERBATIM)

# The sample game where the program looks for it: games/sample/ beside it.
set(GLIMMORE_SAMPLE_DAT_BUILT ${PROJECT_BINARY_DIR}/games/sample/glimmore.dat)
add_custom_command(OUTPUT ${GLIMMORE_SAMPLE_DAT_BUILT}
                   COMMAND ${CMAKE_COMMAND} -E copy ${GLIMMORE_SAMPLE_DAT} ${GLIMMORE_SAMPLE_DAT_BUILT}
                   DEPENDS ${GLIMMORE_SAMPLE_DAT} VERBATIM)
add_custom_target(sample_game ALL DEPENDS ${GLIMMORE_SAMPLE_DAT_BUILT})
set(GLIMMORE_SAMPLE_DAT ${GLIMMORE_SAMPLE_DAT_BUILT})
