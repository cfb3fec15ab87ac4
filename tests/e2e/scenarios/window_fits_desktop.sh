# The window fits the desktop with its frame, under a window manager
# (openbox) on a 1280 x 900 screen. Maximized at the quit, the window is
# stored as large as the screen less the title bar; started again, it is
# cut to what the screen leaves after the frame, and placed so that the
# frame lies on the screen (it reached 6 rows below the screen). "Restore
# To Default" gives back that size (the one of the start) at 200, 100, moved
# just far enough to fit (it stuck out 200 pixels to the right, the status
# bar below the screen). The picture fills the window each time, and the
# settings keep what the window has.
WINDOW_MANAGER=openbox
SCREEN_SIZE=1280x900

# Fails unless the window with its frame fills the screen exactly, its
# picture filling the window (after what $1 says; shot $2).
expect_fitted() {
  local w h left right top bottom x y
  window_size
  frame_extents
  window_place
  read -r w h <<<"$SIZE"
  read -r left right top bottom <<<"$FRAME"
  read -r x y <<<"$PLACE"
  [ "$top" -gt 0 ] || fail "$1: openbox gave the window no title bar"
  echo "$1: the drawing area is at $PLACE, $SIZE, in a frame of $FRAME"
  [ "$x" = "$left" ] && [ "$y" = "$top" ] && [ $((w + left + right)) = 1280 ] && [ $((h + top + bottom)) = 900 ] ||
    fail "$1: the window with its frame does not fit the 1280 x 900 screen"
  xdotool mousemove --window "$WID" 60 $((h - 10)) || fail "xdotool mousemove"  # over the status bar
  picture "$2"
  local corner
  corner="$(convert "$SHOTS/$2.png" -format "%[pixel:p{$((w - 3)),$((h - 3))}]" info:)"
  [ "$corner" != "srgb(0,0,0)" ] || fail "$1: the picture does not fill the window (bottom right $corner)"
}

scenario() {
  window_menu "$MENU_MAXIMIZE_Y"
  start_again
  expect_fitted "started again after a quit maximized" 1-started
  local started=$SIZE at=$PLACE w h

  window_menu "$MENU_MAXIMIZE_Y"
  window_size
  [ "$SIZE" != "$started" ] || fail "Maximize left the window at $SIZE"
  window_menu "$MENU_RESTORE_Y"
  expect_fitted "Restore To Default" 2-restored
  [ "$SIZE $PLACE" = "$started $at" ] || fail "Restore To Default: not the start's size and place"
  expect_same 1-started 2-restored

  quit_editor
  read -r w h <<<"$SIZE"
  expect_settings "${PLACE% *}" "${PLACE#* }" "$w" $((h - MENU_STRIP))
}
