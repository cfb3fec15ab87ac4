# The pointer over a gizmo handle that keys brought there, from the real X
# server's keyboard and pointer (xdotool without --window), with no window
# manager. The handle under the pointer is lit and the pointer takes the
# handle's shape whether the keys and the move come one at a time or queued
# behind a busy editor, after a single jump of the pointer onto the handle;
# a single jump off it unlights it and gives the plain shape back.
#
#  1. The start scene's current object all selected with the move modifier,
#     and the front view zoomed out six steps (Ctrl+minus): where its x
#     arrow then stands. The two shapes to expect, taken with the pointer
#     moved as a hand moves it (onto a point, then 3 pixels on): the plain
#     one over the front view away from the gizmo, the handle's on the
#     arrow. Ctrl+0 (the zoom as at the start, the gizmo drawn there), then
#     Escape: the gizmo goes.
#  2. The editor held (as one busy with a redraw), and meanwhile the six
#     Ctrl+minus, Ctrl+A and one jump of the pointer onto where the x arrow
#     then stands. Let go: the arrow is lit and the pointer has the handle's
#     shape. Held again, one jump off the arrow into the empty view: let go,
#     the arrow is unlit and the pointer plain.
#  3. Ctrl+0, Escape and a click away from the gizmo (its release lets go of
#     the handles the hover found), then the same keys and jumps one at a
#     time, each awaited: the same pictures and the same pointer shapes.

# The pointer over the status bar, where it lights nothing.
rest_pointer() { pointer_to 60 770; }

# The active view six zoom steps out.
zoom_out() {
  xdotool key ctrl+minus ctrl+minus ctrl+minus ctrl+minus ctrl+minus ctrl+minus || fail "xdotool key ctrl+minus"
}

scenario() {
  window_place
  read -r OX OY <<<"$PLACE"
  click 101 20 20  # the front view is the active view
  local x y w h
  read -r x y w h <<<"$(rect 101)"

  # [SECTION] 1. Where the arrow stands after the zoom, and the two shapes
  xdotool key ctrl+a m || fail "xdotool key ctrl+a m"
  zoom_out
  rest_pointer
  picture 1-zoomed
  x_handle_in 1-zoomed 101
  local hx=$HX hy=$HY ex=$((x + 20)) ey=$((y + h - 20))
  shape_by_hand "$hx" "$hy"
  local handle=$SHAPE
  shape_by_hand "$ex" "$ey"
  local plain=$SHAPE
  [ "$handle" != "$plain" ] || fail "the x arrow's shape is the plain one ($plain)"
  rest_pointer
  key_drawn ctrl+0
  picture 1-unzoomed
  expect_step "Ctrl+0 gave the view its zoom back" 1-zoomed 1-unzoomed 101
  key_drawn Escape
  picture 1-unselected
  expect_step "Escape took the gizmo away" 1-unzoomed 1-unselected 101

  # [SECTION] 2. The zoom, Ctrl+A and one jump onto the arrow, queued; one jump off
  hold_editor
  zoom_out
  xdotool key ctrl+a || fail "xdotool key ctrl+a"
  pointer_to "$hx" "$hy"
  let_editor_go
  picture 2-queued
  expect_step "one jump onto the x arrow lit it (queued)" 1-zoomed 2-queued 101
  expect_shape "$handle" "one jump onto the x arrow (queued)"
  hold_editor
  pointer_to "$ex" "$ey"
  let_editor_go
  picture 2-queued-off
  expect_step "one jump off the x arrow unlit it (queued)" 2-queued 2-queued-off 101
  expect_shape "$plain" "one jump off the x arrow (queued)"

  # [SECTION] 3. The same one at a time
  rest_pointer
  key_drawn ctrl+0
  key_drawn Escape
  click 101 20 20
  rest_pointer
  picture 3-unselected
  expect_same 1-unselected 3-unselected 101
  local i
  for i in 1 2 3 4 5 6; do key_drawn ctrl+minus; done
  key_drawn ctrl+a
  pointer_to "$hx" "$hy"
  picture 3-one-at-a-time
  expect_step "one jump onto the x arrow lit it" 1-zoomed 3-one-at-a-time 101
  expect_same 2-queued 3-one-at-a-time 101
  expect_shape "$handle" "one jump onto the x arrow"
  pointer_to "$ex" "$ey"
  picture 3-off
  expect_step "one jump off the x arrow unlit it" 3-one-at-a-time 3-off 101
  expect_same 2-queued-off 3-off 101
  expect_shape "$plain" "one jump off the x arrow"
  echo "plain pointer $plain; on the arrow $handle"
}
