# The wheel turned by the real X server's pointer (xdotool click 4 and 5
# without --window) while the editor is busy: notches queued behind a held
# editor (SIGSTOP, as a long redraw holds it) are read at once, each is
# handled, in order with the moves and keys among them, and the window is
# drawn once for them; they end where the same notches one at a time (each
# drawn before the next) end, to the pixel. Each notch acts on the control
# under the pointer, however many reach the editor together (wheel_targets
# turns the wheel over one control after another); each control first takes
# one notch alone the other way, as a hand's turn begins.
# With a wavy sheet (12,482 triangles, 124,002 in a Release build; an .obj
# comes in at a twentieth of its size, a small square in the views) and a
# .vox block of many voxels (each an object of the list) loaded, on the
# list page:
#  1. the object list: notches down one at a time, the same number up
#     queued (the list back where it was), and down queued (where the
#     notches one at a time left it); the queued notches cost the editor a
#     fraction of the CPU time the notches one at a time cost (a redraw,
#     not one per notch);
#  2. notches down over the list mixed with moves to the 3D view and back
#     and the grid's key (g) there, queued, end as one at a time;
#  3. the top view's pan over the sheet, as 1.
# (wheel_runs_pages turns the wheel over a slider and the file list.)
#
# Sized for the build (the sanitizer build draws about ten times slower).

if [ "$SANITIZED" = 1 ]; then
  readonly VOXELS=800 SHEET_SIDE=79 NOTCHES=4
else
  readonly VOXELS=20000 SHEET_SIDE=249 NOTCHES=6
fi

prepare() {
  vox_block "$VOXELS" >block.vox
  wavy_sheet "$SHEET_SIDE" >sheet.obj
}

tap() { tap_by 3 "$@"; }

# The other way of wheel button $1.
back() { if [ "$1" = 4 ]; then echo 5; else echo 4; fi; }

# Notches of the real pointer's wheel (xdotool's buttons) while the editor
# is held, then it goes on and the picture settles. Arguments as xdotool's
# (click B, mousemove_relative DX DY, key K), separated by "--".
queued() {
  hold_editor
  local step=()
  for arg in "$@" --; do
    if [ "$arg" = -- ]; then
      [ "${#step[@]}" -gt 0 ] && { xdotool "${step[@]}" || fail "xdotool ${step[*]}"; }
      step=()
      sleep 0.03
    else
      step+=("$arg")
    fi
  done
  let_editor_go
  settle
}

# Runs a helper with the table's drawn object list numbered "objlist" and
# the drawn top view "topview" (the view's rulers carry its number too).
with_named() {
  with_table '{ if ($4 == 100133 && $6 == 1 && $7 >= 0) $3 = "objlist";
                if ($3 == 102 && $5 == 100100 && $6 == 1) $3 = "topview"; print }' "$@"
}

# [SECTION] Notches over the control under the pointer: NAME for the shots,
# BUTTON (4 up, 5 down), REGION the control whose picture is compared (the
# 3D view's shading moves with the clock); then the notches one at a time,
# the other way queued, this way queued. CPU_ONE and CPU_QUEUED to what the
# last two cost.
turn() {
  local name=$1 b=$2 region=$3 i n=$NOTCHES before
  xdotool click "$(back "$b")" || fail "xdotool click"  # a turn begins here
  settle
  shot "$name-0"
  cpu_ticks
  before=$CPU
  local shown=$PRESENTS
  for i in $(seq 1 "$n"); do
    xdotool click "$b" || fail "xdotool click $b"
    settle
  done
  cpu_ticks
  CPU_ONE=$((CPU - before))
  SHOWN_ONE=$((PRESENTS - shown))
  shot "$name-1-one-at-a-time"
  with_named expect_step "$n notches ($b) one at a time over the $name" "$name-0" "$name-1-one-at-a-time" "$region"
  queued $(for i in $(seq 1 "$n"); do echo click "$(back "$b")" --; done)
  shot "$name-2-queued-back"
  with_named expect_same "$name-0" "$name-2-queued-back" "$region"
  cpu_ticks
  before=$CPU
  shown=$PRESENTS
  queued $(for i in $(seq 1 "$n"); do echo click "$b" --; done)
  cpu_ticks
  CPU_QUEUED=$((CPU - before))
  SHOWN_QUEUED=$((PRESENTS - shown))
  shot "$name-3-queued"
  with_named expect_same "$name-1-one-at-a-time" "$name-3-queued" "$region"
  echo "$n notches over the $name cost the editor $CPU_ONE CPU ticks and $SHOWN_ONE pictures one at a time," \
    "$CPU_QUEUED ticks and $SHOWN_QUEUED pictures queued"
}

