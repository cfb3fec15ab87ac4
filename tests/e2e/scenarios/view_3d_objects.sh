# Objects in the 3D view, seen from above at a slant (the view turned 45
# degrees down with the "rotate" tool). A Quad plane and then a Circ tube
# are created; on the list page the Quad's eye shows the plane inside the
# tube: both are drawn, and the tube keeps every pixel the plane does not
# cover (its far inner wall, a back face, stays culled whatever is drawn
# before it). Two voxels side by side are painted right of the tube with
# the vertex page's "voxel" tool; "Front Merge" on the list page hides them
# and makes the flat "Voxel merge", which the 3D view draws from the front.
#
# New objects mirror a sky that shimmers with the clock, so two pictures of
# the same scene differ in their colours: the 3D view is judged by what is
# drawn at all, each pixel told from the picture of an empty scene (a Light,
# which draws nothing, current).

# [SECTION] Helpers of this scenario
# Taps by the control table taken at start (tap_by), each let settle (so a
# shot straight after one is of the settled picture): the pages lay their
# controls out at start like every other, so the rectangles stay valid on
# every page.
tap() { tap_by 3 "$@"; }
# Row N (from 0) of the list page's object list (list index 210): its eye
# (x below 22) or its name.
list_eye() { tap_by 2 210 10 $((17 * $1 + 8)); }
list_name() { tap_by 2 210 80 $((17 * $1 + 8)); }
# A press DX, DY from the middle of control ID, dragged to DX2, DY2 from
# there and released.
drag_in() {
  local x y w h
  read -r x y w h <<<"$(rect "$1")"
  [ -n "$x" ] || fail "no drawn control numbered $1"
  x=$((x + w / 2)) y=$((y + h / 2))
  xdotool mousemove --window "$WID" $((x + $2)) $((y + $3)) mousedown 1 || fail "xdotool mousedown"
  sleep 0.2
  xdotool mousemove --window "$WID" $((x + $4)) $((y + $5)) || fail "xdotool mousemove"
  sleep 0.2
  xdotool mouseup 1 || fail "xdotool mouseup"
  settle
}

# What the 3D view draws in shot S: a picture of its control, white where
# S differs from the empty scene's shot, black elsewhere.
EMPTY=1-empty
drawn() {
  [ -f "$WORK/$1.drawn.png" ] && return 0
  locate 104
  convert "$SHOTS/$1.png" "$SHOTS/$EMPTY.png" -alpha off -crop "$CROP" +repage -compose difference -composite \
    -separate -evaluate-sequence max -threshold 0 "$WORK/$1.drawn.png" || fail "cannot compare shot $1 with $EMPTY"
}
# The number of white pixels in the convert expression's result.
white() { convert "$@" -format '%[fx:round(mean * w * h)]' info: || fail "cannot count pixels of $*"; }
# The 3D view draws something in A that it does not draw in B, or the other way.
expect_drawn_differ() {
  drawn "$1"
  drawn "$2"
  [ "$(white "$WORK/$1.drawn.png" "$WORK/$2.drawn.png" -compose difference -composite)" -gt 0 ] ||
    fail "shots $1 and $2 show the same shapes in the 3D view"
}
# The 3D view draws at least N pixels more in A than in B.
expect_drawn_more() {
  drawn "$1"
  drawn "$2"
  local a b
  a="$(white "$WORK/$1.drawn.png")"
  b="$(white "$WORK/$2.drawn.png")"
  [ $((a - b)) -ge "$3" ] || fail "the 3D view draws $a pixels in $1 and $b in $2: not $3 more"
}
# Every pixel the 3D view draws in A and not in C is drawn in B as well: what
# B adds to A (shown alone in C) takes nothing of A away but what it covers.
expect_drawn_kept() {
  drawn "$1"
  drawn "$2"
  drawn "$3"
  local lost
  lost="$(white "$WORK/$1.drawn.png" \( "$WORK/$3.drawn.png" -negate \) -compose multiply -composite \
                \( "$WORK/$2.drawn.png" -negate \) -compose multiply -composite)"
  [ "$lost" = 0 ] || fail "$lost pixels the 3D view draws in $1 (and not in $3) are not drawn in $2"
}

scenario() {
  shot 0-start

  # The 3D view turned 45 degrees down; the frames after the turn show it.
  tap 814  # "rotate"
  drag_in 104 0 0 0 -45
  tap 813  # "select" again

  # An empty scene: a Light, which draws nothing, current.
  tap 556  # the extras page
  tap 941  # "Light"
  tap 950  # "Create"
  tap 712  # the list page: rows "tree", "Light"
  shot "$EMPTY"
  expect_differ 0-start "$EMPTY" 104  # the start's "tree" is gone, the grid seen at a slant

  tap 711
  tap 552  # the first primitive page
  tap 567  # "Create": a Quad plane, current
  shot 2-quad
  expect_drawn_more 2-quad "$EMPTY" 1000
  tap 564  # "Circ"
  tap 544  # "tube"
  tap 567  # "Create": the tube, current; the Quad is not shown
  shot 3-tube
  expect_drawn_differ 2-quad 3-tube

  tap 712  # rows "tree", "Light", "Quad", "Circle"
  shot 4-tube-alone
  list_eye 2  # the Quad shown
  shot 5-tube-and-plane
  expect_drawn_differ 4-tube-alone 5-tube-and-plane  # the plane inside the tube
  list_name 2  # the Quad current: the tube, not shown, is left out
  shot 6-plane-alone
  expect_drawn_more 5-tube-and-plane 6-plane-alone 1000  # the tube beside the plane
  expect_drawn_kept 4-tube-alone 5-tube-and-plane 6-plane-alone

  # Two voxels side by side, cells 6 and 7 across, right of the tube: a
  # press in the front view and a drag one cell to the right mark the box,
  # "Create" fills it.
  tap 711
  tap 555  # the vertex page
  tap 909  # "voxel" (add)
  drag_in 101 150 0 172 0
  shot 7-box
  tap 920  # "Create"
  shot 8-voxels
  expect_drawn_more 8-voxels 7-box 50

  tap 712  # rows "tree", "Light", "Quad", "Circle", "voxel", "voxel"
  shot 9-voxels-listed
  tap 999  # "Front Merge": the voxels hidden, "Voxel merge" current
  shot 10-front-merged
  expect_differ 9-voxels-listed 10-front-merged 101  # the sheet's two squares in the front view
  expect_drawn_differ 9-voxels-listed 10-front-merged
  list_name 2  # the Quad current; the sheet stays shown
  shot 11-sheet-shown
  list_eye 6  # the sheet hidden
  shot 12-sheet-hidden
  expect_drawn_more 11-sheet-shown 12-sheet-hidden 50  # the 3D view drew the sheet
}
