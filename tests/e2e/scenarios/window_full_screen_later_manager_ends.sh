# The editor's full screen, kept by a window manager (openbox) that started
# during it, ended by that manager, as its own key or menu ends it (wmctrl
# sends the request they make): the manager knows no place before the full
# screen (it left the window at the screen's size, framed below the
# screen's top, its bottom off the screen, the menu strip still hidden),
# and the editor gives it back: the window is at 200, 100 with the start's
# size and picture, and Full Screen enters full screen again. No manager at
# the start; then maximized before, the manager killed and a new one
# started during the full screen: the window is maximized again.
WINDOW_MANAGER=""  # started in the scenario
# Room right of 200, 100 for the window and the frame a manager puts round it.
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

# openbox started during the full screen: it frames the window and keeps
# the full screen.
manager_during_full_screen() {
  WINDOW_MANAGER=openbox
  start_window_manager
  await_framed
  await in_full_screen || fail "the manager that started did not keep the full screen ($SIZE) at $(scenario_step)"
  refocus
  settle
}

manager_ends_full_screen() {
  command -v wmctrl >/dev/null || fail "wmctrl is missing (scripts/setup installs it)"
  wmctrl -i -r "$WID" -b remove,fullscreen || fail "wmctrl"
  await not_marked_full_screen || fail "the manager did not end the full screen at $(scenario_step)"
}

# The window at $1 ("w h" at "x y", no state marks) once the editor has
# answered; for 10 s at most.
shaped() {
  window_size
  window_place
  [ "$SIZE at $PLACE" = "$1" ] && ! marked "MAXIMIZED\|FULLSCREEN"
}

# Fails unless the window has the start's size at 200, 100 in no state,
# showing the start's picture (after what $1 says; shot $2).
expect_back() {
  local start="$WIDTH $((HEIGHT + MENU_STRIP)) at 200 100"
  await shaped "$start" || fail "$1: the window is $SIZE at $PLACE ($(xprop -id "$WID" _NET_WM_STATE)), not $start"
  settle  # the editor's layout for that size, before the pointer comes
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
  window_size
  [ "$SIZE" = "${SCREEN_SIZE/x/ }" ] || fail "Full Screen with no manager left the window at $SIZE"
  manager_during_full_screen
  manager_ends_full_screen
  settle
  expect_back "a manager started during the full screen ended it" 1-ended
  window_menu "$MENU_FULL_SCREEN_Y"
  await in_full_screen || fail "Full Screen after the manager ended one left the window at $SIZE"
  window_menu "$MENU_FULL_SCREEN_Y"
  expect_back "Full Screen left the second full screen" 2-left

  window_menu "$MENU_MAXIMIZE_Y"
  marked _NET_WM_STATE_MAXIMIZED_VERT || fail "Maximize did not maximize the window"
  window_size
  local maximized=$SIZE
  rest_pointer
  picture 3-maximized
  window_menu "$MENU_FULL_SCREEN_Y"
  await in_full_screen || fail "Full Screen from the maximized state left the window at $SIZE"
  end_window_manager KILL
  await_map_state IsViewable || fail "the server did not show the window again ($STATE) at $(scenario_step)"
  manager_during_full_screen
  manager_ends_full_screen
  settle
  window_size
  marked _NET_WM_STATE_MAXIMIZED_VERT && [ "$SIZE" = "$maximized" ] ||
    fail "maximized before, the new manager ended the full screen: the window is $SIZE, not maximized at $maximized"
  rest_pointer
  picture 4-maximized-again
  expect_same 3-maximized 4-maximized-again
  # openbox's own restore (a double click on its title bar) gives the place.
  xdotool mousemove 700 8 click --repeat 2 --delay 80 1 || fail "xdotool double click on the title bar"
  expect_back "openbox's restore after the manager ended the full screen, maximized before" 5-restored
  quit_editor
  expect_settings 200 100 "$WIDTH" "$HEIGHT"
}
