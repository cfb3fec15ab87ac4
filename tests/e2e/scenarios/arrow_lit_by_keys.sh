# Keys that bring the gizmo under the resting pointer light the handle
# there, as they give the pointer its shape: from the real X server's
# keyboard and pointer (xdotool without --window), with no window manager.
#
#  1. The front view made the active view, the start scene's current object
#     all selected with the move modifier: the x arrow is drawn unlit (none
#     of its lit red) with the pointer over the status bar; the pointer put
#     on it by hand lights it and takes the handle's shape.
#  2. Ctrl+A, M; Ctrl+A, R (one at a time, each awaited) and Ctrl+A, S;
#     Ctrl+A, S, M (queued behind the held editor): each after the pointer
#     went into the empty view (the arrow unlit), Escape (the gizmo gone)
#     and the pointer to where the arrow stood. The arrow is drawn lit (with
#     the move and scale modifiers as much lit red as by hand in 1; queued,
#     the front view as a move there by hand then draws it), and the pointer
#     has the handle's shape. (The key judged the shape at its point but
#     left the light to the next move: the arrow stayed unlit.)

scenario() {
  window_place
  read -r OX OY <<<"$PLACE"

  # [SECTION] 1. The arrow unlit, then lit by hand
  select_all_moving 1-selected
  lit_red_in 1-selected 101
  [ "$LIT_RED" = 0 ] || fail "the x arrow is lit with the pointer over the status bar ($LIT_RED px)"
  x_handle_in 1-selected 101
  local hx=$HX hy=$HY x y w h
  read -r x y w h <<<"$(rect 101)"
  local ex=$((x + 20)) ey=$((y + h - 20))
  shape_by_hand "$hx" "$hy"
  local handle=$SHAPE
  picture 1-on-arrow
  lit_red_in 1-on-arrow 101
  local lit=$LIT_RED
  [ "$lit" -gt 0 ] || fail "the pointer on the x arrow did not light it"

  # [SECTION] 2. Keys that bring the gizmo under the resting pointer
  local run how keys k n=0
  for run in "one ctrl+a m" "one ctrl+a r" "queued ctrl+a s" "queued ctrl+a s m"; do
    read -r how keys <<<"$run"
    n=$((n + 1))
    # The moves and Escape are handled in order: the arrow unlit, then gone.
    pointer_to "$ex" "$ey"
    xdotool key Escape || fail "xdotool key Escape"
    pointer_to "$hx" "$hy"
    settle
    if [ "$how" = queued ]; then
      hold_editor
      # shellcheck disable=SC2086
      xdotool key $keys || fail "xdotool key $keys"
      let_editor_go
    else
      for k in $keys; do
        xdotool key "$k" || fail "xdotool key $k"
        settle
      done
    fi
    picture "2-$n"
    lit_red_in "2-$n" 101
    [ "$LIT_RED" -gt 0 ] || fail "$keys ($how) under the resting pointer left the x arrow unlit"
    # The rotate modifier's circle crosses the arrow.
    [ "${keys: -1}" = r ] || [ "$LIT_RED" = "$lit" ] ||
      fail "$keys ($how) under the resting pointer: $LIT_RED px of lit red, not $lit"
    expect_shape "$handle" "$keys ($how) under the resting pointer"
    [ "$how" = queued ] || continue
    pointer_to $((hx + 3)) "$hy"
    pointer_to "$hx" "$hy"
    picture "2-$n-moved"
    expect_same "2-$n" "2-$n-moved" 101
  done
  echo "the lit x arrow: $lit px of lit red with the move modifier"
}
