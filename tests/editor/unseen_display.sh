#!/usr/bin/env bash
# The editor given a display it cannot reach: SDL then falls back, with no
# more than a line about XDG_RUNTIME_DIR, to a driver that draws into memory
# ("offscreen"), and the editor would run with no window anyone can see. It
# must name the driver it got and stop with an error instead.
# Usage: unseen_display.sh <editor executable>
# Exit 77 (skipped) when SDL found another display to show the window on.
set -uo pipefail
editor="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" HOME="$work"
# A display no server answers on, and no other to fall back to.
export DISPLAY="unix:65000"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
cd "$(dirname "$editor")/.."
"$editor" >"$work/out" 2>&1 &
pid=$!
# It must stop by itself soon after start-up has laid the controls out.
grace=100
for _ in $(seq 1 600); do
  kill -0 "$pid" 2>/dev/null || break
  if grep -q "^new height=" "$work/out"; then
    grace=$((grace - 1))
    [ "$grace" -le 0 ] && break
  fi
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  kill -TERM "$pid" 2>/dev/null
  wait "$pid"
  driver="$(sed -n 's/^Video driver: //p' "$work/out")"
  case "$driver" in
    offscreen|dummy|"")
      cat "$work/out"
      echo "the editor ran with no window it could show (driver: ${driver:-none named})"
      exit 1 ;;
    *)
      echo "SDL showed the window through the $driver driver: nothing to check here"
      exit 77 ;;
  esac
fi
wait "$pid"
status=$?
driver="$(sed -n 's/^Video driver: //p' "$work/out")"
if [ "$status" -eq 0 ] || [ -z "$driver" ] ||
   ! grep -qx "Error: the video driver $driver shows no window (the display could not be reached)" "$work/out"; then
  cat "$work/out"
  echo "editor ended with status $status"
  exit 1
fi
echo "the editor named the video driver $driver and stopped"
