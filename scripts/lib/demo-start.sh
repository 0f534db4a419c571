# Sourced by the scripts that start the suite's programs on the demo (run-planner,
# run-simulator, bench). $root is the source tree.
demo="$root/build/demo"

# Drive C is build/demo/drive_c (the demo base directory is its Quillet folder, written
# by scripts/make-demo) and the settings live in build/demo/settings.
use_demo_folders() {
  mkdir -p "$demo/drive_c" "$demo/settings"
  export QUILLET_DRIVE_C="$demo/drive_c"
  export QUILLET_SETTINGS_DIR="$demo/settings"
}

# A start that prints only the suite's own words: a private runtime folder in build/demo
# when the desktop names none, and without a display the offscreen platform.
use_quiet_start() {
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -p "$demo/runtime"
    chmod 700 "$demo/runtime"
    export XDG_RUNTIME_DIR="$demo/runtime"
  fi
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    export QT_QPA_PLATFORM=offscreen
  fi
}
