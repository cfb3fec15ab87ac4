# A full screen kept by a window manager (openbox) that did not see the
# window enter it gives back the place the window had before: the new
# manager knows none, and put the window in the screen's top-left corner.
# The window at 200, 100; the manager killed, Full Screen (the editor's own,
# nobody acts on it), a new manager (it keeps the full screen), Full Screen:
# the window is back at 200, 100. Maximized before the full screen, the
# manager killed and a new one started while the editor is held: leaving
# maximizes the window again, and openbox's own restore (a double click on
# its title bar) gives the place back. (With no manager at the start:
# window_full_screen_first_manager.sh.)
WINDOW_MANAGER=openbox
# Room right of 200, 100 for the window and the frame a manager puts round it.
SCREEN_SIZE=1400x1050

prepare() {
  sed -i 's/XPos="0"/XPos="200"/; s/YPos="0"/YPos="100"/' "$SETTINGS"
}

rest_pointer() {
  xdotool mousemove --window "$WID" 60 $((HEIGHT + MENU_STRIP - 10)) || fail "xdotool mousemove"
}

# The manager killed, as a crash ends it: the server gives the window back.
kill_manager() {
  end_window_manager KILL
  await_map_state IsViewable || fail "the server did not show the window again ($STATE) at $(scenario_step)"
}

# A new manager, once it has framed the window and done what it does with it.
new_manager() {
  start_window_manager
  await_framed
  sleep 1
}

# Fails unless the window covers the screen and a live manager marks it in
# full screen (after what $1 says).
expect_kept_full_screen() {
  window_size
  [ "$SIZE" = "${SCREEN_SIZE/x/ }" ] || fail "$1: the window is $SIZE, not the screen"
  xprop -id "$WID" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || fail "$1: the manager keeps no full screen"
}

# Fails unless the window has the start's size at $1 in no state, showing
# the start's picture (after what $2 says; shot $3).
expect_back() {
  local marks
  # (openbox's own answer comes when a loaded machine runs it.)
  for _ in $(seq 1 $((OTHERS_SECONDS * 10))); do
    window_size
    window_place
    [ "$SIZE $PLACE" = "$WIDTH $((HEIGHT + MENU_STRIP)) $1" ] && break
    sleep 0.1
  done
  [ "$SIZE $PLACE" = "$WIDTH $((HEIGHT + MENU_STRIP)) $1" ] ||
    fail "$2: the window is $SIZE at $PLACE, not $WIDTH $((HEIGHT + MENU_STRIP)) at $1"
  marks="$(xprop -id "$WID" _NET_WM_STATE)"
  case "$marks" in
    *MAXIMIZED* | *FULLSCREEN*) fail "$2: the window is marked $marks" ;;
  esac
  rest_pointer
  picture "$3"
  expect_same 0-start "$3"
}

scenario() {
  window_place
  [ "$PLACE" = "200 100" ] || fail "the window opened at $PLACE, not at 200 100"
  rest_pointer
  picture 0-start

  kill_manager
  refocus
  settle
  window_menu "$MENU_FULL_SCREEN_Y"
  window_size
  [ "$SIZE" = "${SCREEN_SIZE/x/ }" ] || fail "Full Screen with no manager left the window at $SIZE"
  new_manager
  settle
  expect_kept_full_screen "the manager killed, Full Screen, a new manager"
  shot 1-full-screen-new-manager
  window_menu "$MENU_FULL_SCREEN_Y"
  expect_back "200 100" "Full Screen left through the new manager" 2-left

  window_menu "$MENU_MAXIMIZE_Y"
  xprop -id "$WID" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT || fail "Maximize did not maximize the window"
  window_menu "$MENU_FULL_SCREEN_Y"
  hold_editor
  kill_manager
  new_manager
  let_editor_go
  refocus
  settle
  expect_kept_full_screen "maximized, Full Screen, the manager killed and a new one started, the editor held"
  window_menu "$MENU_FULL_SCREEN_Y"
  window_size
  xprop -id "$WID" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT ||
    fail "leaving full screen did not maximize the window again ($SIZE)"
  shot 3-maximized-again
  xdotool mousemove 700 8 click --repeat 2 --delay 80 1 || fail "xdotool double click on the title bar"
  sleep 1
  expect_back "200 100" "openbox's restore after leaving full screen, maximized before" 4-restored

  quit_editor
  expect_settings 200 100 "$WIDTH" "$HEIGHT"
}
