# A quit ends the editor within moments however many presses in the 3D
# view wait before it. A wavy sheet (as in big_model_drags) is loaded and
# all of it selected; the editor is stopped (as by a long redraw) while 200
# clicks of the real pointer, 20 ms apart, go to the 3D view; then SIGTERM
# (under a window manager: Alt+F4, the window's close), and the editor
# goes on. It must end within what a few redraws of the
# window cost it: each queued press rendered a pick of the whole sheet,
# face by face, before the quit was acted on, and the editor ended minutes
# later.

prepare() { big_sheet; }

scenario() {
  load_only_file            # sheet.obj
  # What a redraw of the window costs the editor: the object editor's tab,
  # the sheet in the four views.
  cpu_ticks
  local before=$CPU
  click 711
  cpu_ticks
  local redraw=$((CPU - before))
  echo "the object editor's tab: $redraw ticks"
  [ "$redraw" -gt 0 ] || fail "the object editor's tab drew nothing"
  shot 0-sheet
  xdotool key ctrl+a || fail "xdotool key ctrl+a"
  picture 1-selected
  expect_step "Ctrl+A: the sheet selected in the 3D view" 0-sheet 1-selected 104

  # The real pointer (no --window) over the 3D view, on the screen.
  window_place
  local ox oy
  read -r ox oy <<<"$PLACE"
  locate 104
  local x=$((ox + X)) y=$((oy + Y)) i clicks=()
  for i in $(seq 1 200); do
    clicks+=(mousemove $((x + i % 7 * 3)) $((y + i % 5 * 3)) click 1 sleep 0.02)
  done
  hold_editor
  xdotool "${clicks[@]}" || fail "xdotool clicks in the 3D view"
  sleep 0.3
  local quit="SIGTERM"
  if [ -n "$WINDOW_MANAGER" ]; then
    quit="the window's close"
    xdotool key alt+F4 || fail "xdotool key alt+F4"
  else
    kill -TERM "$editor_pid" || fail "cannot send SIGTERM"
  fi
  sleep 0.3
  let_editor_go
  local start=$SECONDS
  # Four redraws' worth of the editor's own time, and a second for its
  # shutdown (the settings file, the sanitizer's leak check).
  ends_within $(((4 * redraw + 99) / 100 + 1))
  echo "the editor ended $((SECONDS - start)) s after $quit"
}
