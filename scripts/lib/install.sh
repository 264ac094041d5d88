# Shared by the scripts (sourced, not run): installing Debian 12's own
# packages when missing, and the number of build jobs.

# install_packages [--quiet] PACKAGE...: installs those of the packages that
# are not installed yet, with sudo when not root; when apt-get cannot find
# one, once more after apt-get update (a fresh machine has no package lists).
# --quiet: no output unless something fails.
install_packages() {
  local quiet=0
  if [ "${1:-}" = --quiet ]; then
    quiet=1
    shift
  fi
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  local sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  local apt=("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
  if ((quiet)); then
    local log status=0
    log="$(mktemp)"
    { "${apt[@]}" install -y "${missing[@]}" ||
      { "${apt[@]}" update && "${apt[@]}" install -y "${missing[@]}"; }; } >"$log" 2>&1 ||
      status=$?
    ((status == 0)) || cat "$log" >&2
    rm -f "$log"
    return $status
  fi
  echo "Installing: ${missing[*]}"
  "${apt[@]}" install -y "${missing[@]}" ||
    { "${apt[@]}" update && "${apt[@]}" install -y "${missing[@]}"; }
}

# The number of build jobs: GLIMMORE_BUILD_JOBS when set (a shared machine),
# else one a core.
build_jobs() {
  echo "${GLIMMORE_BUILD_JOBS:-$(nproc)}"
}
