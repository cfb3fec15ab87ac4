# An orbit of the 3D view by the real X server's pointer (xdotool without
# --window) ends where it ends however the editor takes it: the rotate
# tool (A), the pointer on the 3D view at 30 %, 50 %, the button pressed,
# 30 moves 10 ms apart to 70 %, 45 %, let go; once as it comes, once made
# while the editor is held (SIGSTOP before the press, SIGCONT after the
# release: every event of the drag is read at once, as by an editor busy
# with a long redraw). Before each, a double click in the view turns it
# home. The same with Shift held, with the hand (pan) and with the zoom.
# The 3D view of the start scene stands still, so the two pictures are
# compared to the pixel.

# "x y" of the point PX %, PY % into the 3D view (window points).
view_point() {
  local x y w h
  read -r x y w h <<<"$(rect 104)"
  [ -n "$x" ] || fail "no 3D view drawn"
  echo "$((x + w * $1 / 100)) $((y + h * $2 / 100))"
}

# The view turned home: a double click in its middle; the pointer then
# parked on the status bar.
home() {
  local p
  p="$(view_point 50 50)"
  # shellcheck disable=SC2086
  pointer_to $p
  xdotool click --repeat 2 --delay 80 1 || fail "xdotool double click"
  settle
  xdotool mousemove --window "$WID" 60 770 || fail "xdotool mousemove"
  settle
}

# A drag from PX0 % PY0 % to PX1 % PY1 % of the view in 30 moves 10 ms
# apart, HELD (held: while the editor is stopped, else as-it-comes), MODS
# a key held through it (as xdotool keydown names it); the pointer is
# brought to its start beforehand.
drag() {
  local px0=$1 py0=$2 px1=$3 py1=$4 held=$5 mods=${6:-} i x0 y0 x1 y1
  read -r x0 y0 <<<"$(view_point "$px0" "$py0")"
  read -r x1 y1 <<<"$(view_point "$px1" "$py1")"
  pointer_to "$x0" "$y0"
  settle
  [ "$held" = held ] && hold_editor
  [ -n "$mods" ] && { xdotool keydown "$mods" || fail "xdotool keydown $mods"; }
  xdotool mousedown 1 || fail "xdotool mousedown"
  for i in $(seq 1 30); do
    pointer_to $((x0 + (x1 - x0) * i / 30)) $((y0 + (y1 - y0) * i / 30))
    sleep 0.01
  done
  xdotool mouseup 1 || fail "xdotool mouseup"
  [ -n "$mods" ] && { xdotool keyup "$mods" || fail "xdotool keyup $mods"; }
  [ "$held" = held ] && let_editor_go
  settle
}

# One drag (NAME for the shots, then drag's points and keys) as it comes
# and held, from home each time.
both_ways() {
  local name=$1 px0=$2 py0=$3 px1=$4 py1=$5 mods=${6:-}
  home
  shot "$name-0-home"
  drag "$px0" "$py0" "$px1" "$py1" as-it-comes "$mods"
  shot "$name-1-as-it-comes"
  expect_step "$name as it comes" "$name-0-home" "$name-1-as-it-comes" 104
  home
  shot "$name-2-home"
  expect_same "$name-0-home" "$name-2-home" 104
  drag "$px0" "$py0" "$px1" "$py1" held "$mods"
  shot "$name-3-held"
  expect_same "$name-1-as-it-comes" "$name-3-held" 104
}

scenario() {
  window_place
  read -r OX OY <<<"$PLACE"
  key a                      # the rotate tool
  both_ways orbit 30 50 70 45
  both_ways orbit-shift 30 50 70 35 shift  # Shift keeps the pitch
  click 501                  # the hand
  both_ways pan 30 50 70 45
  click 502                  # the zoom
  both_ways zoom 50 30 55 60
}
