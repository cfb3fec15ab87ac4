# The editor's full screen ended by the window manager (openbox, there from
# the start), as its own key or menu ends it (wmctrl sends the request they
# make): the editor follows. The window is back at 200, 100 with the
# start's size and picture, the menu strip shown (it stayed hidden, the
# editor still in its full screen), and the next Full Screen enters full
# screen again (it left the one the editor thought it held, and did
# nothing). Maximized before: the manager gives the maximized state back,
# and the picture is the maximized one.
WINDOW_MANAGER=openbox
# Room right of 200, 100 for the window and its frame.
SCREEN_SIZE=1400x1050

prepare() {
  sed -i 's/XPos="0"/XPos="200"/; s/YPos="0"/YPos="100"/' "$SETTINGS"
}

# Over the status bar, whatever the window's size.
rest_pointer() {
  window_size
  xdotool mousemove --window "$WID" 60 $((${SIZE#* } - 10)) || fail "xdotool mousemove"
}

marked() { xprop -id "$WID" _NET_WM_STATE | grep -q "$1"; }
# The window covers the screen, and the manager marks it in full screen.
in_full_screen() {
  window_size
  [ "$SIZE" = "${SCREEN_SIZE/x/ }" ] && marked _NET_WM_STATE_FULLSCREEN
}
not_marked_full_screen() { ! marked _NET_WM_STATE_FULLSCREEN; }
# Checks $1 until it holds, for 10 s at most (a bound that only catches a hang).
await() {
  local _
  for _ in $(seq 1 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The manager ends the full screen, as its own key or menu does.
manager_ends_full_screen() {
  command -v wmctrl >/dev/null || fail "wmctrl is missing (scripts/setup installs it)"
  wmctrl -i -r "$WID" -b remove,fullscreen || fail "wmctrl"
  await not_marked_full_screen || fail "the manager did not end the full screen at $(scenario_step)"
}

# Fails unless the window has the start's size at 200, 100 in no state,
# showing the start's picture (after what $1 says; shot $2).
expect_back() {
  local marks
  window_size
  window_place
  [ "$SIZE $PLACE" = "$WIDTH $((HEIGHT + MENU_STRIP)) 200 100" ] ||
    fail "$1: the window is $SIZE at $PLACE, not $WIDTH $((HEIGHT + MENU_STRIP)) at 200 100"
  marks="$(xprop -id "$WID" _NET_WM_STATE)"
  case "$marks" in
    *MAXIMIZED* | *FULLSCREEN*) fail "$1: the window is marked $marks" ;;
  esac
  rest_pointer
  picture "$2"
  expect_same 0-start "$2"
}

scenario() {
  window_place
  [ "$PLACE" = "200 100" ] || fail "the window opened at $PLACE, not at 200 100"
  rest_pointer
  picture 0-start

  window_menu "$MENU_FULL_SCREEN_Y"
  await in_full_screen || fail "Full Screen left the window at $SIZE"
  manager_ends_full_screen
  settle
  expect_back "the manager ended the full screen" 1-ended
  window_menu "$MENU_FULL_SCREEN_Y"
  await in_full_screen || fail "Full Screen after the manager ended one left the window at $SIZE"
  shot 2-full-screen-again
  window_menu "$MENU_FULL_SCREEN_Y"
  expect_back "Full Screen left the second full screen" 3-left

  window_menu "$MENU_MAXIMIZE_Y"
  marked _NET_WM_STATE_MAXIMIZED_VERT || fail "Maximize did not maximize the window"
  window_size
  local maximized=$SIZE
  rest_pointer
  picture 4-maximized
  window_menu "$MENU_FULL_SCREEN_Y"
  await in_full_screen || fail "Full Screen from the maximized state left the window at $SIZE"
  manager_ends_full_screen
  settle
  window_size
  marked _NET_WM_STATE_MAXIMIZED_VERT && [ "$SIZE" = "$maximized" ] ||
    fail "maximized before, the manager ended the full screen: the window is $SIZE, not maximized at $maximized"
  rest_pointer
  picture 5-maximized-again
  expect_same 4-maximized 5-maximized-again
  window_menu "$MENU_FULL_SCREEN_Y"
  await in_full_screen || fail "Full Screen after the manager ended one (maximized before) left the window at $SIZE"
  quit_editor
}
