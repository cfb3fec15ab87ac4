# Groups and text objects as a user builds them on the list page.
#
#  1. Two "Create" presses on the object editor: a quad, then (triangle
#     shape chosen) a triangle. New primitives are hidden; on the list page
#     the eyes of their rows (1 and 2, under "tree") show them.
#  2. "Groups": New, then Add Visible: the group's row opens on its two
#     members and the "<Add Visible objects>" row. The primitives' eyes hide
#     them again: the 3D view still shows both, drawn as the current group's
#     members; the eye of the first member row hides that member, and the
#     3D view loses it.
#  3. "Fonts": New (the 2D views show the font guide lines), the quad shown
#     again, the character "A" pressed in the font grid and Add Visible:
#     with the quad hidden once more, the views show it as the text object's
#     "A". Remove takes it out again.
#
# Clicks are sent one after another and the picture awaited before a shot:
# the editor handles (and draws) each click before it looks at the next.

# "x y w h" of the first control the awk condition picks from the table.
rect_where() { awk "$1"' { print $7, $8 + '"$MENU_STRIP"', $9, $10; exit }' "$RECTS"; }
# The eye of row N (from 0) of the object list shown (each list section
# has its own; the objects section's is list index 210, where start-up
# placed it).
row_eye() {
  local x y w h
  read -r x y w h <<<"$(rect_where '$4 == 100133 && $7 >= 0 && ($6 == 1 || $2 == 210)')"
  [ -n "$x" ] || fail "no object list"
  click_at $((x + 10)) $((y + 17 * $1 + 8))
}
# The list page's section tab TAB (draw kind 100146: the bone maps carry
# the groups tab's number too) pressed, and the controls described again as
# the section lays them out.
section() {
  local index
  index="$(awk -v t="$1" '$3 == t && $4 == 100146 { print $2; exit }' "$RECTS")"
  [ -n "$index" ] || fail "no section tab $1"
  local x y w h
  read -r x y w h <<<"$(rect_where '$2 == '"$index")"
  click_at $((x + w / 2)) $((y + h / 2))
  describe_controls --press 712 --press-index "$index"
}
# Runs a runner helper with the drawn object list numbered "objlist" (the
# lists carry 0 and -999, as labels do).
with_list() { with_table '{ if ($4 == 100133 && $6 == 1 && $7 >= 0) $3 = "objlist"; print }' "$@"; }

scenario() {
  # [SECTION] 1. Two primitives, shown
  shot 0-start
  press 567
  press 560
  press 567
  press 712
  row_eye 1
  row_eye 2
  picture 1-shown
  expect_differ 0-start 1-shown 104  # the quad and the triangle

  # [SECTION] 2. A group of both
  section 416
  press 450
  picture 2-new-group
  press 453
  picture 3-members
  with_list expect_differ 2-new-group 3-members objlist  # the member rows
  row_eye 1
  row_eye 2
  picture 4-primitives-hidden
  row_eye 4  # the group is row 3, its members rows 4 and 5
  picture 5-member-hidden
  expect_differ 4-primitives-hidden 5-member-hidden 104

  # [SECTION] 3. A text object whose "A" is the quad
  section 420
  press 1100
  picture 6-new-font
  # The triangle left in the 3D view was the group's: with the text object
  # current (and the group hidden, as new objects are) it is gone.
  expect_differ 5-member-hidden 6-new-font 104
  row_eye 1
  local gx gy gw gh
  read -r gx gy gw gh <<<"$(rect 1105)"
  [ -n "$gh" ] || fail "no font grid"
  # "A" is character 33: column 9, row 2 of 12 by 8.
  click_at $((gx + gw * 9 / 12 + gw / 24)) $((gy + gh * 2 / 8 + gh / 16))
  press 1103
  row_eye 1
  picture 7-font-a
  expect_differ 6-new-font 7-font-a 104  # the quad, drawn as the font's "A"
  expect_differ 6-new-font 7-font-a 101
  press 1104
  picture 8-removed
  expect_same 6-new-font 8-removed 104  # the empty scene again
}
