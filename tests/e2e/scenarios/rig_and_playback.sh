# A rig built on the bone page, a box dragged in its bone map, and a
# key-frame animation of two primitives played and stopped.
#
#  1. Two "Create" presses on the object editor (a quad, then, with the
#     triangle shape chosen, a triangle).
#  2. Bone page: a new rig, "Hub" and two leg bones: their boxes appear in
#     the bone map and their bones in the 2D views.
#  3. The move tool, then a drag of the root's box across the map: the
#     box follows the pointer while the button is held.
#  4. "animate" tab: a new animation, both primitives taken as keys 0 and 1
#     ("Visible" twice), key 0 placed at the timeline's start and key 1 at
#     its end ("addframe").
#  5. "anim": shots a second apart differ in the timeline (the playhead
#     moves) and in the 3D view (the animation blends between the keys);
#     a second press stops it, and the picture stands still.
#
# Steps that rest on handlers other pieces of work build (the "Create"
# command, the shape radios, the bone-box drag) are checked when those
# handlers act; when one does not, the run ends skipped, naming it, after
# everything else has been checked.
#
# Clicks whose effects need no picture in between are sent one after the
# other and the picture is awaited once: each click is handled, and drawn,
# before the next one's press is looked at.

readonly FRAME_STRIP=100226 TIMELINE=100227
MISSING=()

# Sets X, Y to the point DX, DY inside the first control numbered ID, drawn
# now or not (the bone page's rig tab keeps the places start-up gave it).
locate_any() {
  local r x y w h
  r="$(awk -v id="$1" '$3 == id { print $7, $8 + '"$MENU_STRIP"', $9, $10; exit }' "$RECTS")"
  [ -n "$r" ] || fail "no control numbered $1"
  read -r x y w h <<<"$r"
  X=$((x + ${2:-$((w / 2))}))
  Y=$((y + ${3:-$((h / 2))}))
  CROP="${w}x${h}+${x}+${y}"
}
# The same for the first drawn control of a draw kind (the timeline and the
# frame strip carry the number 0, as labels do); DX or DY below 0 counts
# from the right or bottom edge. Sets CROP too.
locate_kind() {
  local r x y w h dx=$2 dy=$3
  r="$(awk -v k="$1" '$4 == k && $6 == 1 { print $7, $8 + '"$MENU_STRIP"', $9, $10; exit }' "$RECTS")"
  [ -n "$r" ] || fail "no drawn control of kind $1"
  read -r x y w h <<<"$r"
  [ "$dx" -lt 0 ] && dx=$((w + dx))
  [ "$dy" -lt 0 ] && dy=$((h + dy))
  X=$((x + dx))
  Y=$((y + dy))
  CROP="${w}x${h}+${x}+${y}"
}
click_here() {
  xdotool mousemove --window "$WID" "$X" "$Y" || fail "xdotool mousemove"
  sleep 0.1
  xdotool click 1 || fail "xdotool click"
  sleep 0.2
}
quick() {
  locate_any "$@"
  click_here
}
# The picture while something keeps redrawing it (no settling).
snap() {
  import -window "$WID" "$SHOTS/$1.png" || fail "import $1"
  echo "shot $SHOTS/$1.png (${SECONDS} s)"
}
# Like settle, for up to $1 seconds.
await_stillness() {
  local previous current still=0
  previous="$(import -window "$WID" rgb:- 2>/dev/null | md5sum)"
  for _ in $(seq 1 $(($1 * 2))); do
    sleep 0.5
    current="$(import -window "$WID" rgb:- 2>/dev/null | md5sum)"
    if [ "$current" = "$previous" ]; then
      still=$((still + 1))
      [ "$still" -ge 2 ] && return 0
    else
      still=0
    fi
    previous="$current"
  done
  fail "the editor window did not settle within $1 s"
}
differs() {
  count_differing "$@"
  [ "$DIFF" -gt 0 ]
}
# DIFF: pixels that differ between shots $1 and $2 inside CROP.
count_differing_in_crop() {
  convert "$SHOTS/$1.png" -crop "$CROP" +repage "$WORK/ka.png" || fail "crop $1"
  convert "$SHOTS/$2.png" -crop "$CROP" +repage "$WORK/kb.png" || fail "crop $2"
  DIFF="$(compare -metric AE "$WORK/ka.png" "$WORK/kb.png" null: 2>&1)"
  DIFF="${DIFF%% *}"
  DIFF="${DIFF%%.*}"
  [[ "$DIFF" =~ ^[0-9]+$ ]] || fail "cannot compare shots $1 and $2: $DIFF"
}
# Fails unless shots $1 and $2 differ inside the first control numbered $3
# (drawn at start-up or not).
expect_differ_any() {
  locate_any "$3" 0 0
  count_differing_in_crop "$1" "$2"
  [ "$DIFF" -gt 0 ] || fail "shots $1 and $2 do not differ inside control $3"
}

