#!/usr/bin/env bash
# The editor as a user runs it: start it, let it reach its event loop, quit
# it the way the desktop does at log-out (SDL turns SIGTERM into the quit
# event, so the normal shutdown runs), and expect exit status 0. In the
# sanitizer build that status also says that no leak was found.
# Usage: clean_exit.sh <editor executable>
set -uo pipefail
editor="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Settings go to a folder of this run's own; the working folder is the build
# tree, whose resources/ the pointer images are read from.
export XDG_CONFIG_HOME="$work/config" HOME="$work"
cd "$(dirname "$editor")/.."
"$editor" >"$work/out" 2>&1 &
pid=$!
# The first layout line comes after the window (and SDL's signal handling)
# is set up.
for _ in $(seq 1 600); do
  grep -q "^new height=" "$work/out" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -TERM "$pid" 2>/dev/null
wait "$pid"
status=$?
# The window went to a display: the driver SDL chose is named, and it shows windows.
driver="$(sed -n 's/^Video driver: //p' "$work/out")"
if [ "$status" -ne 0 ] || ! grep -q "^\.\.exit$" "$work/out" || [ -z "$driver" ]; then
  cat "$work/out"
  echo "editor ended with status $status"
  exit 1
fi
echo "editor quit cleanly (video driver $driver)"
