#!/usr/bin/env bash
# The end-to-end runner fails a scenario that bash cannot read or that
# defines no scenario(): either would otherwise run no step and pass. Its
# wait for an editor at rest passes on a still window whose editor says it
# is at rest, and fails, naming the step, on one whose picture cannot be
# read (an empty checksum each time looks still too), on an editor that
# never says so, and on one that does not end when asked to quit; a step
# that changes nothing fails, naming the step.
#
#   runner_test.sh <run_scenario.sh> <qv_window_sum>
set -uo pipefail
runner="$1"
window_sum="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

printf 'scenario() {\n  shot 0-start\n' >"$dir/unclosed.sh"
printf 'senario() {\n  shot 0-start\n}\n' >"$dir/misnamed.sh"
printf 'scenario() {\n  settle\n}\n' >"$dir/still.sh"
printf 'scenario() {\n  WID=0x3fffff0\n  settle\n}\n' >"$dir/unreadable.sh"
printf 'scenario() {\n  shot a\n  settle\n  shot b\n  expect_step "the step" a b\n}\n' >"$dir/unchanged.sh"
printf 'scenario() {\n  settle\n  kill -STOP "$editor_pid"\n  quit_editor\n}\n' >"$dir/stuck.sh"

# In place of the editor: a window that never changes, found as the editor's
# by the process id it carries; it ends when asked, with status 0. It says
# it is at rest whenever asked, as the test build's editor does (drawn once,
# no key taken), unless SILENT is set.
mkdir "$dir/bin"
cat >"$dir/bin/editor" <<'EDITOR'
#!/usr/bin/env bash
title="qv-runner-test-$$"
xmessage -title "$title" -geometry 200x60+0+0 -buttons "" "standing still" &
shown=$!
trap 'kill $shown $spy 2>/dev/null; exit 0' TERM
for _ in $(seq 1 100); do
  window="$(xdotool search --name "^$title\$" 2>/dev/null | head -n 1)"
  [ -n "$window" ] && break
  sleep 0.1
done
xprop -id "$window" -f _NET_WM_PID 32c -set _NET_WM_PID $$
echo "new height=60"
spy=""
if [ -z "${SILENT:-}" ]; then
  # (xprop watches no property whose name the server does not know yet.)
  xprop -id "$window" -f _QV_PING 32c -set _QV_PING 0
  xprop -spy -id "$window" _QV_PING | while read -r _ _ serial; do
    [[ "$serial" =~ ^[0-9]+$ ]] && xprop -id "$window" -f _QV_IDLE 32c -set _QV_IDLE "$serial,1,0"
  done &
  spy=$!
fi
wait $shown
EDITOR
printf '#!/bin/sh\necho "control 0 1 0 0 1 0 0 10 10 none"\n' >"$dir/bin/qv_control_rects"
chmod +x "$dir/bin/editor" "$dir/bin/qv_control_rects"
ln -s "$(realpath "$window_sum")" "$dir/bin/qv_window_sum"
# A wait on an editor that uses no CPU time ends as a hang after 2 s here.
export QV_E2E_HUNG_SECONDS=2

failures=0
# name:status:what the output must hold ("silent" runs the still scenario
# with an editor that never says it is at rest)
for case in unclosed:1:"could not read" misnamed:1:"defines no scenario()" still:0:"still: passed" \
  unreadable:1:"picture cannot be read at unreadable.sh line 3: settle" \
  silent:1:"not said it is at rest: it hangs" \
  unchanged:1:"the step (shots a and b are the same)" \
  stuck:1:"did not end when asked to quit: the editor has used no CPU time"; do
  name="${case%%:*}" rest="${case#*:}"
  want_status="${rest%%:*}" want="${rest#*:}"
  scenario="$name" silent=""
  [ "$name" = silent ] && scenario=still silent=1
  out="$(SILENT="$silent" "$runner" "$dir/$scenario.sh" "$dir/bin/editor" "$dir/bin/qv_control_rects" \
    "$dir/shots-$name" "$dir" 2>&1)"
  status=$?
  if [ "$status" -ne "$want_status" ] || ! grep -qF "$want" <<<"$out"; then
    echo "$name: expected status $want_status and \"$want\", got status $status:"
    echo "$out" | tail -n 5
    failures=$((failures + 1))
  else
    echo "$name: as it should ($(grep -F "$want" <<<"$out" | head -n 1))"
  fi
done
exit "$failures"
