# The window fits the desktop with its frame, under a window manager
# (openbox) on a 1280 x 900 screen. A settings file of an earlier version,
# written at a quit maximized, keeps a window as large as the screen less
# the title bar; started with it, the window is cut to what the screen
# leaves after the frame, and placed so that the frame lies on the screen
# (it reached 6 rows below the screen). "Restore To Default" gives back that
# size (the one of the start) at 200, 100, moved just far enough to fit (it
# stuck out 200 pixels to the right, the status bar below the screen).
# Quit maximized, the settings keep the state, and the place and size
# outside it: started again, the window is maximized, and "Restore To
# Default" gives the start's size and place once more (a start after a quit
# maximized was a window as large as the screen). The picture fills the
# window each time, and the settings keep what the window has.
WINDOW_MANAGER=openbox
SCREEN_SIZE=1280x900

prepare() {
  # What an earlier version kept at a quit maximized on this screen.
  printf '[AppWindow]\r\nWidth="1280"\r\nHeight="861"\r\nXPos="0"\r\nYPos="19"\r\nFullscreen="0"\r\n' >"$SETTINGS"
}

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
  expect_fitted "started with a size as large as the screen" 1-started
  local started=$SIZE at=$PLACE maximized w h

  window_menu "$MENU_MAXIMIZE_Y"
  window_size
  maximized=$SIZE
  [ "$maximized" != "$started" ] || fail "Maximize left the window at $SIZE"
  window_menu "$MENU_RESTORE_Y"
  expect_fitted "Restore To Default" 2-restored
  [ "$SIZE $PLACE" = "$started $at" ] || fail "Restore To Default: not the start's size and place"
  expect_same 1-started 2-restored

  window_menu "$MENU_MAXIMIZE_Y"
  start_again
  grep -q 'WindowState="maximized"' "$SETTINGS" || fail "the settings keep no maximized state"
  read -r w h <<<"$started"
  expect_settings "${at% *}" "${at#* }" "$w" $((h - MENU_STRIP))
  window_size
  xprop -id "$WID" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT && [ "$SIZE" = "$maximized" ] ||
    fail "started again after a quit maximized, the window is $SIZE, not maximized ($maximized)"
  shot 3-started-maximized
  window_menu "$MENU_RESTORE_Y"
  expect_fitted "Restore To Default after a start maximized" 4-restored
  [ "$SIZE $PLACE" = "$started $at" ] || fail "Restore To Default after a start maximized: not the first start's size and place"
  expect_same 1-started 4-restored

  quit_editor
  expect_settings "${at% *}" "${at#* }" "$w" $((h - MENU_STRIP))
}
