# Drags, the wheel and the temporary hand on a new primitive.
#
#  1. "Create" with the move tool: a primitive, no vertex selected.
#  2. A band drag across it in the front view selects it: the gizmo shows
#     in the 2D views.
#  3. The pointer over the gizmo's x handle in the front view lights it; a
#     drag from there moves the selection to the right: the front, top and
#     3D views show it moved.
#  4. The rotate tool: a drag in the 3D view orbits it; so do three drags
#     that each start with a jump to their press point.
#  5. The wheel over the top view pans it.
#  6. Space held with a drag in the front view pans that view; no band is
#     drawn (counted by the band's yellow while dragging). A drag that
#     draws a band instead fails the run.

# The front view's size and the point of its model origin: the view's
# middle, lifted by the home pan of 130 pixels.
front_origin() {
  local r
  r="$(rect 101)"
  [ -n "$r" ] || fail "no front view"
  read -r _ _ FW FH <<<"$r"
  OX=$((FW / 2))
  OY=$((FH / 2 + 130))
}
# A held-button drag inside control $1 from (DX, DY) by (MX, MY), in steps.
drag_in() {
  local id=$1 dx=$2 dy=$3 mx=$4 my=$5 i
  move "$id" "$dx" "$dy"
  xdotool mousedown 1 || fail "xdotool mousedown"
  sleep 0.2
  for i in 1 2 3 4; do
    move "$id" $((dx + mx * i / 4)) $((dy + my * i / 4))
  done
  settle
}

scenario() {
  # [SECTION] 1. A primitive, the move tool
  click 930
  shot 0-start
  click 567
  shot 1-created
  expect_differ 0-start 1-created 102

  # [SECTION] 2. The band selects it
  front_origin
  drag_in 101 $((FW * 15 / 100)) $((OY - 60)) $((FW * 70 / 100)) 90
  shot 2-banding
  mouseup
  shot 3-selected
  expect_differ 1-created 3-selected 101
  expect_differ 1-created 3-selected 102

  # [SECTION] 3. The gizmo's x handle: hovered, then dragged 60 pixels right
  move 101 $((OX + 70)) $((OY - 10))
  picture 4-handle-lit
  expect_differ 3-selected 4-handle-lit 101
  drag_in 101 $((OX + 70)) $((OY - 10)) 60 0
  shot 5-moving
  mouseup
  shot 6-moved
  expect_differ 4-handle-lit 6-moved 101
  expect_differ 4-handle-lit 6-moved 102
  expect_differ 4-handle-lit 6-moved 104

  # [SECTION] 4. The rotate tool orbits the 3D view
  click 814
  shot 7-rotate-tool
  local r
  r="$(rect 104)"
  read -r _ _ GW GH <<<"$r"
  drag_in 104 $((GW / 2)) $((GH / 2)) 80 -40
  mouseup
  shot 8-orbited
  expect_differ 7-rotate-tool 8-orbited 104
  # Drags that start with a jump to their press point (the move and the
  # press in one xdotool command reach the editor in one pump): each one
  # turns the view from its own press point, the second and third too.
  local k j prev=8-orbited
  for k in 1 2 3; do
    locate 104 $((GW / 2 - 90 + 40 * k)) $((GH / 2 + 10 * k))
    xdotool mousemove --window "$WID" "$X" "$Y" mousedown 1 || fail "xdotool jump and press"
    for j in 1 2 3 4 5 6; do
      sleep 0.05
      xdotool mousemove --window "$WID" $((X + 5 * j)) "$Y" || fail "xdotool mousemove"
    done
    xdotool mouseup 1 || fail "xdotool mouseup"
    picture "8-orbit-jump-$k"
    expect_step "orbit drag $k, started by a jump to its press point" "$prev" "8-orbit-jump-$k" 104
    prev="8-orbit-jump-$k"
  done
  click 813

  # [SECTION] 5. The wheel over the top view pans it
  move 102
  shot 9-before-wheel
  for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do
    xdotool click --window "$WID" 4 || fail "xdotool wheel"
    sleep 0.05
  done
  picture 10-wheeled
  expect_differ 9-before-wheel 10-wheeled 102
  expect_same 9-before-wheel 10-wheeled 101

  # [SECTION] 6. Space held: a drag in the front view pans it
  # The held key repeats, and every repeat redraws: no waiting for a still
  # picture until it is up again.
  move 101 $((FW / 4)) $((FH / 4))
  xdotool keydown --window "$WID" space || fail "xdotool keydown space"
  sleep 0.3
  xdotool mousedown 1 || fail "xdotool mousedown"
  sleep 0.3
  local i
  for i in 1 2 3 4; do
    move 101 $((FW / 4 + 40 * i / 4)) $((FH / 4 + 30 * i / 4))
  done
  sleep 1
  shot 11-space-dragging
  xdotool mouseup 1 || fail "xdotool mouseup"
  sleep 0.3
  xdotool keyup --window "$WID" space || fail "xdotool keyup space"
  picture 12-space-panned
  expect_differ 10-wheeled 12-space-panned 101
  yellow_in 10-wheeled 101
  local before=$YELLOW
  yellow_in 11-space-dragging 101
  echo "yellow pixels in the front view: $before before, $YELLOW while dragging with Space held"
  if [ "$YELLOW" -gt $((before + 60)) ]; then
    fail "the drag with Space held drew a band: the Space key's temporary hand did not pan the front view"
  fi
}
