# Drags during which an arrow key nudges nothing, through the real X server
# (pointer and keyboard by xdotool without --window; window points go to
# the screen through the window's place). The start scene's current object
# all selected with the move modifier; each drag goes 30 moves of two
# pixels to the right, once without a key and once with Right tapped at
# move 15,
# and the front view's x arrow must move as far both times:
#  1. The 3D view's x handle (the 3D view has no plane for an arrow to
#     nudge in). The drag went on from the place at the key with the whole
#     travel again: about half as far again.
#  2. The front view's x arrow with the snap at one tenth (Alt+S), which
#     cuts the arrow's 0.002 to nothing: it went a snap step further.
# arrows_cut_in_drags_openbox runs the same under openbox.

# The pointer over the status bar, where it lights nothing.
rest_pointer() { pointer_to 60 770; }

# A drag from window point $1, $2, 30 moves of two pixels to the right,
# 10 ms apart; with $3 set, that key is tapped at move 15.
drag_right() {
  local x=$1 y=$2 i
  pointer_to "$x" "$y"
  sleep 0.2
  xdotool mousedown 1 || fail "xdotool press at $x, $y"
  sleep 0.2
  for i in $(seq 1 30); do
    pointer_to $((x + 2 * i)) "$y"
    sleep 0.01
    if [ "$i" = 15 ] && [ -n "${3:-}" ]; then
      xdotool key "$3" || fail "xdotool key $3 at move 15"
      sleep 0.3
    fi
  done
  xdotool mouseup 1 || fail "xdotool release"
}

# HX, HY to a window point on the 3D view's x handle in shot $1: the middle
# of its arrow head's pure red, the red nearest the view's right edge (the
# corner axes lie at its left).
gl_x_handle() {
  local x y w h found
  read -r x y w h <<<"$(rect 104)"
  [ -n "$x" ] || fail "no drawn 3D view"
  found="$(pixels_of "$1" "$x" "$y" "$w" "$h" FF0000 | awk -v left=$((w / 4)) '
    $1 > left { n++; px[n] = $1; py[n] = $2 }
    END { if (!n) exit; hi = 0; for (i = 1; i <= n; i++) if (px[i] > hi) hi = px[i]
          for (i = 1; i <= n; i++) if (px[i] >= hi - 8) { m++; sx += px[i]; sy += py[i] }
          print int(sx / m), int(sy / m) }')"
  [ -n "$found" ] || fail "no x handle in the 3D view of $1"
  read -r HX HY <<<"$found"
  HX=$((HX + x))
  HY=$((HY + y))
}

# MOVED to the columns the front view's x arrow went from shot $1 to the
# picture after a drag, taken as shot $2.
drag_moved() {
  rest_pointer
  picture "$2"
  arrow_moved "$1" "$2"
}

scenario() {
  window_place
  read -r OX OY <<<"$PLACE"
  select_all_moving 0-selected

  # [SECTION] 1. The 3D view's x handle
  gl_x_handle 0-selected
  drag_right "$HX" "$HY"
  drag_moved 0-selected 1-3d-alone
  local alone=$MOVED
  echo "the 3D view's x handle dragged 60 pixels: the front view's x arrow moved $alone columns"
  [ "$alone" -ge 5 ] || fail "the 3D view's handle drag moved the x arrow $alone columns"
  gl_x_handle 1-3d-alone
  drag_right "$HX" "$HY" Right
  drag_moved 1-3d-alone 2-3d-right
  echo "with Right tapped at move 15: $MOVED columns"
  [ $((MOVED - alone)) -ge -1 ] && [ $((MOVED - alone)) -le 1 ] ||
    fail "Right tapped during the 3D view's handle drag: the x arrow moved $MOVED columns, not $alone"

  # [SECTION] 2. The front view's x arrow under the snap
  xdotool key alt+s || fail "xdotool key alt+s"
  rest_pointer
  picture 3-snap
  x_handle_in 3-snap 101
  drag_right "$HX" "$HY"
  drag_moved 3-snap 4-snap-alone
  alone=$MOVED
  echo "the front view's x arrow dragged 60 pixels under the snap: it moved $alone columns"
  [ "$alone" -ge 5 ] || fail "the drag under the snap moved the x arrow $alone columns"
  x_handle_in 4-snap-alone 101
  drag_right "$HX" "$HY" Right
  drag_moved 4-snap-alone 5-snap-right
  echo "with Right tapped at move 15: $MOVED columns"
  [ $((MOVED - alone)) -ge -1 ] && [ $((MOVED - alone)) -le 1 ] ||
    fail "Right tapped during the drag under the snap: the x arrow moved $MOVED columns, not $alone"
}
