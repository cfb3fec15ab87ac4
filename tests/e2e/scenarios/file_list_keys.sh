# The load page's file list under the real keyboard (xdotool without
# --window), in a working folder holding a/, b/ and c/ (one, two and three
# files, so that each folder shows otherwise). The list's place is the one
# start-up gives it, which its tab keeps.
#  1. One key at a time, each drawn before the next: the first row clicked
#     lights a/; Down then Return open b/ (its first row lit); BackSpace
#     comes back with b/ lit, and Down lights c/.
#  2. From a/ lit, Down and Return typed while the editor is held (SIGSTOP,
#     as a long redraw holds it), then let go: it reads them at once and
#     handles each before drawing, and opens b/ as one at a time. It opened
#     a/: the list's current entry was its painter's, and Return opened what
#     the last picture lit.
#  3. There, BackSpace and Down queued: c/ lit, as one at a time. It lit
#     b/: the folder just left was lit by the painter, and the Down was lost.
#  4. From a/ lit, Down four times past the end and Up, queued: b/ lit, as
#     after BackSpace from b/. It lit c/: the clamp at the end was the
#     painter's, and the Up was lost.
# The places list beside it (its places Desktop, Home, Documents, Music and
# Pictures in the run's home folder), given the keyboard by a press with
# Ctrl (the command key: such a press only moves the focus):
#  5. One key at a time: a press on Desktop, then Down lights Home and Down
#     Documents (each showing its folder).
#  6. From Desktop, Down, Down queued: Documents, as one at a time. It
#     showed Home: each Down stepped from the place the last picture marked.
#  7. A press on Documents, then Up, Up one at a time (Desktop), and the
#     same Ups queued after the same press: Desktop again. It showed Home.

prepare() {
  mkdir -p a b c ../Desktop ../Documents ../Music ../Pictures || return 1
  touch a/one.txt b/one.txt b/two.txt c/one.txt c/two.txt c/three.txt
}

# A click on the list's first row: a/, or the first file of a folder opened.
first_row() { with_all_controls click 300 40 12; }

# The places list (number 3, on the load page the first drawn) and a press
# on its row K (0 the PLACES header, 1 Desktop, 2 Home, 3 Documents).
readonly places=3
place_row() { with_all_controls click "$places" 40 $((22 * $1 + 11)); }
# A press with Ctrl below its rows (above the object list, which covers
# its lower half): the keyboard's focus, nothing opened.
focus_places() {
  with_all_controls move "$places" 40 $((22 * 12 + 11))
  xdotool keydown ctrl click 1 keyup ctrl || fail "xdotool ctrl+click on the places list"
  settle
}

# The real keyboard's keys, one at a time: each handled and drawn before
# the next.
keys_one_at_a_time() {
  local k
  for k in "$@"; do
    xdotool key "$k" || fail "xdotool key $k"
    settle
  done
}

# The real keyboard's keys typed while the editor is held, then let go.
keys_queued() {
  hold_editor
  xdotool key --delay 40 "$@" || fail "xdotool key $*"
  let_editor_go
  settle
}

scenario() {
  local list=300
  click 710  # load page
  first_row
  shot 1-a-lit

  # [SECTION] 1. One at a time
  keys_one_at_a_time Down Return
  shot 2-b-opened
  with_all_controls expect_step "Down, Return" 1-a-lit 2-b-opened "$list"
  keys_one_at_a_time BackSpace
  shot 3-b-lit
  keys_one_at_a_time Down
  shot 4-c-lit

  # [SECTION] 2. Down, Return queued
  first_row
  keys_queued Down Return
  shot 5-b-opened-queued
  with_all_controls expect_same 2-b-opened 5-b-opened-queued "$list"

  # [SECTION] 3. In b/, BackSpace, Down queued
  keys_queued BackSpace Down
  shot 6-c-lit-queued
  with_all_controls expect_same 4-c-lit 6-c-lit-queued "$list"

  # [SECTION] 4. Down past the end four times, Up, queued
  first_row
  keys_queued Down Down Down Down Up
  shot 7-b-lit-queued
  with_all_controls expect_same 3-b-lit 7-b-lit-queued "$list"

  # [SECTION] 5. The places list, one key at a time
  focus_places
  place_row 1
  shot 8-desktop
  keys_one_at_a_time Down
  shot 9-home
  with_all_controls expect_step "Down in the places list" 8-desktop 9-home "$places"
  keys_one_at_a_time Down
  shot 10-documents
  with_all_controls expect_step "a second Down in the places list" 9-home 10-documents "$places"

  # [SECTION] 6. From Desktop, Down, Down queued
  place_row 1
  keys_queued Down Down
  shot 11-documents-queued
  expect_same 10-documents 11-documents-queued

  # [SECTION] 7. A press on Documents, then Up, Up: one at a time, queued
  place_row 3
  keys_one_at_a_time Up Up
  shot 12-desktop-after-ups
  with_all_controls expect_step "Up, Up after the press on Documents" 10-documents 12-desktop-after-ups "$places"
  place_row 3
  keys_queued Up Up
  shot 13-desktop-after-ups-queued
  expect_same 12-desktop-after-ups 13-desktop-after-ups-queued
}
