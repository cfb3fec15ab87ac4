# A quit ends the editor at once, whatever input waits before it. A wavy
# sheet (as in big_model_drags) is loaded, so that each redraw of the
# window takes a good while. The editor is stopped (as by a long redraw)
# while forty clicks on the page tabs and the view buttons, and wheel
# steps over the views, are sent to it; then SIGTERM (under a window
# manager: Alt+F4, the window's close), and the editor goes on. It must
# end within what a few redraws cost it: each of those clicks asks for a
# redraw, and when the editor drew every one before it learned of the
# quit, it ended minutes later.

prepare() { big_sheet; }

scenario() {
  shot 0-start
  load_only_file            # sheet.obj
  click 711                 # the object editor: the sheet in the views
  picture 1-sheet-loaded
  expect_step "the loaded sheet in the front view" 0-start 1-sheet-loaded 101

  # What one redraw of the window costs the editor.
  cpu_ticks
  local before=$CPU
  click 712
  cpu_ticks
  local redraw=$((CPU - before))
  echo "one page tab (a redraw or two): $redraw ticks"
  [ "$redraw" -gt 0 ] || fail "the list page's tab drew nothing"

  hold_editor
  local i
  for i in $(seq 1 10); do
    press 711
    press 580
    press 712
    xdotool click --repeat 3 4 || fail "xdotool wheel"
    press 581
  done
  sleep 0.5
  local quit="SIGTERM"
  if [ -n "$WINDOW_MANAGER" ]; then
    quit="the window's close"
    xdotool key alt+F4 || fail "xdotool key alt+F4"
  else
    kill -TERM "$editor_pid" || fail "cannot send SIGTERM"
  fi
  sleep 0.5
  let_editor_go
  # Four redraws' worth of the editor's own time, and a second for its
  # shutdown (the settings file, the sanitizer's leak check).
  local start=$SECONDS
  ends_within $(((4 * redraw + 99) / 100 + 1))
  echo "the editor ended $((SECONDS - start)) s after $quit"
}
