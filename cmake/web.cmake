# The web build: the same program over the page's host (src/platform/web_*),
# linked twice: glimmore.js for the page (working folder in IndexedDB, the
# sample game built in) and glimmore-node.js for headless runs under node
# on the machine's own files. The sample game comes from the native build
# (-DGLIMMORE_SAMPLE_DAT=...).
set(GLIMMORE_SAMPLE_DAT "" CACHE FILEPATH "The sample game built by the native build")

get_target_property(platform_srcs glim_platform SOURCES)
list(FILTER platform_srcs EXCLUDE REGEX
     "/(sdl_[a-z_]*|x11_wait|screenshot_png|file_sync_posix|sample_game_file)\\.cpp$")
set_target_properties(glim_platform PROPERTIES SOURCES "${platform_srcs}")
set_target_properties(glim_tool PROPERTIES EXCLUDE_FROM_ALL ON)
target_compile_definitions(glim_shell PRIVATE GLIMMORE_VERSION="${PROJECT_VERSION}")

# The program throws to unwind a quit; the waits suspend it (ASYNCIFY).
add_compile_options(-fexceptions)
set(web_link -fexceptions -sASYNCIFY -sASYNCIFY_IMPORTS=glim_wait_ms -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1
             -sEXIT_RUNTIME=1)
foreach(lib common platform gfx console input widgets data pictures play editor shell)
  target_compile_options(glim_${lib} PRIVATE -fexceptions)
endforeach()

add_executable(glimmore src/main.cpp)
target_link_libraries(glimmore PRIVATE glim_shell)
target_link_options(glimmore PRIVATE ${web_link} -sENVIRONMENT=web -lidbfs.js -sINVOKE_RUN=0
                    -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,callMain
                    "--embed-file=${GLIMMORE_SAMPLE_DAT}@/sample/glimmore.dat")

add_executable(glimmore-node src/main.cpp)
target_link_libraries(glimmore-node PRIVATE glim_shell)
target_link_options(glimmore-node PRIVATE ${web_link} -sENVIRONMENT=node -sNODERAWFS=1
                    "--pre-js=${PROJECT_SOURCE_DIR}/web/node_env.js")