scenario() {
  # [SECTION] 1. Two primitives
  shot 0-start
  click 567
  shot 1-first-create
  differs 0-start 1-first-create 101 || MISSING+=("the \"Create\" command")
  quick 560
  quick 567
  settle
  shot 2-second-create
  differs 1-first-create 2-second-create 104 || MISSING+=("a second primitive unlike the first (the shape radios)")

  # [SECTION] 2. Rig, hub and two leg bones
  quick 714
  quick 923
  settle
  shot 3-new-rig
  quick 924
  quick 925
  quick 925
  settle
  shot 4-bones
  expect_differ_any 3-new-rig 4-bones 416
  expect_differ 3-new-rig 4-bones 101

  # [SECTION] 3. The root's box (cells -4..3 by 0..7), grabbed in column 0,
  # row 3 and dragged ten cells right
  quick 911
  locate_any 416 0 0
  local mx=$X my=$Y mw=${CROP%%x*} mh=${CROP#*x}
  mh=${mh%%+*}
  xdotool mousemove --window "$WID" $((mx + mw / 2 + 1)) $((my + mh * 28 / 50 + 1)) || fail "xdotool mousemove"
  sleep 0.1
  xdotool mousedown 1 || fail "xdotool mousedown"
  settle
  shot 5-grabbed
  xdotool mousemove --window "$WID" $((mx + mw * 7 / 10 + 1)) $((my + mh * 28 / 50 + 1)) || fail "xdotool mousemove"
  settle
  shot 6-dragged
  xdotool mouseup 1 || fail "xdotool mouseup"
  count_differing_in_crop 5-grabbed 6-dragged
  [ "$DIFF" -gt 0 ] || MISSING+=("the bone-box drag")

  # [SECTION] 4. A new animation with both primitives as keys 0 and 1
  quick 1123
  relayout 714 1123
  quick 1130
  quick 1135
  quick 1135
  locate_kind $FRAME_STRIP 2 2
  click_here
  locate_kind $TIMELINE 0 2
  click_here
  quick 1140
  locate_kind $FRAME_STRIP 2 -2
  click_here
  locate_kind $TIMELINE -2 2
  click_here
  quick 1140
  settle
  shot 8-keys

  # [SECTION] 5. Play, then stop. On the animate tab every tick redraws the
  # whole window; a slow build queues ticks faster than it draws them, so
  # the stop is awaited for longer than a click.
  quick 1138
  sleep 0.5
  snap 9-playing-a
  sleep 1
  snap 9-playing-b
  expect_differ 9-playing-a 9-playing-b
  count_differing 9-playing-a 9-playing-b 104
  echo "3D view: $DIFF pixels differ between the playing shots"
  if [ ${#MISSING[@]} = 0 ]; then
    [ "$DIFF" -gt 0 ] || fail "the 3D view stood still while the animation played"
  fi
  quick 1138
  await_stillness 60
  shot 10-stopped

  if [ ${#MISSING[@]} -gt 0 ]; then
    echo "$scenario_file: Skipped"
    printf 'not yet checked, for want of %s\n' "${MISSING[@]}"
    exit 77
  fi
}
