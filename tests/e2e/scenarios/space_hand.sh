# Space held for the temporary hand, let go after the button. The keys and
# the pointer are the real X server's (xdotool without --window), so Space
# auto-repeats as a held key does; the editor's window is at 0, 0, so
# screen and window points are the same.
#
# A model is loaded (the load page's file list keeps the keyboard focus,
# hidden once the page changes), all selected with the move modifier. Over
# the front view Space is held, a press and 200 moves pan the view, the
# button is let go; Space still held (repeating), a second press 40 pixels
# lower and 60 moves pan it again (the pan's release ended the hand, and
# the next repeat started it again: a second stroke that drew a band
# instead cleared the selection at its release); the button is let go and
# Space about a second later. The hand must be gone then: a drag of the top
# view's x arrow moves the selection (it moved nothing, and its release
# cleared the selection, when Space's release never reached the editor).

prepare() { wavy_sheet 12 >sheet.obj; }

tap() { tap_by 3 "$@"; }

# The pointer over the status bar, where it lights nothing.
rest_pointer() {
  xdotool mousemove 60 770 || fail "xdotool mousemove to the status bar"
}

scenario() {
  tap 710                   # load page: sheet.obj is the only entry
  tap 300 40 12             # its row
  tap 801                   # "Load"
  click 711                 # object editor page
  move 102
  xdotool key ctrl+a m || fail "xdotool key ctrl+a m"
  rest_pointer
  picture 1-selected
  yellow_in 1-selected 102
  [ "$YELLOW" -gt 0 ] || fail "Ctrl+A selected nothing in the top view"

  locate 101
  local fx=$((X - 100)) fy=$Y
  xdotool mousemove "$fx" "$fy" keydown space || fail "xdotool keydown space"
  sleep 0.8                 # the server repeats it from here on
  xdotool mousedown 1 || fail "xdotool press in the front view"
  sleep 0.1
  glide "$fx" "$fy" 200 200
  xdotool mouseup 1 || fail "xdotool release in the front view"
  picture 2-panned-once
  expect_step "the front view panned with Space held" 1-selected 2-panned-once 101
  xdotool mousemove "$fx" $((fy + 40)) mousedown 1 || fail "xdotool second press in the front view"
  sleep 0.1
  glide "$fx" $((fy + 40)) 60 60
  xdotool mouseup 1 || fail "xdotool second release in the front view"
  sleep 1
  xdotool keyup space || fail "xdotool keyup space"
  rest_pointer
  picture 2-panned
  expect_step "the second stroke with Space still held panned the front view" 2-panned-once 2-panned 101
  yellow_in 2-panned 102
  [ "$YELLOW" -gt 0 ] || fail "the second stroke with Space held cleared the selection"

  x_handle_in 2-panned 102
  xdotool mousemove "$HX" "$HY" mousedown 1 || fail "xdotool press on the top view's x arrow"
  sleep 0.2
  glide "$HX" "$HY" 60 20
  xdotool mouseup 1 || fail "xdotool release"
  rest_pointer
  picture 3-dragged
  expect_step "the top view's x arrow dragged after the pan" 2-panned 3-dragged 102
  yellow_in 3-dragged 102
  [ "$YELLOW" -gt 0 ] || fail "the drag after the pan cleared the selection"
}