# The queued notches draw fewer than half the pictures as many one at a time
# draw (counted by the editor: its CPU time on a loaded machine says less).
expect_cheaper() {
  [ $((2 * SHOWN_QUEUED)) -lt "$SHOWN_ONE" ] ||
    fail "$NOTCHES queued notches over the $1 drew $SHOWN_QUEUED pictures, one at a time $SHOWN_ONE: each drew the window"
}

scenario() {
  shot 0-start
  tap 710                   # load page: block.vox, sheet.obj
  tap 300 40 34             # sheet.obj
  tap 801                   # "Load"
  press 712                 # the list page, its objects
  relayout 712
  local lx ly lw lh
  read -r lx ly lw lh <<<"$(rect_where '$4 == 100133 && $6 == 1 && $7 >= 0')"
  [ -n "$lx" ] || fail "no object list drawn on the list page"
  tap 710
  tap 300 40 12             # block.vox
  tap 801
  press 712
  picture 1-loaded
  expect_step "the sheet and the block loaded" 0-start 1-loaded

  # [SECTION] 1. The object list
  xdotool mousemove --window "$WID" $((lx + lw / 2)) $((ly + lh / 2)) || fail "xdotool mousemove"
  settle
  turn list 5 objlist
  expect_cheaper "object list"

  # [SECTION] 2. Notches, moves and a key, queued
  # The grid's key over the 3D view, between notches over the list.
  local gx gy
  read -r gx gy _ _ <<<"$(rect_where '$3 == 104 && $6 == 1')"
  [ -n "$gx" ] || fail "no 3D view drawn on the list page"
  local to_view="mousemove --window $WID $((gx + 40)) $((gy + 40))"
  local to_list="mousemove --window $WID $((lx + lw / 2)) $((ly + lh / 2))"
  local grid="key g"
  shot list-mixed-0
  local step
  for step in "click 5" "$to_view" "$grid" "$to_list" "click 5" "click 5"; do
    # shellcheck disable=SC2086
    xdotool $step || fail "xdotool $step"
    settle
  done
  shot list-mixed-1-one-at-a-time
  with_named expect_step "notches, moves and g one at a time" list-mixed-0 list-mixed-1-one-at-a-time objlist
  expect_step "g over the 3D view (its grid switch)" list-mixed-0 list-mixed-1-one-at-a-time 811
  # shellcheck disable=SC2086
  queued click 4 -- click 4 -- $to_view -- $grid -- $to_list -- click 4
  shot list-mixed-2-queued-back
  with_named expect_same list-mixed-0 list-mixed-2-queued-back objlist
  expect_same list-mixed-0 list-mixed-2-queued-back 811
  # shellcheck disable=SC2086
  queued click 5 -- $to_view -- $grid -- $to_list -- click 5 -- click 5
  shot list-mixed-3-queued
  with_named expect_same list-mixed-1-one-at-a-time list-mixed-3-queued objlist
  expect_same list-mixed-1-one-at-a-time list-mixed-3-queued 811

  # [SECTION] 3. The top view over the sheet
  local vx vy vw vh
  read -r vx vy vw vh <<<"$(rect_where '$3 == 102 && $5 == 100100 && $6 == 1')"
  [ -n "$vx" ] || fail "no top view drawn on the list page"
  xdotool mousemove --window "$WID" $((vx + vw / 2)) $((vy + vh / 3)) || fail "xdotool mousemove"
  settle
  turn top-view 4 topview
  expect_cheaper "top view"
}
