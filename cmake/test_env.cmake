# Every test runs with its own HOME, XDG folders and temporary folder under
# build/test-env/NAME, so no test reads or writes the user's own files, the
# machine's shared temporary folder or another test's files, in whatever
# order and however many at once ctest runs them. A fixture around every
# run lists what still appeared in the user's real folders or in /tmp
# (tests/support/nothing_left.sh).
set(GLIMMORE_TEST_ENV ${PROJECT_BINARY_DIR}/test-env)

include(${CMAKE_CURRENT_LIST_DIR}/test_env_of.cmake)

# A test added with add_test: its own folders, inside the fixture.
function(glimmore_hermetic name)
  glimmore_test_env_of(dir env ${GLIMMORE_TEST_ENV} "${name}")
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${env})
  set_property(TEST ${name} APPEND PROPERTY FIXTURES_REQUIRED hermetic)
  set_property(GLOBAL APPEND PROPERTY GLIMMORE_HERMETIC_DIRS ${dir})
endfunction()

# The tests gtest_discover_tests finds at ctest time, named in the variable
# `list` (its TEST_LIST): their folders are given when ctest reads them.
function(glimmore_hermetic_discovered list)
  set_property(GLOBAL APPEND PROPERTY GLIMMORE_HERMETIC_LISTS ${list})
endfunction()

add_test(NAME Hermetic.Start COMMAND ${CMAKE_COMMAND} -E touch ${GLIMMORE_TEST_ENV}/started)
set_tests_properties(Hermetic.Start PROPERTIES FIXTURES_SETUP hermetic)
add_test(NAME Hermetic.NothingLeftInTheUsersFoldersOrTmp
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/nothing_left.sh ${GLIMMORE_TEST_ENV}/started)
set_tests_properties(Hermetic.NothingLeftInTheUsersFoldersOrTmp PROPERTIES FIXTURES_CLEANUP hermetic)

# Once every test is added (the fuzz folder's too): the script ctest reads
# after the discovered tests, which makes every test's folders afresh.
function(glimmore_hermetic_write_script)
  get_property(GLIMMORE_HERMETIC_DIRS GLOBAL PROPERTY GLIMMORE_HERMETIC_DIRS)
  get_property(GLIMMORE_HERMETIC_LISTS GLOBAL PROPERTY GLIMMORE_HERMETIC_LISTS)
  set(script ${PROJECT_BINARY_DIR}/test-env.cmake)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/test_env_ctest.cmake.in ${script} @ONLY)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL glimmore_hermetic_write_script)
