# A rig built on the bone page, a box dragged in its bone map, and a
# key-frame animation of two primitives played and stopped.
#
#  1. Two "Create" presses on the object editor (a quad, then, with the
#     triangle shape chosen, a triangle).
#  2. Bone page: a new rig, "Hub" and two leg bones: their boxes appear in
#     the bone map and their bones in the 2D views.
#  3. The move tool, then a drag of the root's box across the map: the
#     box follows the pointer while the button is held.
#  4. "animate" tab: both primitives shown (their eyes in the object list:
#     new primitives are made hidden), a new animation, both taken as keys
#     0 and 1 ("Visible" twice), key 0 placed at the timeline's start and
#     key 1 at its end ("addframe").
#  5. "anim": shots a second apart differ (the playhead moves) and so does
#     the 3D view (the animation blends between the keys); a second press
#     stops it, and the picture stands still.
#
# A step that changes nothing ("Create", the shape radios, the bones, the
# bone-box drag, playback) fails the run, naming it.
#
# Clicks whose effects need no picture in between are sent one after the
# other and the picture is awaited once: each click is handled, and drawn,
# before the next one's press is looked at.

readonly FRAME_STRIP=kind100226 TIMELINE=kind100227

# Runs a runner helper with the drawn controls numbered "kind<draw kind>":
# the timeline and the frame strip carry the number 0, as labels do.
with_kinds() { with_table '{ $3 = "kind" $4; print }' "$@"; }
# A click with no wait for the picture, the pointer resting on the control
# 0.1 s first (move), which keeps two on one control (the leg bone, "Visible")
# further apart than a double click. Every control of the table counts as
# drawn: the bone page's rig tab keeps the places start-up gave it, though
# start-up drew none of it.
quick() {
  with_all_controls move "$@"
  click_at "$X" "$Y"
}
quick_kind() {
  with_kinds move "$@"
  click_at "$X" "$Y"
}
# The width and height of the first drawn control of a draw kind.
size_of_kind() {
  local r
  r="$(with_kinds rect "$1")"
  [ -n "$r" ] || fail "no drawn control of $1"
  read -r _ _ W H <<<"$r"
}

scenario() {
  # [SECTION] 1. Two primitives
  shot 0-start
  click 567
  shot 1-first-create
  expect_step '"Create" (567) makes no object' 0-start 1-first-create 101
  quick 560
  quick 567
  picture 2-second-create
  expect_step 'the triangle shape (560) and "Create" make no second primitive unlike the first' 1-first-create 2-second-create 104

  # [SECTION] 2. Rig, hub and two leg bones
  quick 714
  quick 923
  picture 3-new-rig
  quick 924
  quick 925
  quick 925
  picture 4-bones
  with_all_controls expect_differ 3-new-rig 4-bones 416
  expect_differ 3-new-rig 4-bones 101

  # [SECTION] 3. The root's box (cells -4..3 by 0..7), grabbed in column 0,
  # row 3 and dragged ten cells right
  quick 911
  local mx my mw mh
  read -r mx my mw mh <<<"$(with_all_controls rect 416)"
  [ -n "$mh" ] || fail "no bone map"
  xdotool mousemove --window "$WID" $((mx + mw / 2 + 1)) $((my + mh * 28 / 50 + 1)) || fail "xdotool mousemove"
  sleep 0.1
  xdotool mousedown 1 || fail "xdotool mousedown"
  picture 5-grabbed
  xdotool mousemove --window "$WID" $((mx + mw * 7 / 10 + 1)) $((my + mh * 28 / 50 + 1)) || fail "xdotool mousemove"
  picture 6-dragged
  xdotool mouseup 1 || fail "xdotool mouseup"
  with_all_controls expect_step "the root's box does not follow the drag in the bone map" 5-grabbed 6-dragged 416

  # [SECTION] 4. A new animation with both primitives as keys 0 and 1
  quick 1123
  relayout 714 1123
  # New primitives are made hidden: the eyes of their rows (Quad and Tri,
  # the second and third rows after "tree") show them, so that "Visible"
  # takes them as keys and the 3D view draws them.
  quick_kind kind100133 5 $((17 + 8))
  quick_kind kind100133 5 $((2 * 17 + 8))
  quick 1130
  quick 1135
  quick 1135
  size_of_kind $TIMELINE
  local timeline_w=$W
  size_of_kind $FRAME_STRIP
  quick_kind $FRAME_STRIP 2 2
  quick_kind $TIMELINE 1 2
  quick 1140
  quick_kind $FRAME_STRIP 2 $((H - 2))
  quick_kind $TIMELINE $((timeline_w - 2)) 2
  quick 1140
  picture 8-keys

  # [SECTION] 5. Play, then stop
  quick 1138
  sleep 0.5
  shot 9-playing-a
  shot_until_step "the 3D view stood still while the animation played" 9-playing-a 9-playing-b 104
  echo "3D view: $DIFF pixels differ between the playing shots"
  quick 1138
  picture 10-stopped
}
