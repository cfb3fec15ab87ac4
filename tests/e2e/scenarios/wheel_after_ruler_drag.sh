# The wheel's bursts are timed by the X server, which stamps each notch
# when it is made: notches that reach the editor together, queued behind a
# held editor, make as many bursts as the hand made. By the real X
# server's pointer (xdotool without --window), from a fresh start: three
# notches over the front view, its left ruler dragged 40 px, three notches
# over the view again; the second notches pan the view from where the drag
# left it. Down and down, each step drawn before the next; then up and up,
# the steps 1 s apart queued behind the held editor (SIGSTOP, as a long
# redraw holds it): the front view back where it started, to the pixel.

with_front() { with_table '{ if ($5 == 100100 && $6 == 1 && $3 == 101) $3 = "frontview"; print }' "$@"; }

# The steps as xdotool's arguments, one a line: notches of wheel button $1
# (4 up, 5 down), the ruler dragged by $2 px.
steps() {
  local vx vy rx ry rh
  read -r vx vy _ _ <<<"$(rect_where '$3 == 101 && $5 == 100100 && $6 == 1')"
  read -r rx ry _ rh <<<"$(rect_where '$3 == 101 && $5 == 100103 && $6 == 1')"
  [ -n "$vx" ] && [ -n "$rx" ] || fail "no front view and left ruler drawn at start"
  cat <<EOS
mousemove --window $WID $((vx + 40)) $((vy + 40)) click --repeat 3 --delay 20 $1
mousemove --window $WID $((rx + 4)) $((ry + rh / 2)) mousedown 1
mousemove_relative -- 0 $(($2 / 2))
mousemove_relative -- 0 $(($2 / 2))
mouseup 1
mousemove --window $WID $((vx + 40)) $((vy + 40)) click --repeat 3 --delay 20 $1
EOS
}

scenario() {
  local step
  shot 0-start
  steps 5 40 >"$WORK/steps"
  while read -r step; do
    # shellcheck disable=SC2086
    xdotool $step || fail "xdotool $step"
    settle
  done <"$WORK/steps"
  shot 1-one-at-a-time
  with_front expect_step "notches, a ruler drag and notches down over the front view" 0-start 1-one-at-a-time frontview

  steps 4 -40 >"$WORK/steps"
  hold_editor
  while read -r step; do
    # shellcheck disable=SC2086
    xdotool $step || fail "xdotool $step"
    sleep 1
  done <"$WORK/steps"
  let_editor_go
  picture 2-queued
  with_front expect_same 0-start 2-queued frontview
}
