# A test's own folders (build/test-env/NAME) and its environment pointing
# there, as ENVIRONMENT_MODIFICATION entries; read by CMake and by ctest.
function(glimmore_test_env_of out_dir out_env root name)
  string(REGEX REPLACE "[^A-Za-z0-9_.-]" "_" leaf "${name}")
  set(dir "${root}/${leaf}")
  set(${out_dir} "${dir}" PARENT_SCOPE)
  set(${out_env}
      "HOME=set:${dir}/home"
      "XDG_DATA_HOME=set:${dir}/home/.local/share"
      "XDG_STATE_HOME=set:${dir}/home/.local/state"
      "XDG_CONFIG_HOME=set:${dir}/home/.config"
      "XDG_CACHE_HOME=set:${dir}/home/.cache"
      "TMPDIR=set:${dir}/tmp"
      PARENT_SCOPE)
endfunction()
