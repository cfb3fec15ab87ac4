# A quick stroke of the temporary hand under openbox, by the real X server's
# pointer and keyboard (xdotool without --window): Space down, a press in
# the front view, two moves, the release and Space up, all in one burst.
# Openbox holds the pointer at the press until it has focused the window
# while the keyboard goes on, so the key's release (or, in the second
# stroke, its press) reaches the editor on the wrong side of the button's
# press; the press still works with the hand as the keys stood when it was
# made.
#  1. Space down and up around the stroke: the front view pans, as much
#     as the same stroke with Space held long past it (the hand's whole
#     drag, no less);
#  2. the press, then Space down before the moves (let go well after the
#     release): the press is the select tool's (a band, no pan).

WINDOW_MANAGER=openbox

with_front() { with_table '{ if ($5 == 100100 && $6 == 1 && $3 == 101) $3 = "frontview"; print }' "$@"; }

scenario() {
  local vx vy at
  read -r vx vy _ _ <<<"$(rect_where '$3 == 101 && $5 == 100100 && $6 == 1')"
  [ -n "$vx" ] || fail "no front view drawn at start"
  at="mousemove --window $WID $((vx + 60)) $((vy + 80))"
  shot 0-start

  # shellcheck disable=SC2086
  xdotool $at keydown space mousedown 1 mousemove_relative -- 15 20 mousemove_relative -- 15 20 mouseup 1 keyup space ||
    fail "xdotool quick hand stroke"
  picture 1-quick
  with_front expect_step "a quick stroke with Space held panned the front view" 0-start 1-quick frontview

  xdotool key ctrl+0 || fail "xdotool key ctrl+0"
  picture 2-back
  with_front expect_same 0-start 2-back frontview
  # shellcheck disable=SC2086
  xdotool $at keydown space mousedown 1 mousemove_relative -- 15 20 mousemove_relative -- 15 20 mouseup 1 ||
    fail "xdotool held hand stroke"
  sleep 0.5
  xdotool keyup space || fail "xdotool keyup space"
  picture 3-held
  with_front expect_same 1-quick 3-held frontview

  xdotool key ctrl+0 || fail "xdotool key ctrl+0"
  picture 4-back
  # shellcheck disable=SC2086
  xdotool $at mousedown 1 keydown space mousemove_relative -- 15 20 mousemove_relative -- 15 20 mouseup 1 ||
    fail "xdotool stroke with Space after the press"
  sleep 0.5
  xdotool keyup space || fail "xdotool keyup space"
  picture 5-select
  with_front expect_same 4-back 5-select frontview
}
