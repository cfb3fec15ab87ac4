# Full screen and the states around it under a window manager (openbox).
# Quit in full screen, the settings keep the state, and the place and size
# outside it: started again, the window is in full screen, and "Restore To
# Default" gives it the start's size at 200, 100, moved left just far
# enough to stay on the screen with its frame, showing the start's picture
# (it kept the screen's size: the settings had judged full screen by the
# size, and kept the screen's). Then Maximize, Full Screen and Full Screen
# again: the window is maximized once more, its frame on the screen (it was
# left unmaximized at the maximized size, its frame past the screen's
# edges), and the quit keeps that state with the start's size.
WINDOW_MANAGER=openbox

rest_pointer() {
  xdotool mousemove --window "$WID" 60 $((HEIGHT + MENU_STRIP - 10)) || fail "xdotool mousemove"
}

# Fails unless the window manager holds the window maximized, its frame on
# the screen, at the size $1 (after what $2 says).
expect_maximized() {
  local w h left right top bottom x y screen_w screen_h
  window_size
  frame_extents
  window_place
  read -r w h <<<"$SIZE"
  read -r left right top bottom <<<"$FRAME"
  read -r x y <<<"$PLACE"
  IFS=x read -r screen_w screen_h <<<"$SCREEN_SIZE"
  echo "$2: the drawing area is at $PLACE, $SIZE, in a frame of $FRAME"
  xprop -id "$WID" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT || fail "$2: the window is not maximized"
  [ "$SIZE" = "$1" ] || fail "$2: the window is $SIZE, not $1"
  [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] && [ $((x + w + right)) -le "$screen_w" ] &&
    [ $((y + h + bottom)) -le "$screen_h" ] || fail "$2: the frame runs past the screen"
}

scenario() {
  window_place
  local start_place=$PLACE maximized
  rest_pointer
  picture 0-start

  window_menu "$MENU_FULL_SCREEN_Y"
  start_again
  grep -q 'WindowState="fullscreen"' "$SETTINGS" || fail "the settings keep no full-screen state"
  expect_settings "${start_place% *}" "${start_place#* }" "$WIDTH" "$HEIGHT"
  window_size
  [ "$SIZE" = "${SCREEN_SIZE/x/ }" ] || fail "started again after a quit in full screen, the window is $SIZE"
  shot 1-started-full-screen
  window_menu "$MENU_RESTORE_Y"
  window_size
  [ "$SIZE" = "$WIDTH $((HEIGHT + MENU_STRIP))" ] ||
    fail "Restore To Default after a start in full screen left the window at $SIZE, not $WIDTH $((HEIGHT + MENU_STRIP))"
  fitted_place 200 100
  window_place
  [ "$PLACE" = "$FIT" ] || fail "Restore To Default after a start in full screen: the drawing area is at $PLACE, not $FIT"
  rest_pointer
  picture 2-restored
  expect_same 0-start 2-restored

  window_menu "$MENU_MAXIMIZE_Y"
  window_size
  maximized=$SIZE
  expect_maximized "$maximized" "Maximize"
  window_menu "$MENU_FULL_SCREEN_Y"
  window_size
  [ "$SIZE" = "${SCREEN_SIZE/x/ }" ] || fail "Full Screen left the maximized window at $SIZE"
  window_menu "$MENU_FULL_SCREEN_Y"
  expect_maximized "$maximized" "Maximize, Full Screen and Full Screen"
  shot 3-maximized-again
  quit_editor
  grep -q 'WindowState="maximized"' "$SETTINGS" || fail "the settings keep no maximized state"
  expect_settings "${FIT% *}" "${FIT#* }" "$WIDTH" "$HEIGHT"
}
