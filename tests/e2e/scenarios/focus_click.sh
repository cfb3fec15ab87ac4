# The click that gives the editor the focus acts once, like any click,
# under a window manager (openbox) that passes such clicks on to the
# window. Another program's window has the focus; the editor is held still
# (hold_editor, as a long redraw holds it) while one click is made through
# the real pointer, so that it reads the focus and the press together, as
# it does whenever it is busy at that click: SDL drops such a press unless
# told to pass it on (an idle editor often read the two far enough apart
# that SDL kept the press anyway). What the one click made is counted, on
# the list page: "bg" steps the 3D view's background once at the press (a
# press made twice steps it twice; "minus" gives the background before it
# back only after exactly one step), and "Duplicate" adds one row to the
# object list at the click (a press made twice still clicks once).
#  1. After a fresh start.
#  2. After a drag whose release went to the other window (pressed over
#     the status bar and held, the other window takes the focus, the
#     pointer goes over it and lets go there): the editor's window system
#     still holds the button and takes the next press as no change, and
#     the editor makes that press itself.
WINDOW_MANAGER=openbox

focused_window() {
  FOCUSED="$(xdotool getwindowfocus 2>/dev/null)"
}

# The other program's window at point $1, $2 of the editor's window,
# 200 x 60; OTHER_X, OTHER_Y a screen point inside it.
other_window_at() {
  window_place
  local px py
  read -r px py <<<"$PLACE"
  OTHER_X=$((px + $1 + 100))
  OTHER_Y=$((py + $2 + 30))
  other_window $((px + $1)) $((py + $2)) 200 60
}

# One click on control $1 through the real pointer while the other window
# has the focus, with the editor stopped from before the press until
# openbox has given it the focus and passed the press on; then the pointer
# rests over the status bar.
focusing_click() {
  with_all_controls locate "$1"
  focused_window
  if [ "$FOCUSED" = "$WID" ]; then
    xdotool windowactivate --sync "$OTHER" || fail "cannot give the other window the focus"
    sleep 0.5  # SDL takes a focus change 200 ms after the server tells it
    focused_window
    [ "$FOCUSED" != "$WID" ] || fail "the editor kept the focus"
  fi
  xdotool mousemove --window "$WID" "$X" "$Y" || fail "xdotool mousemove to control $1"
  hold_editor
  xdotool click 1 || { let_editor_go; fail "xdotool click on control $1"; }
  sleep 0.3
  let_editor_go
  focused_window
  [ "$FOCUSED" = "$WID" ] || fail "the click on control $1 gave the editor no focus (window $FOCUSED has it)"
  sleep 0.3
  xdotool mousemove --window "$WID" 60 770 || fail "xdotool mousemove to the status bar"
}

# The 3D view's top band, where only the background and the ground grid
# are drawn, stands for the view.
in_background() { with_table '$3 == 104 { $10 = 40 } { print }' "$@"; }

# "bg" by one focusing click, then one step back ("minus"): the background
# of shot 0-start again, as it is only after exactly one step.
one_background_step() {
  focusing_click 812
  key minus
  shot "$1-bg-and-back"
  in_background count_differing 0-start "$1-bg-and-back" 104
  [ "$DIFF" = 0 ] ||
    fail "$2: one click on bg and one step back do not give the background before it (they differ by $DIFF pixels)"
}

# ROWS: the rows of the object list in shot $1 that hold a name's white
# pixels. The list page's object list is list index 210, where start-up
# placed it.
object_rows() {
  local x y w h
  read -r x y w h <<<"$(awk '$2 == 210 { print $7, $8 + '"$MENU_STRIP"', $9, $10; exit }' "$RECTS")"
  [ -n "$x" ] || fail "no object list at list index 210"
  ROWS="$(convert "$SHOTS/$1.png" -crop "$((w - 66))x${h}+$((x + 66))+${y}" +repage \
    -channel RGB -separate -evaluate-sequence min -threshold 93% -scale "1x${h}!" -depth 8 txt:- |
    awk -F'[,: ]+' '/^0,/ && !/#000000/ { row[int($2 / 17)] = 1 } END { n = 0; for (r in row) n++; print n }')"
  [[ "$ROWS" =~ ^[0-9]+$ ]] || fail "cannot count the object list's rows in $1: $ROWS"
}

# "Duplicate" by one focusing click: the object list has $3 rows after it.
one_object_made() {
  focusing_click 424
  picture "$1-duplicate"
  object_rows "$1-duplicate"
  [ "$ROWS" = "$3" ] || fail "$2: one click on Duplicate made $((ROWS - $3 + 1)) objects (the list has $ROWS rows, not $3)"
}

# A drag whose release the editor never gets: the button is pressed over
# the status bar and held, the other window takes the focus, and the
# pointer goes over it and lets go there.
lost_drag() {
  xdotool mousemove --window "$WID" 60 770 mousedown 1 || fail "xdotool press on the status bar"
  sleep 0.2
  xdotool windowactivate --sync "$OTHER" || fail "cannot give the other window the focus"
  sleep 0.5  # SDL lets its grab go with the focus
  glide 60 "$OTHER_Y" $((OTHER_X - 60)) 5
  sleep 0.3
  xdotool mouseup 1 || fail "xdotool mouseup over the other window"
}

scenario() {
  click 712
  xdotool mousemove --window "$WID" 60 770 || fail "xdotool mousemove to the status bar"
  picture 0-start
  object_rows 0-start
  [ "$ROWS" = 1 ] || fail "the object list has $ROWS rows at the start, not 1 (the tree)"

  # [SECTION] 1. After a fresh start
  other_window_at 900 900
  one_background_step 1 "after a fresh start"
  one_object_made 1 "after a fresh start" 2

  # [SECTION] 2. After a drag whose release went elsewhere
  lost_drag
  one_background_step 2 "after a lost drag"
  lost_drag
  one_object_made 2 "after a lost drag" 3
  close_other
}
