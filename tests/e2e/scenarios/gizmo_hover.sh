# The pointer over a gizmo handle that keys brought there, from the real X
# server's keyboard and pointer (xdotool without --window), with no window
# manager. The handle under the pointer is lit and the pointer takes the
# handle's shape whether the keys and the move come one at a time or queued
# behind a busy editor.
#
#  1. The start scene's current object all selected with the move modifier,
#     and the front view zoomed out six steps (Ctrl+minus): where its x
#     arrow then stands, and the pointer's plain shape over the front view
#     away from the gizmo. Ctrl+0 (the zoom as at the start, the gizmo drawn
#     there), then Escape: the gizmo goes.
#  2. The editor held (as one busy with a redraw), and meanwhile the six
#     Ctrl+minus, Ctrl+A and the pointer onto where the x arrow then stands
#     (two moves, as a hand makes: the pointer's shape follows the handle
#     found at the move before). Let go: the arrow is lit and the pointer has
#     the handle's shape. (The moves judged the handles against the gizmo of
#     the last picture, drawn before the zoom, out of the pointer's reach: the
#     arrow stayed unlit and the pointer plain until the next move.)
#  3. Ctrl+0, Escape and a click away from the gizmo (its release lets go of
#     the handles the hover found), then the same keys and moves one at a
#     time, each awaited: the same picture and the same pointer shape.

# The real pointer to window point $1, $2 (the window's place as the X
# server has it, with or without a window manager's frame).
pointer_to() {
  xdotool mousemove $((OX + $1)) $((OY + $2)) || fail "xdotool mousemove to $1, $2"
}

# The pointer over the status bar, where it lights nothing.
rest_pointer() { pointer_to 60 770; }

# The pointer onto window point $1, $2 and then 3 pixels on to the right.
pointer_onto() {
  pointer_to "$1" "$2"
  pointer_to $(($1 + 3)) "$2"
}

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

  # [SECTION] 1. Where the arrow stands after the zoom, and the plain pointer
  xdotool key ctrl+a m || fail "xdotool key ctrl+a m"
  zoom_out
  rest_pointer
  picture 1-zoomed
  x_handle_in 1-zoomed 101
  local hx=$HX hy=$HY
  pointer_to $((x + 20)) $((y + h - 20))
  picture 1-plain
  pointer_shape
  local plain=$POINTER
  rest_pointer
  key_drawn ctrl+0
  picture 1-unzoomed
  expect_step "Ctrl+0 gave the view its zoom back" 1-zoomed 1-unzoomed 101
  key_drawn Escape
  picture 1-unselected
  expect_step "Escape took the gizmo away" 1-unzoomed 1-unselected 101

  # [SECTION] 2. The zoom, Ctrl+A and the move onto the arrow, queued
  hold_editor
  zoom_out
  xdotool key ctrl+a || fail "xdotool key ctrl+a"
  pointer_onto "$hx" "$hy"
  let_editor_go
  picture 2-queued
  pointer_shape
  local queued=$POINTER
  expect_step "the pointer on the x arrow lit it (queued)" 1-zoomed 2-queued 101
  [ "$queued" != "$plain" ] || fail "queued, the pointer on the x arrow kept its plain shape ($plain)"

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
  pointer_onto "$hx" "$hy"
  picture 3-one-at-a-time
  pointer_shape
  expect_step "the pointer on the x arrow lit it" 1-zoomed 3-one-at-a-time 101
  expect_same 2-queued 3-one-at-a-time 101
  [ "$POINTER" = "$queued" ] || fail "the pointer's shape one at a time ($POINTER) is not the queued one ($queued)"
  echo "plain pointer $plain; on the arrow $POINTER"
}
