# The window comes back where it was, under a window manager that frames it
# with a border and a title bar. From a fresh settings folder the drawing
# area opens at the default place, 200, 100; quit and started again, it is
# there once more (it had walked a border right and a title bar down at
# every start). A place stored at the desktop's corner keeps the frame's
# title bar on the desktop; "Restore To Default" then takes the drawing
# area back to 200, 100, and the settings file keeps that at the quit.
WINDOW_MANAGER=openbox

# The "Window" menu's title on the strip, and its "Restore To Default" row
# (the sixth, after two rows, a separator, a row and a separator).
readonly WINDOW_MENU_X=20 WINDOW_MENU_Y=10 RESTORE_X=60 RESTORE_Y=108

prepare() {
  rm -f "$SETTINGS"
}

# Fails unless the drawing area is at $1 (after what $2 says).
expect_place() {
  window_place
  [ "$PLACE" = "$1" ] || fail "$2: the drawing area is at $PLACE, not at $1"
  echo "$2: the drawing area is at $PLACE"
}

# Fails unless the settings file keeps the place $1 $2.
expect_kept() {
  grep -q "XPos=\"$1\"" "$SETTINGS" && grep -q "YPos=\"$2\"" "$SETTINGS" ||
    fail "the settings file keeps another place than $1 $2: $(grep -a Pos "$SETTINGS" | tr -d '\r' | tr '\n' ' ')"
}

scenario() {
  expect_place "200 100" "first start"
  start_again
  expect_place "200 100" "second start"
  quit_editor
  expect_kept 200 100

  sed -i 's/XPos="200"/XPos="0"/; s/YPos="100"/YPos="0"/' "$SETTINGS"
  start_again
  # "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
  local left top
  read -r left top <<<"$(xprop -id "$WID" _NET_FRAME_EXTENTS | tr -d ',' | awk '{ print $3, $5 }')"
  [ -n "$top" ] && [ "$top" -gt 0 ] || fail "openbox gave the window no title bar"
  expect_place "$left $top" "stored at the desktop's corner"

  xdotool mousemove --window "$WID" "$WINDOW_MENU_X" "$WINDOW_MENU_Y" click 1 || fail "xdotool click"
  picture 1-window-menu
  xdotool mousemove --window "$WID" "$RESTORE_X" "$RESTORE_Y" click 1 || fail "xdotool click"
  settle
  expect_place "200 100" "Restore To Default"
  quit_editor
  expect_kept 200 100
}
