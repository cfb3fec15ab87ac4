# Keys that move or take away the gizmo between the pointer's last move and
# a press, from the real X server's keyboard and pointer (xdotool without
# --window), with no window manager. The press grabs what the gizmo, as the
# keys left it, has under it; not what the pointer's last hover lit.
#
#  1. The start scene's current object all selected with the move modifier;
#     Shift+Left once (a tenth of a unit: S columns). The pointer rests on
#     the x arrow (lit), the editor is held (as one busy with a redraw), and
#     meanwhile Shift+Left four times, the pointer onto where the arrow then
#     stands (4 S to the left, out of the old arrow's reach), a press and a
#     40-pixel drag to the right. Let go, the arrow's drag moved the
#     selection: 40 - 4 S columns. The press started a band, which
#     unselected the object.
#  2. The same four keys and drag one at a time, each awaited: the arrow goes
#     as far again.
#  3. The pointer on the x arrow (lit), Escape (the selection and the gizmo
#     gone), then a band over the object from a point away from it: the band
#     selects the object. The press took the lit handle of a gizmo no longer
#     there: no band was drawn, nothing was selected.
#  4. R, and Right held for 1.5 s (the server repeats it) with the pointer
#     over the front view: the selection turns, and the editor is at rest
#     about a redraw after the release.

# The pointer over the status bar, where it lights nothing.
rest_pointer() { pointer_to 60 770; }

# A press at window point $1, $2 and a drag of $3 pixels to the right in 20
# moves, 10 ms apart, then the release; one xdotool run.
drag_right() {
  local x=$1 y=$2 dx=$3 i run=()
  run=(mousemove $((OX + x)) $((OY + y)) sleep 0.1 mousedown 1 sleep 0.1)
  for i in $(seq 1 20); do run+=(mousemove $((OX + x + dx * i / 20)) $((OY + y)) sleep 0.01); done
  xdotool "${run[@]}" mouseup 1 || fail "xdotool drag from $x, $y"
}

scenario() {
  window_place
  read -r OX OY <<<"$PLACE"
  click 101 20 20  # the front view is the active view

  # [SECTION] 1. Keys that move the gizmo, queued before a press on it
  xdotool key ctrl+a m || fail "xdotool key ctrl+a m"
  rest_pointer
  picture 1-selected
  key_drawn shift+Left
  rest_pointer
  picture 1-nudged
  arrow_moved 1-selected 1-nudged
  local S=$((-MOVED))
  echo "a Shift+Left moves the arrow $S columns to the left"
  [ "$S" -ge 20 ] || fail "a Shift+Left moved the arrow $S columns: too little to leave the old arrow's reach"
  x_handle_in 1-nudged 101
  local hx=$HX hy=$HY
  pointer_to "$hx" "$hy"  # the arrow lit under the pointer
  sleep 0.3
  hold_editor
  xdotool key shift+Left shift+Left shift+Left shift+Left || fail "xdotool key shift+Left"
  drag_right $((hx - 4 * S)) "$hy" 40
  let_editor_go
  rest_pointer
  picture 1-queued
  yellow_in 1-queued 101
  [ "$YELLOW" -gt 0 ] || fail "the press after the queued keys made a band that unselected the object"
  arrow_moved 1-nudged 1-queued
  echo "queued: four Shift+Left and a 40-pixel drag of the new arrow moved it $MOVED columns"
  [ "$MOVED" -ge $((37 - 4 * S)) ] && [ "$MOVED" -le $((43 - 4 * S)) ] ||
    fail "four Shift+Left and a 40-pixel drag of the arrow queued moved it $MOVED columns, not $((40 - 4 * S))"
  local queued=$MOVED

  # [SECTION] 2. The same one at a time
  local i
  for i in 1 2 3 4; do key_drawn shift+Left; done
  rest_pointer
  picture 2-nudged
  x_handle_in 2-nudged 101
  drag_right "$HX" "$HY" 40
  rest_pointer
  picture 2-dragged
  arrow_moved 1-queued 2-dragged
  echo "one at a time: the arrow moved $MOVED columns"
  [ $((MOVED - queued)) -ge -2 ] && [ $((MOVED - queued)) -le 2 ] ||
    fail "one at a time the arrow moved $MOVED columns, queued $queued"

  # [SECTION] 3. Escape with the pointer on a handle, then a band
  x_handle_in 2-dragged 101
  pointer_to "$HX" "$HY"
  sleep 0.3
  xdotool key Escape || fail "xdotool key Escape"
  rest_pointer
  picture 3-unselected
  yellow_in 3-unselected 101
  [ "$YELLOW" -eq 0 ] || fail "Escape left $YELLOW yellow pixels in the front view"
  local x y w h
  read -r x y w h <<<"$(rect 101)"
  local run=(mousemove $((OX + x + 10)) $((OY + y + 30)) sleep 0.1 mousedown 1 sleep 0.1)
  for i in $(seq 1 20); do
    run+=(mousemove $((OX + x + 10 + (w - 20) * i / 20)) $((OY + y + 30 + (h - 60) * i / 20)) sleep 0.01)
  done
  xdotool "${run[@]}" || fail "xdotool band"
  picture 3-band-held       # the band drawn, the button still held
  xdotool mouseup 1 || fail "xdotool release of the band"
  rest_pointer
  picture 3-banded
  yellow_in 3-band-held 101
  [ "$YELLOW" -gt 0 ] || fail "no band drawn during the drag after Escape on a handle"
  yellow_in 3-banded 101
  [ "$YELLOW" -gt 0 ] || fail "the band after Escape on a handle selected nothing"

  # [SECTION] 4. Right held with the rotate modifier
  xdotool key r || fail "xdotool key r"
  pointer_to $((x + w / 2)) $((y + h - 20))
  picture 4-rotate
  xdotool keydown Right || fail "xdotool keydown Right"
  sleep 1.5
  xdotool keyup Right || fail "xdotool keyup Right"
  local start=$SECONDS
  picture 4-turned
  echo "the held arrow's turn was drawn and still $((SECONDS - start)) s after the release"
  expect_step "Right held with the rotate modifier" 4-rotate 4-turned 101
}
