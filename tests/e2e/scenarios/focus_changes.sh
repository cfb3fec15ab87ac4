# A press or a drag while another program's window takes the focus. Every
# move and release is made on the real X server (xdotool without --window);
# the editor's window is at 0, 0, so screen and window points are the same.
#
#  1. "Create" pressed and held; another window, away from the pointer,
#     takes the focus; the pointer slides off the button and lets go over
#     that window, then comes back. Nothing is made: a release the editor
#     never got is no click.
#  2. The rotate tool: a press in the 3D view and ten moves; another window
#     takes the focus; ten more moves with the button still held turn the
#     view on; the release inside the window ends the orbit.

scenario() {
  # [SECTION] 1. A held "Create" let go over another program's window
  # Before and after, the pointer rests over the status bar, where it
  # lights nothing.
  xdotool mousemove 60 770 || fail "xdotool mousemove to the status bar"
  picture 0-start
  locate 567
  xdotool mousemove "$X" "$Y" mousedown 1 || fail "xdotool press on Create"
  settle
  other_window 1000 850
  xdotool windowfocus --sync "$OTHER" || fail "cannot focus the other window"
  sleep 0.5
  glide "$X" "$Y" 40 4
  xdotool mousemove 1060 870 || fail "xdotool mousemove onto the other window"
  sleep 0.2
  xdotool mouseup 1 || fail "xdotool mouseup over the other window"
  sleep 0.2
  close_other
  refocus
  xdotool mousemove 60 770 || fail "xdotool mousemove back"
  picture 1-create-let-go-elsewhere
  expect_same 0-start 1-create-let-go-elsewhere 102
  expect_same 0-start 1-create-let-go-elsewhere 104

  # [SECTION] 2. An orbit goes on when another window takes the focus
  click 814
  locate 104
  local gx=$X gy=$Y
  xdotool mousemove "$gx" "$gy" mousedown 1 || fail "xdotool press in the 3D view"
  sleep 0.2
  glide "$gx" "$gy" 50 10
  settle
  shot 2-orbit-ten-moves
  other_window 1000 850
  xdotool windowfocus --sync "$OTHER" || fail "cannot focus the other window"
  sleep 0.5
  glide $((gx + 50)) "$gy" 50 10
  settle
  shot 3-orbit-after-focus-went
  expect_step "the orbit turns with the moves made after the focus went" 2-orbit-ten-moves \
    3-orbit-after-focus-went 104
  xdotool mouseup 1 || fail "xdotool mouseup"
  settle
  shot 4-orbit-released
  glide $((gx + 100)) "$gy" -60 6
  picture 5-hover-after-orbit
  expect_same 4-orbit-released 5-hover-after-orbit 104
  close_other
  refocus
  click 813
}
