# Clicks of the real X server's pointer (xdotool click without --window)
# queued behind a slow redraw: with a big wavy sheet loaded (every redraw
# of the window takes a good while), clicks sent while the editor is held
# (SIGSTOP, as a long redraw holds it; the server stamps each press 0.3 s
# after the one before, so none makes a double click) are read at once,
# each press and release is handled, in order, and the window is drawn once
# for them: the editor shows a fraction of the pictures the same clicks one
# at a time (each drawn before the next) make it show (it says how many),
# where each press and each release drew the whole window. They end where
# the clicks one at a time end, to the pixel (the 3D view left out: its
# shading moves with the clock).
#
# The clicks: the list page's tab, the open mark of the sheet's row in the
# object list (its face rows listed below it), the Particles section and
# back to Objects, the object editor's tab, the face pick mode, and a press
# in the middle of the 3D view (which the tab left without a canvas until
# the page is drawn: the press picks in the one its redraw would have made).
# Then the way back, queued: a press on nothing in the 3D view (no face
# selected), the vertex pick mode, the list's tab, the open mark again, the
# editor's tab and a press on nothing in the front view (the active view).

prepare() { big_sheet; }

# Window points of the clicks, "x y" each, from the table taken at start:
# a page only chooses which controls are drawn, their places stay.
point_of() {
  local x y w h
  read -r x y w h <<<"$(awk -v v="$1" '$3 == v { print $7, $8 + '"$MENU_STRIP"', $9, $10; exit }' "$RECTS")"
  [ -n "$x" ] || fail "no control numbered $1"
  echo "$((x + ${2:-$((w / 2))})) $((y + ${3:-$((h / 2))}))"
}

# Clicks the points given ("x y" each), each drawn before the next.
one_at_a_time() {
  local p x y
  for p in "$@"; do
    read -r x y <<<"$p"
    xdotool mousemove --window "$WID" "$x" "$y" || fail "xdotool mousemove"
    xdotool click 1 || fail "xdotool click"
    settle
  done
}

# The same, sent while the editor is held; then it goes on and settles.
queued() {
  local p x y
  hold_editor
  for p in "$@"; do
    read -r x y <<<"$p"
    xdotool mousemove --window "$WID" "$x" "$y" || fail "xdotool mousemove"
    xdotool click 1 || fail "xdotool click"
    sleep 0.3
  done
  let_editor_go
  settle
}

# Shots A and B are the same but inside the 3D view, blacked out in both.
expect_same_but_3d() {
  local x y w h
  read -r x y w h <<<"$(rect 104)"
  [ -n "$x" ] || fail "no 3D view drawn at start"
  for s in "$1" "$2"; do
    convert "$SHOTS/$s.png" -fill black -draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))" \
      "$SHOTS/$s-no3d.png" || fail "cannot black out the 3D view in $s"
  done
  expect_same "$1-no3d" "$2-no3d"
}

scenario() {
  shot 0-start
  load_only_file            # sheet.obj
  tap_by 3 711              # the object editor: the sheet in the views
  local front
  front="$(point_of 101 20 20)"
  one_at_a_time "$front"    # the front view active
  picture 1-sheet-loaded
  expect_step "the loaded sheet in the front view" 0-start 1-sheet-loaded 101

  relayout 712
  local lx ly lw lh
  read -r lx ly lw lh <<<"$(rect_where '$4 == 100133 && $6 == 1 && $7 >= 0')"
  [ -n "$lx" ] || fail "no object list drawn on the list page"
  relayout 711
  local list editor particles objects face vertex view nothing open
  list="$(point_of 712)" editor="$(point_of 711)" particles="$(point_of 414)" objects="$(point_of 415)"
  face="$(point_of 577)" vertex="$(point_of 575)" view="$(point_of 104)" nothing="$(point_of 104 10 10)"
  open="$((lx + 30)) $((ly + 8))"  # the sheet's row, its open mark
  local there=("$list" "$open" "$particles" "$objects" "$editor" "$face" "$view")
  local back=("$nothing" "$vertex" "$list" "$open" "$editor" "$front")

  answered
  local before=$PRESENTS
  one_at_a_time "${there[@]}"
  local one=$((PRESENTS - before))
  shot 2-one-at-a-time
  expect_step "the clicks one at a time (the face pick mode lit)" 1-sheet-loaded 2-one-at-a-time 577

  # The way back leaves the list's click on the swatches (the sheet's
  # second colour taken): the views and the pick modes are compared.
  queued "${back[@]}"
  shot 3-queued-back
  local id
  for id in 101 102 103 575 577; do expect_same 1-sheet-loaded 3-queued-back "$id"; done

  answered
  before=$PRESENTS
  queued "${there[@]}"
  local drawn_queued=$((PRESENTS - before))
  shot 4-queued
  expect_same_but_3d 2-one-at-a-time 4-queued
  echo "${#there[@]} clicks drew $one pictures one at a time, $drawn_queued queued"
  [ $((2 * drawn_queued)) -lt "$one" ] ||
    fail "${#there[@]} queued clicks drew $drawn_queued pictures, one at a time $one: each press and release drew the window"
}
