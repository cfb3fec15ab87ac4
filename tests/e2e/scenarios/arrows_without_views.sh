# The arrows on the pages that show none of the views (load, save), from
# the real keyboard (xdotool without --window), with every modifier (none,
# Shift, Ctrl, Alt and their pairs): they move the list or field that holds
# the keys and never the current object, and leave its undo snapshot alone.
# This scenario takes the load page; arrows_without_views_save (ARROWS_PAGE
# save) the save page. The start scene's current object all selected with
# the move modifier:
#  1. Shift+Right in the editor nudges the selection (0.1 units, about 25
#     columns at this zoom): the snapshot Undo is to give back.
#  2. Load page: the file list, its first row clicked, then the places list
#     given the keys by a press with Ctrl. Save page: its name field given
#     them by a press with Ctrl, then being edited (a plain press; Return
#     ends the edit). On each, Down and Right with each modifier, each drawn
#     before the next, and Left, Up, Right, Right, Down, Down with each
#     modifier typed while the editor is held (SIGSTOP, as a long redraw
#     holds it), then let go. Back on the object editor the front view is as
#     before the page: a nudge of each would have left the selection right
#     of and below it (Shift+Down three times from the list once moved it
#     0.3 units down), and Ctrl+Z gives back the place before step 1's
#     nudge (each unseen arrow took the snapshot).
#  3. Save page scenario only: the object editor's name field given the keys
#     by a press with Ctrl: Shift+Right nudges the selection there, one at a
#     time, and Shift+Left queued behind the held editor takes it back.
# Under openbox (the _openbox scenarios) Ctrl+Alt and Shift+Alt with an
# arrow are the window manager's (they switch desktops, or send the window
# to another): those two pairs are left out there.

ARROWS_PAGE=${ARROWS_PAGE:-load}

prepare() {
  mkdir -p a b c ../Desktop ../Documents ../Music ../Pictures || return 1
  touch a/one.txt b/one.txt b/two.txt c/one.txt c/two.txt c/three.txt
}

# The modifiers besides none.
modifiers() {
  echo shift+ ctrl+ alt+ shift+ctrl+
  [ -n "$WINDOW_MANAGER" ] || echo shift+alt+ ctrl+alt+
}

# Left, Up, Right, Right, Down, Down with each modifier, as xdotool's key
# names.
arrow_keys() {
  local m k
  for m in "" $(modifiers); do
    for k in Left Up Right Right Down Down; do printf '%s ' "${m}$k"; done
  done
}

# The pointer over the status bar, where no arrow has a step of its own.
rest_pointer() { xdotool mousemove --window "$WID" 60 770 || fail "xdotool mousemove"; }

# A press with Ctrl (the command key: it only moves the keyboard's focus) at
# DX, DY inside control $1 (its middle when left out).
focus_with_ctrl() {
  with_all_controls move "$@"
  xdotool keydown ctrl click 1 keyup ctrl || fail "xdotool ctrl+click on control $1"
  settle
}

# Down and Right with each modifier, 0.6 s apart: each is handled and drawn
# before the next comes (a key on these pages takes about 0.3 s in the
# sanitizer build); then every arrow with every modifier typed while the
# editor is held.
all_arrows() {
  local m k keys
  for m in "" $(modifiers); do
    for k in Down Right; do
      xdotool key "${m}$k" || fail "xdotool key ${m}$k on $1"
      sleep 0.6
    done
  done
  settle
  read -r -a keys <<<"$(arrow_keys)"
  hold_editor
  xdotool key --delay 20 "${keys[@]}" || fail "xdotool key (queued) on $1"
  let_editor_go
  settle
}

scenario() {
  select_all_moving 0-selected

  # [SECTION] 1. A nudge in the editor
  xdotool key shift+Right || fail "xdotool key shift+Right"
  picture 1-nudged
  expect_step "Shift+Right in the editor" 0-selected 1-nudged 101

  # [SECTION] 2. The arrows on the page
  if [ "$ARROWS_PAGE" = load ]; then
    click 710
    with_all_controls click 300 40 12  # the file list's first row: it holds the keys
    picture 2-list
    all_arrows "the file list"
    picture 3-list-after
    with_all_controls expect_step "the arrows in the file list" 2-list 3-list-after 300
    focus_with_ctrl 3 40 $((22 * 12 + 11))  # the places list, below its rows
    all_arrows "the places list"
  else
    click 713
    focus_with_ctrl 802
    all_arrows "the name field"
    picture 2-field-focused
    with_all_controls click 802
    picture 3-editing
    with_all_controls expect_step "the press on the name field starts its edit" 2-field-focused 3-editing 802
    all_arrows "the name field being edited"
    xdotool key Return || fail "xdotool key Return"
  fi
  picture 5-page-after
  click 711
  rest_pointer
  picture 6-editor-after
  expect_same 1-nudged 6-editor-after 101
  xdotool key ctrl+z || fail "xdotool key ctrl+z"
  rest_pointer
  picture 7-undone
  expect_same 0-selected 7-undone 101

  # [SECTION] 3. The object editor's name field holding the keys
  [ "$ARROWS_PAGE" = save ] || return 0
  focus_with_ctrl 413
  rest_pointer
  picture 8-name-focused
  xdotool key shift+Right || fail "xdotool key shift+Right"
  picture 9-nudged-from-the-field
  expect_step "Shift+Right with the name field holding the keys" 8-name-focused 9-nudged-from-the-field 101
  arrow_moved 8-name-focused 9-nudged-from-the-field
  local x y w h
  read -r x y w h <<<"$(rect 101)"
  local step=$((((w < h ? w : h) - 80) / 10))  # 0.1 units: the view's pixels per unit / 10
  echo "Shift+Right with the name field holding the keys moved the x arrow $MOVED columns ($step expected)"
  [ "$MOVED" -ge $((step - 1)) ] && [ "$MOVED" -le $((step + 1)) ] ||
    fail "Shift+Right moved the x arrow $MOVED columns, not $step"
  hold_editor
  xdotool key shift+Left || fail "xdotool key shift+Left"
  let_editor_go
  rest_pointer
  picture 10-back-queued
  expect_same 8-name-focused 10-back-queued 101
}
