# The click that gives the editor the focus acts like any click, under a
# window manager (openbox) that passes such clicks on to the window.
# Another program's window has the focus; one click on "Create" (through
# the real pointer) makes one object, as one click on it does when the
# editor has the focus already: the top view and the object list after
# the first are those after the second, made in an editor started afresh.
WINDOW_MANAGER=openbox

# The pointer on "Create" and a click there; then its redraw.
click_create() {
  locate 567
  xdotool mousemove --window "$WID" "$X" "$Y" click 1 || fail "xdotool click on Create"
  sleep 0.5  # SDL takes a focus change 200 ms after the server tells it
  settle
}

# The list page's object list, the pointer resting over the status bar.
object_list() {
  click 712
  relayout 712
  xdotool mousemove --window "$WID" 60 770 || fail "xdotool mousemove to the status bar"
  picture "$1"
}

focused_window() {
  FOCUSED="$(xdotool getwindowfocus 2>/dev/null)"
}

scenario() {
  locate 567
  xdotool mousemove --window "$WID" "$X" "$Y" || fail "xdotool mousemove to Create"
  picture 0-start
  other_window 1000 900
  xdotool windowactivate --sync "$OTHER" || fail "cannot give the other window the focus"
  sleep 0.5
  focused_window
  [ "$FOCUSED" != "$WID" ] || fail "the editor kept the focus"
  click_create
  focused_window
  [ "$FOCUSED" = "$WID" ] || fail "the click gave the editor no focus (window $FOCUSED has it)"
  shot 1-focusing-click
  expect_step "one click on Create while another window had the focus" 0-start 1-focusing-click 102
  close_other
  object_list 1-list

  start_again
  relayout 711              # the table of the object editor page again
  click_create
  shot 2-click-with-focus
  expect_step "one click on Create with the focus" 0-start 2-click-with-focus 102
  expect_same 1-focusing-click 2-click-with-focus 102
  object_list 2-list
  expect_same 1-list 2-list 415
}
