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

prepare() {
  mkdir -p a b c || return 1
  touch a/one.txt b/one.txt b/two.txt c/one.txt c/two.txt c/three.txt
}

# A click on the list's first row: a/, or the first file of a folder opened.
first_row() { with_all_controls click 300 40 12; }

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
}
