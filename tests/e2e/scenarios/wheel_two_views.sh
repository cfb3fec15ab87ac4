# The real X server's wheel (xdotool click 4 and 5 without --window) over
# two 2D views: the pointer on the front view, three notches; the pointer
# on the top view, three notches. Each view pans by its own notches from
# its own place (the top view by three notches from where it lies, not
# from the front view's place), however close together the two views'
# notches come and however many reach the editor together. From a fresh
# start:
#  1. down, the views' notches far apart, each view's drawn before the next;
#  2. up, less than 0.3 s between the views (one xdotool command): back
#     where they started;
#  3. down as 1, 2 s between the views, queued behind the held editor
#     (SIGSTOP, as a long redraw holds it) and read at once: where 1 left
#     them.
# The two views compared to the pixel.

# The table with the drawn front and top views named "frontview" and
# "topview" (their rulers carry their numbers too).
with_views() {
  with_table '{ if ($5 == 100100 && $6 == 1 && $3 == 101) $3 = "frontview";
                if ($5 == 100100 && $6 == 1 && $3 == 102) $3 = "topview"; print }' "$@"
}

# TO to xdotool's arguments that bring the pointer 40, 40 into the drawn
# 2D view numbered $1.
to_view() {
  local x y
  read -r x y _ _ <<<"$(rect_where '$3 == '"$1"' && $5 == 100100 && $6 == 1')"
  [ -n "$x" ] || fail "no 2D view numbered $1 drawn at start"
  TO="mousemove --window $WID $((x + 40)) $((y + 40))"
}

# Three notches of wheel button $1 (4 up, 5 down), 20 ms apart.
notches() { echo "click --repeat 3 --delay 20 $1"; }

# Shots $1 and $2 show both views alike.
same_views() {
  with_views expect_same "$1" "$2" frontview
  with_views expect_same "$1" "$2" topview
}

scenario() {
  local front top
  to_view 101
  front=$TO
  to_view 102
  top=$TO
  shot 0-start
  # shellcheck disable=SC2046,SC2086
  xdotool $front $(notches 5) || fail "xdotool: notches over the front view"
  settle
  sleep 0.5
  # shellcheck disable=SC2046,SC2086
  xdotool $top $(notches 5) || fail "xdotool: notches over the top view"
  picture 1-apart
  with_views expect_step "three notches down over the front view" 0-start 1-apart frontview
  with_views expect_step "three notches down over the top view" 0-start 1-apart topview

  # shellcheck disable=SC2046,SC2086
  xdotool $front $(notches 4) $top $(notches 4) || fail "xdotool: notches over the two views"
  picture 2-close
  same_views 0-start 2-close

  hold_editor
  # shellcheck disable=SC2046,SC2086
  xdotool $front $(notches 5) || fail "xdotool: notches over the front view"
  sleep 2
  # shellcheck disable=SC2046,SC2086
  xdotool $top $(notches 5) || fail "xdotool: notches over the top view"
  let_editor_go
  picture 3-queued
  same_views 1-apart 3-queued
}
