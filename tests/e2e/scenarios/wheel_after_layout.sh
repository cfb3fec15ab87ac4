# The monkey loaded, at a fresh start (the wheel has acted on nothing yet):
# Ctrl+A and M, the view bar's one-and-three layout button, W (one large
# view), a click in the front view where its four-view rectangle had it
# (30 %, 60 % across), the pointer to the middle of the views' area, three
# notches down 20 ms apart, Escape; all by the real X server's pointer and
# keyboard (xdotool without --window). Once one at a time (each drawn
# before the next), and after a start again from the same settings queued
# behind the held editor (SIGSTOP, as a long redraw holds it): the large
# front view's grid and model lie where they lay one at a time, to the
# pixel (the notches pan it, queued as one at a time).

prepare() {
  need_sample obj/suzanne.obj
  copy_sample obj/suzanne.obj
  cp "$SETTINGS" "$WORK/settings-at-start" || return 1
}

# Window point "x y" of control $1 at $2 %, $3 % across, from the table
# taken at start (the four views).
at() {
  local x y w h
  read -r x y w h <<<"$(rect "$1")"
  [ -n "$x" ] || fail "no control numbered $1 drawn at start"
  echo "$((x + w * $2 / 100)) $((y + h * $3 / 100))"
}

# The steps as xdotool's arguments, one step a line (for the window of this
# start).
steps() {
  local layout click fx fy gx gy gw gh
  layout="$(at 582 50 50)"
  click="$(at 101 30 60)"
  read -r fx fy _ _ <<<"$(rect 101)"
  read -r gx gy gw gh <<<"$(rect 104)"
  cat <<EOF
key ctrl+a
key m
mousemove --window $WID $layout
click 1
key w
mousemove --window $WID $click
click 1
mousemove --window $WID $(((fx + gx + gw) / 2)) $(((fy + gy + gh) / 2))
click --repeat 3 --delay 20 5
key Escape
EOF
}

# The monkey loaded, the object editor shown.
load() {
  load_only_file
  tap_by 3 711
}

scenario() {
  load
  local step
  steps >"$WORK/steps"
  while read -r step; do
    # shellcheck disable=SC2086
    xdotool $step || fail "xdotool $step"
    settle
  done <"$WORK/steps"
  shot 1-one-at-a-time

  quit_editor
  cp "$WORK/settings-at-start" "$SETTINGS" || fail "cannot put the settings back"
  start_again
  load
  steps >"$WORK/steps"
  hold_editor
  while read -r step; do
    # shellcheck disable=SC2086
    xdotool $step || fail "xdotool $step"
    sleep 0.02
  done <"$WORK/steps"
  let_editor_go
  picture 2-queued
  expect_same 1-one-at-a-time 2-queued
}
