# Keys reach only a text field the user sees. On the object editor the Name
# field is clicked, z typed and Enter pressed: it reads "treez". On the
# texture page, with the pointer over the 3D view, Enter, q, w and Enter:
# the Name field, hidden there but still holding the focus, takes none of
# them, and the texture page's "Called" field never shows the editing box;
# w is the editor's layout key there (the front view grows). Back on the
# object editor the Name still reads "treez".
# Then keys queued behind a busy editor, from the real server's keyboard
# (xdotool without --window): the Name field edited again, 24 letters
# typed while the editor is held, as one busy with a slow redraw. Let go, it
# reads them all at once and handles each: the field then shows what the
# same letters typed one at a time (after 24 BackSpaces) show, and the
# editor drew far fewer pictures for them (a redraw or two, not 24: it
# says how many it has shown).

scenario() {
  local name=413 called=967 view3d=104
  shot 0-start
  click "$name"
  key z
  key Return
  picture 1-named
  expect_step "typing z into the Name field" 0-start 1-named "$name"

  click 716  # texture page
  move "$view3d"
  picture 2-texture
  key Return
  picture 3-enter
  # The texture page's field is only laid out, not drawn, in the table taken
  # at start.
  with_all_controls expect_same 2-texture 3-enter "$called"
  key q
  key w
  key Return
  picture 4-typed
  with_all_controls expect_same 2-texture 4-typed "$called"
  expect_step "w as the layout key" 3-enter 4-typed 101

  click 711  # object editor
  picture 5-back
  expect_same 1-named 5-back "$name"

  # [SECTION] Keys queued behind a busy editor
  local letters=abcdefghijklmnopqrstuvwx
  click "$name"  # the edit again, the caret at the end
  picture 6-editing
  local before=$PRESENTS queued
  hold_editor
  xdotool type --delay 40 "$letters" || fail "xdotool type"
  let_editor_go
  picture 7-queued
  queued=$((PRESENTS - before))
  expect_step "24 letters typed while the editor was busy" 6-editing 7-queued "$name"
  local i
  for i in $(seq 1 ${#letters}); do key_drawn BackSpace; done
  picture 8-erased
  expect_same 6-editing 8-erased "$name"
  before=$PRESENTS
  for i in $(seq 0 $((${#letters} - 1))); do key_drawn "${letters:$i:1}"; done
  picture 9-one-at-a-time
  local one=$((PRESENTS - before))
  echo "the 24 letters drew $queued pictures queued, $one typed one at a time"
  # Each letter typed alone draws the window; queued, they share one redraw.
  [ $((3 * queued)) -lt "$one" ] ||
    fail "the queued letters drew $queued pictures, one at a time $one: each queued key drew the window"
  expect_same 7-queued 9-one-at-a-time "$name"
  key Return
}
