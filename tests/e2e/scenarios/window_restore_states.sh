# "Restore To Default" from the states a window manager (openbox) holds,
# whatever came between: after Maximize, Minimize and the manager bringing
# the window back (the manager still holds it maximized, while SDL's flags
# had forgotten it), and from full screen (where the manager takes the
# frame away and gives it back only after the program has asked for the
# place). Each time the window gets its default size at 200, 100 (moved
# left just far enough to stay on the screen with its frame), the picture
# fills it (the start's picture, not a smaller one in a corner of a larger
# window), and the settings file keeps the window's real place and size.
WINDOW_MANAGER=openbox

rest_pointer() {
  xdotool mousemove --window "$WID" 60 $((HEIGHT + MENU_STRIP - 10)) || fail "xdotool mousemove"
}

# Fails unless the window has its default size, at 200, 100 fitted to the
# screen, showing the start's picture (after what $1 says; $2 names the shot).
expect_default() {
  window_size
  [ "$SIZE" = "$WIDTH $((HEIGHT + MENU_STRIP))" ] || fail "$1: the window is $SIZE, not $WIDTH $((HEIGHT + MENU_STRIP))"
  fitted_place 200 100
  window_place
  [ "$PLACE" = "$FIT" ] || fail "$1: the drawing area is at $PLACE, not at $FIT"
  rest_pointer
  picture "$2"
  expect_same 0-start "$2"
  echo "$1: the drawing area is at $PLACE, $SIZE"
}

scenario() {
  rest_pointer
  picture 0-start

  window_menu "$MENU_MAXIMIZE_Y"
  window_menu "$MENU_MINIMIZE_Y"
  bring_back
  window_size
  [ "$SIZE" != "$WIDTH $((HEIGHT + MENU_STRIP))" ] || fail "the window came back from Minimize not maximized"
  shot 1-back-maximized
  window_menu "$MENU_RESTORE_Y"
  expect_default "Restore To Default after Maximize and Minimize" 2-restored

  window_menu "$MENU_FULL_SCREEN_Y"
  window_size
  [ "$SIZE" = "${SCREEN_SIZE/x/ }" ] || fail "Full Screen left the window at $SIZE"
  shot 3-full-screen
  window_menu "$MENU_RESTORE_Y"
  expect_default "Restore To Default from full screen" 4-restored
  quit_editor
  expect_settings "${PLACE% *}" "${PLACE#* }" "$WIDTH" "$HEIGHT"
}
