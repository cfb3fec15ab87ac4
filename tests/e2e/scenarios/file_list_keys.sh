# The load page's file list under the real keyboard (xdotool without
# --window), in a working folder holding a/, b/ and c/ (one, two and three
# files, so that each folder shows otherwise).
#  1. One key at a time, each drawn before the next: the first row clicked
#     lights a/; Down then Return open b/ (BackSpace then comes back with
#     b/ lit).
#  2. The same two keys from a/ lit, typed while the editor is held
#     (SIGSTOP, as a long redraw holds it), then let go: it reads them at
#     once and handles each before drawing, and opens b/ too. It opened a/:
#     the list's current entry was its painter's, and Return opened what
#     the last picture lit.
#  3. From a/ lit, Down four times past the end and Up, queued: b/ lit, as
#     when b/ was left above. It lit c/: the clamp at the end was the
#     painter's, and the Up was lost.
#  4. In b/ (its first row lit), BackSpace and Down, queued: c/ lit, as
#     when c/ is opened and left. It lit b/: the folder just left was lit by
#     the painter, and the Down was lost.

prepare() {
  mkdir -p a b c || return 1
  touch a/one.txt b/one.txt b/two.txt c/one.txt c/two.txt c/three.txt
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
  # The first row of the list: a/ (or the first file of a folder opened).
  local first_row="$list 40 12"
  relayout 710  # the load page's controls as its tab lays them out
  refocus       # that description's window took the keyboard focus
  click 710
  # shellcheck disable=SC2086
  click $first_row
  shot 1-a-lit

  # [SECTION] 1, 2. Down, Return: one at a time, then queued
  keys_one_at_a_time Down Return
  shot 2-b-one-at-a-time
  expect_step "Down, Return" 1-a-lit 2-b-one-at-a-time "$list"
  keys_one_at_a_time BackSpace
  shot 3-back-b-lit
  # shellcheck disable=SC2086
  click $first_row
  keys_queued Down Return
  shot 4-b-queued
  expect_same 2-b-one-at-a-time 4-b-queued "$list"

  # [SECTION] 3. Down past the end four times, Up, queued: as b/ lit above
  keys_one_at_a_time BackSpace
  # shellcheck disable=SC2086
  click $first_row
  shot 5-a-lit-again
  expect_same 1-a-lit 5-a-lit-again "$list"
  keys_queued Down Down Down Down Up
  shot 6-b-lit-queued
  expect_same 3-back-b-lit 6-b-lit-queued "$list"

  # [SECTION] 4. In b/, BackSpace, Down, queued: as c/ opened and left
  keys_one_at_a_time Return
  # shellcheck disable=SC2086
  click $first_row
  keys_queued BackSpace Down
  shot 7-c-lit-queued
  expect_step "BackSpace, Down in b/" 4-b-queued 7-c-lit-queued "$list"
  keys_one_at_a_time Return BackSpace
  shot 8-c-opened-and-left
  expect_same 7-c-lit-queued 8-c-opened-and-left "$list"
}
