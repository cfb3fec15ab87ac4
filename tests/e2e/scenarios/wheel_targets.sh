# The wheel's notches of the real X server's pointer (xdotool click 4 and 5
# without --window) act on the control under the pointer when they reach
# the editor together (sent while it is held by SIGSTOP, as a long redraw
# holds it), as they do one at a time, whatever control the wheel acted on
# before. Here: a notch up over the object editor's Selection Range slider
# (at 0 it stays 0), Shift+Right nudging a new primitive, all selected, in
# the front view, the list page's tab, then notches down over the object
# list. One
# at a time (each drawn before the next) the list scrolls; queued the same,
# to the pixel: the hidden slider stays 0 and Ctrl+Z back on the object
# editor still undoes the nudge. Queued up (after the slider again) the
# list goes back to its top. (wheel_targets_views turns the wheel over one
# view after another control.) The 3D view's shading moves with the clock,
# so the window is not compared whole.

prepare() { vox_block 40 >block.vox; }   # each voxel an object of the list

tap() { tap_by 3 "$@"; }

# The window point "x y" inside rectangle $1 ("x y w h"): its middle, or
# $2, $3 inside it.
inside() {
  local x y w h
  read -r x y w h <<<"$1"
  [ -n "$x" ] || fail "no rectangle to point into"
  echo "$((x + ${2:-$((w / 2))})) $((y + ${3:-$((h / 2))}))"
}

# The real pointer to window point "x y".
to() {
  local x y
  read -r x y <<<"$1"
  xdotool mousemove --window "$WID" "$x" "$y" || fail "xdotool mousemove $1"
}

# One notch of wheel button B (4 up, 5 down) where the pointer is; returns
# once the editor is at rest and the window shows a new picture (the notch
# was handled and drawn).
notch_drawn() { drawn_after "a notch ($1)" xdotool click "$1"; }
# N such notches, each drawn before the next is sent; then the picture
# settles.
notches() {
  local i
  for i in $(seq 1 "$1"); do notch_drawn "$2"; done
  settle
}

# The same notches sent 20 ms apart while the editor is held; then it goes
# on and settles.
queued_notches() {
  hold_editor
  xdotool click --repeat "$1" --delay 20 "$2" || fail "xdotool click $2"
  let_editor_go
  settle
}

# Shot A's rectangle R ("x y w h") as shot A-NAME.
crop() {
  local x y w h
  read -r x y w h <<<"$3"
  convert "$SHOTS/$1.png" -crop "${w}x${h}+${x}+${y}" +repage "$SHOTS/$1-$2.png" || fail "cannot crop $1"
}
# Shots A and B the same inside rectangle R, named NAME: same_in A B NAME R.
same_in() {
  crop "$1" "$3" "$4"
  crop "$2" "$3" "$4"
  expect_same "$1-$3" "$2-$3"
}
# Shots A and B differ inside rectangle R: differ_in A B WHAT NAME R.
differ_in() {
  crop "$1" "$4" "$5"
  crop "$2" "$4" "$5"
  expect_step "$3" "$1-$4" "$2-$4"
}

# The block of voxels loaded, the object editor shown (its front view
# active), a new primitive the current object.
load_and_create() {
  load_only_file            # block.vox
  tap 711
  tap 567                   # "Create"
}

# The list page's object list ("x y w h"), from the table taken at start:
# a page only chooses which controls are drawn, their places stay.
list_rect() {
  LIST="$(rect_where '$2 == 210 && $4 == 100133')"
  [ -n "$LIST" ] || fail "no object list of the list page in the table"
}

# The notch up over the slider that aims the wheel at it, the nudge if
# asked, the list's tab, the pointer over the list.
slider_then_list() {
  to "$(inside "$RANGE")"
  xdotool click 4 || fail "xdotool click 4"  # its picture may stay as it was
  settle
  if [ "${1:-}" = nudge ]; then
    to "$(inside "$FRONT")"
    xdotool key shift+Right || fail "xdotool key shift+Right"
    settle
  fi
  tap 712
  to "$(inside "$LIST")"
}
# Back on the object editor: shot NAME-0, and NAME-1 after Ctrl+Z.
editor_and_undo() {
  tap 711
  to "$(inside "$FRONT")"
  picture "$1-0"
  xdotool key ctrl+z || fail "xdotool key ctrl+z"
  picture "$1-1"
}

scenario() {
  load_and_create
  xdotool key ctrl+a m || fail "xdotool key ctrl+a m"
  RANGE="$(rect 485)" FRONT="$(rect 101)"
  list_rect

  slider_then_list nudge
  picture 1-list
  notches 3 5
  shot 2-one-at-a-time
  differ_in 1-list 2-one-at-a-time "3 notches down one at a time over the object list" list "$LIST"
  editor_and_undo 3-one-at-a-time
  differ_in 3-one-at-a-time-0 3-one-at-a-time-1 "Ctrl+Z undoing the nudge" front "$FRONT"

  slider_then_list
  queued_notches 3 4
  shot 4-queued-back
  same_in 1-list 4-queued-back list "$LIST"
  tap 711

  slider_then_list nudge
  queued_notches 3 5
  shot 5-queued
  same_in 2-one-at-a-time 5-queued list "$LIST"
  editor_and_undo 6-queued
  same_in 3-one-at-a-time-0 6-queued-0 slider "$RANGE"
  same_in 3-one-at-a-time-0 6-queued-0 front "$FRONT"
  same_in 3-one-at-a-time-1 6-queued-1 front "$FRONT"
}
