# The window manager (openbox) killed while it holds the window in full
# screen: what it left on the window (its mark of full screen) is no state
# of the window's, as nobody acts on it now. Full Screen leaves full screen,
# giving the window its place and size back, and enters it again, the
# program giving the window the screen itself (Full Screen had done nothing
# for the rest of the run). Quit in full screen with no manager, the window
# opens in full screen again, and leaving it gives the place and size it had
# outside it (it kept the screen's size, and every later start too).
WINDOW_MANAGER=openbox

rest_pointer() {
  xdotool mousemove --window "$WID" 60 $((HEIGHT + MENU_STRIP - 10)) || fail "xdotool mousemove"
}

# Fails unless the window covers the screen, its picture filling it (after
# what $1 says; shot $2).
expect_full_screen() {
  local corner
  window_size
  window_place
  [ "$SIZE $PLACE" = "${SCREEN_SIZE/x/ } 0 0" ] || fail "$1: the window is $SIZE at $PLACE, not the screen"
  shot "$2"
  corner="$(convert "$SHOTS/$2.png" -format "%[pixel:p{${SCREEN_SIZE%x*}-3,${SCREEN_SIZE#*x}-3}]" info:)"
  [ "$corner" != "srgb(0,0,0)" ] || fail "$1: the picture does not fill the screen (bottom right $corner)"
}

# Fails unless the window has the start's size at $1, showing the start's
# picture (after what $2 says; shot $3).
expect_back() {
  window_size
  window_place
  [ "$SIZE $PLACE" = "$WIDTH $((HEIGHT + MENU_STRIP)) $1" ] ||
    fail "$2: the window is $SIZE at $PLACE, not $WIDTH $((HEIGHT + MENU_STRIP)) at $1"
  rest_pointer
  picture "$3"
  expect_same 0-start "$3"
}

scenario() {
  window_place
  local place=$PLACE
  rest_pointer
  picture 0-start

  window_menu "$MENU_FULL_SCREEN_Y"
  end_window_manager KILL
  refocus  # the focus went with the manager
  settle
  xprop -id "$WID" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN ||
    fail "the killed manager left no full-screen mark on the window: this scenario tries nothing"
  window_menu "$MENU_FULL_SCREEN_Y"
  expect_back "$place" "Full Screen after the manager was killed" 1-left
  window_menu "$MENU_FULL_SCREEN_Y"
  expect_full_screen "Full Screen again with no manager" 2-full-screen-again

  start_again
  grep -q 'WindowState="fullscreen"' "$SETTINGS" || fail "the settings keep no full-screen state"
  expect_settings "${place% *}" "${place#* }" "$WIDTH" "$HEIGHT"
  expect_full_screen "started again after a quit in full screen" 3-started-full-screen
  window_menu "$MENU_FULL_SCREEN_Y"
  expect_back "$place" "Full Screen after a start in full screen" 4-left
  quit_editor
  grep -q 'WindowState="normal"' "$SETTINGS" || fail "the settings keep a state the window was not in"
  expect_settings "${place% *}" "${place#* }" "$WIDTH" "$HEIGHT"
}
