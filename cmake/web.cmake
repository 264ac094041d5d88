# The web build: the same program over the page's host (src/platform/host/web/
# and src/platform/files/web/, chosen in CMakeLists.txt),
# linked twice: glimmore.js for the page (working folder in IndexedDB, the
# sample game built in) and glimmore-node.js for headless runs under node
# on the machine's own files. The sample game comes from the native build
# (-DGLIMMORE_SAMPLE_DAT=...).
set(GLIMMORE_SAMPLE_DAT "" CACHE FILEPATH "The sample game built by the native build")

set_target_properties(glim_tool PROPERTIES EXCLUDE_FROM_ALL ON)
target_compile_definitions(glim_shell PRIVATE GLIMMORE_VERSION="${PROJECT_VERSION}")

# The program throws to unwind a quit; the waits suspend it (ASYNCIFY).
# ASYNCIFY rewrites every function that may be on the stack when a wait
# suspends the program; taken strictly, that is nearly all of the C and C++
# libraries too, since they call through function pointers and the
# exception wrappers. web/asyncify_remove.txt names the library functions
# that are never on the stack at a wait, as they never call back into the
# program's waits (the program passes them no callable that waits: no
# std::function, no algorithm over a waiting callable; the destructors they
# run never wait). The program's own functions are all analysed. This
# takes about 38 KB (gzip) off the page's wasm.
set(asyncify_remove "${PROJECT_SOURCE_DIR}/web/asyncify_remove.txt")
add_compile_options(-fexceptions)
set(web_link -fexceptions -sASYNCIFY -sASYNCIFY_IMPORTS=glim_wait_ms -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1
             -sEXIT_RUNTIME=1 "-sASYNCIFY_REMOVE=@${asyncify_remove}")
foreach(lib IN LISTS glimmore_layer_targets glimmore_backend_targets)
  if(NOT lib STREQUAL glim_tool)
    target_compile_options(${lib} PRIVATE -fexceptions)
  endif()
endforeach()

add_executable(glimmore src/main.cpp)
target_link_libraries(glimmore PRIVATE glim_shell)
target_link_options(glimmore PRIVATE ${web_link} -sENVIRONMENT=web -lidbfs.js -sINVOKE_RUN=0
                    -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,callMain -sEXPORTED_FUNCTIONS=_main,_glim_fresh_game
                    "--embed-file=${GLIMMORE_SAMPLE_DAT}@/sample/glimmore.dat")

# The page again with the runtime's checks, which trap when a wait would
# suspend the program inside a function left out of ASYNCIFY: the page test
# runs on it too (scripts/test-web.sh), so a wrong web/asyncify_remove.txt
# fails there.
add_executable(glimmore-checked src/main.cpp)
target_link_libraries(glimmore-checked PRIVATE glim_shell)
get_target_property(page_link glimmore LINK_OPTIONS)
target_link_options(glimmore-checked PRIVATE ${page_link} -sASSERTIONS=1)

add_executable(glimmore-node src/main.cpp)
target_link_libraries(glimmore-node PRIVATE glim_shell)
target_link_options(glimmore-node PRIVATE ${web_link} -sENVIRONMENT=node -sNODERAWFS=1
                    "--pre-js=${PROJECT_SOURCE_DIR}/web/node_env.js")
set_target_properties(glimmore glimmore-checked glimmore-node PROPERTIES LINK_DEPENDS "${asyncify_remove}")
