# "Restore To Default" from the states a window manager (openbox) holds,
# whatever came between: after Maximize, Minimize and the manager bringing
# the window back (the manager still holds it maximized, while SDL's flags
# had forgotten it), and from full screen (where the manager takes the
# frame away and gives it back only after the program has asked for the
# place). Each time the window gets its default size at 200, 100 (moved
# left just far enough to stay on the screen with its frame), the picture
# fills it (the start's picture, not a smaller one in a corner of a larger
# window), and the settings file keeps the window's real place and size.
# Then the manager ends, and nobody acts on Full Screen but the editor: it
# gives the window the screen itself, the picture filling it, and its place
# and size back on leaving (the window had stayed as it was while the
# editor laid itself out for the screen, and the quit stored that size).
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

  end_window_manager
  refocus  # the focus went with the manager, and the status bar shows it
  settle
  window_place
  local place=$PLACE corner
  window_menu "$MENU_FULL_SCREEN_Y"
  window_size
  window_place
  [ "$SIZE $PLACE" = "${SCREEN_SIZE/x/ } 0 0" ] || fail "no manager: Full Screen left the window at $SIZE, $PLACE"
  shot 5-full-screen-no-manager
  corner="$(convert "$SHOTS/5-full-screen-no-manager.png" -format "%[pixel:p{${SCREEN_SIZE%x*}-3,${SCREEN_SIZE#*x}-3}]" info:)"
  [ "$corner" != "srgb(0,0,0)" ] || fail "no manager: the picture does not fill the screen (bottom right $corner)"
  window_menu "$MENU_FULL_SCREEN_Y"
  window_size
  window_place
  [ "$SIZE $PLACE" = "$WIDTH $((HEIGHT + MENU_STRIP)) $place" ] ||
    fail "no manager: after Full Screen twice the window is $SIZE at $PLACE, not $WIDTH $((HEIGHT + MENU_STRIP)) at $place"
  rest_pointer
  picture 6-back-no-manager
  expect_same 0-start 6-back-no-manager
  quit_editor
  expect_settings "${PLACE% *}" "${PLACE#* }" "$WIDTH" "$HEIGHT"
}
