# Steps between the wheel's notches over the front view, by the real X
# server's pointer and keyboard (xdotool without --window), from a fresh
# start: three notches down, a quick click on the view's left ruler, three
# notches down; three notches down, a drag with Space held (the hand), three
# notches down and three to the right; three notches to the right, a quick
# click on the view's top ruler, three to the right. The notches after each
# step pan the view from where the step left it, however soon they follow:
#  1. every step apart, each drawn before the next;
#  2. each group of three steps less than 0.3 s apart (one burst), the
#     groups apart (no two presses make a double click);
#  3. as 2, queued behind the held editor (SIGSTOP, as a long redraw holds
#     it) and read at once;
#  4. as 1, queued behind the held editor.
# The front view ends as 1 left it, to the pixel; Ctrl+0 puts it back
# where it started between the runs. HAND_TOOL=1 (set before sourcing)
# takes the hand tool at start and drags with it instead of Space held.

HAND_TOOL=${HAND_TOOL:-0}

with_front() { with_table '{ if ($5 == 100100 && $6 == 1 && $3 == 101) $3 = "frontview"; print }' "$@"; }

# The groups of steps as xdotool's arguments, a step a line, a blank line
# after each group.
steps() {
  local vx vy lx ly lh tx ty tw view
  read -r vx vy _ _ <<<"$(rect_where '$3 == 101 && $5 == 100100 && $6 == 1')"
  read -r lx ly _ lh <<<"$(rect_where '$3 == 101 && $5 == 100103 && $6 == 1')"
  read -r tx ty tw _ <<<"$(rect_where '$3 == 101 && $5 == 100101 && $6 == 1')"
  [ -n "$vx" ] && [ -n "$lx" ] && [ -n "$tx" ] || fail "no front view and rulers drawn at start"
  view="mousemove --window $WID $((vx + 60)) $((vy + 80))"
  hand="keydown space mousedown 1 mousemove_relative -- 15 20 mousemove_relative -- 15 20 mouseup 1 keyup space"
  [ "$HAND_TOOL" = 1 ] && hand="mousedown 1 mousemove_relative -- 15 20 mousemove_relative -- 15 20 mouseup 1"
  cat <<EOS
$view click --repeat 3 --delay 20 5
mousemove --window $WID $((lx + 4)) $((ly + lh / 2)) click 1
$view click --repeat 3 --delay 20 5

$view click --repeat 3 --delay 20 5
$hand
$view click --repeat 3 --delay 20 5 click --repeat 3 --delay 20 7

$view click --repeat 3 --delay 20 7
mousemove --window $WID $((tx + tw / 2)) $((ty + 4)) click 1
$view click --repeat 3 --delay 20 7

EOS
}

# Each group's steps in one xdotool command, the groups 0.6 s apart.
close_groups() {
  local step group=""
  while IFS= read -r step; do
    if [ -n "$step" ]; then
      group="$group $step"
      continue
    fi
    # shellcheck disable=SC2086
    xdotool $group || fail "xdotool $group"
    group=""
    sleep 0.6
  done <"$WORK/steps"
}

# Ctrl+0 (the front view is the active view): back at the start.
back_to_start() {
  xdotool key ctrl+0 || fail "xdotool key ctrl+0"
  picture "$1"
  with_front expect_same 0-start "$1" frontview
}

scenario() {
  local step n=0
  steps >"$WORK/steps"
  [ "$HAND_TOOL" = 1 ] && click 501
  shot 0-start
  cp "$SHOTS/0-start.png" "$SHOTS/1-step0.png" || fail "cannot copy 0-start"
  while IFS= read -r step; do
    [ -n "$step" ] || continue
    # shellcheck disable=SC2086
    xdotool $step || fail "xdotool $step"
    n=$((n + 1))
    picture "1-step$n"
    case $n in
      1 | 3 | 4 | 5 | 6 | 7 | 9) with_front expect_step "step $n: $step" "1-step$((n - 1))" "1-step$n" frontview ;;
    esac
  done <"$WORK/steps"
  cp "$SHOTS/1-step$n.png" "$SHOTS/1-apart.png"

  back_to_start 2-start
  close_groups
  picture 2-close
  with_front expect_same 1-apart 2-close frontview

  back_to_start 3-start
  hold_editor
  close_groups
  let_editor_go
  picture 3-close-queued
  with_front expect_same 1-apart 3-close-queued frontview

  back_to_start 4-start
  hold_editor
  while IFS= read -r step; do
    [ -n "$step" ] || continue
    # shellcheck disable=SC2086
    xdotool $step || fail "xdotool $step"
    sleep 0.5
  done <"$WORK/steps"
  let_editor_go
  picture 4-apart-queued
  with_front expect_same 1-apart 4-apart-queued frontview
}
