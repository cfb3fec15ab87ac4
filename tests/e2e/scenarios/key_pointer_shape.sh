# Modifier and letter keys pressed and let go with the pointer at rest, from
# the real X server's keyboard and pointer (xdotool without --window), with
# no window manager. The pointer keeps the shape of the control under it:
# the text beam over a text field, the handle's shape over a gizmo handle,
# whichever control has the keyboard's focus (the front view). Over the
# front view away from the gizmo Shift held shows the add pointer, and its
# release the plain one again.
#
#  1. The front view made the active view, the start scene's current object
#     all selected with the move modifier (the gizmo shown).
#  2. The pointer over the name field: Shift, Q, and Shift held and let go
#     leave its shape as the move gave it.
#  3. The pointer onto the x arrow: the same keys leave the handle's shape.
#  4. The pointer into the empty front view: the plain shape; Shift held
#     gives another (the add pointer), its release the plain one.
#  5. The editor held (as one busy with a redraw), and meanwhile the pointer
#     onto the x arrow and Shift pressed and let go: let go, the handle's
#     shape.

# The keys that must leave the shape $1 as it is, over the place named $2.
keys_keep() {
  local k
  for k in "key shift" "key q" "keydown shift" "keyup shift" "keydown alt" "keyup alt"; do
    # shellcheck disable=SC2086
    xdotool $k || fail "xdotool $k"
    settle
    expect_shape "$1" "$k over $2"
  done
}

scenario() {
  window_place
  read -r OX OY <<<"$PLACE"

  # [SECTION] 1. The gizmo in the active front view
  select_all_moving 1-selected
  x_handle_in 1-selected 101
  local hx=$HX hy=$HY
  local x y w h
  read -r x y w h <<<"$(rect 101)"
  local ex=$((x + 20)) ey=$((y + h - 20))

  # [SECTION] 2. Over the name field
  read -r x y w h <<<"$(rect 413)"
  [ -n "$x" ] || fail "no name field drawn"
  shape_by_hand $((x + w / 2 - 20)) $((y + h / 2))
  local beam=$SHAPE
  keys_keep "$beam" "the name field"

  # [SECTION] 3. Over the x arrow
  shape_by_hand "$hx" "$hy"
  local handle=$SHAPE
  [ "$handle" != "$beam" ] || fail "the x arrow's shape is the text beam's ($beam)"
  keys_keep "$handle" "the x arrow"

  # [SECTION] 4. Shift over the empty front view
  shape_by_hand "$ex" "$ey"
  local plain=$SHAPE
  [ "$plain" != "$handle" ] || fail "the empty view's shape is the x arrow's ($plain)"
  xdotool keydown shift || fail "xdotool keydown shift"
  settle
  pointer_shape
  local add=$POINTER
  xdotool keyup shift || fail "xdotool keyup shift"
  [ "$add" != "$plain" ] || fail "Shift held over the empty front view left the plain shape ($plain)"
  settle
  expect_shape "$plain" "Shift let go over the empty front view"
  picture 4-at-rest

  # [SECTION] 5. Queued behind a busy editor
  hold_editor
  xdotool mousemove $((OX + hx)) $((OY + hy)) keydown shift keyup shift || fail "xdotool onto the x arrow, Shift"
  let_editor_go
  settle
  expect_shape "$handle" "onto the x arrow and Shift, queued"
  picture 5-queued
  echo "text beam $beam; x arrow $handle; plain $plain; Shift held $add"
}
