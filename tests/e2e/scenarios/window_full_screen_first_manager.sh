# A full screen the editor gave the window itself, with no window manager
# at the start, kept by a manager (openbox) started meanwhile: leaving it
# through that manager, which knows no place before it (it put the window
# in the screen's top-left corner), gives back the place the window had,
# 200, 100. Once one at a time, once with the manager started while the
# editor is held (what the server sends meanwhile is read all at once).
# (A manager killed and a new one started: window_full_screen_new_manager.sh.)
WINDOW_MANAGER=""  # started in the scenario
# Room right of 200, 100 for the window and the frame a manager puts round it.
SCREEN_SIZE=1400x1050

prepare() {
  sed -i 's/XPos="0"/XPos="200"/; s/YPos="0"/YPos="100"/' "$SETTINGS"
}

rest_pointer() {
  xdotool mousemove --window "$WID" 60 $((HEIGHT + MENU_STRIP - 10)) || fail "xdotool mousemove"
}

# openbox started, once it has framed the window and done what it does with it.
first_manager() {
  WINDOW_MANAGER=openbox
  start_window_manager
  await_framed
  sleep 1
}

# Full Screen, a manager started (with the editor held when $1 is "held"),
# Full Screen again: the window is back at 200, 100 with the start's size
# and picture (shots $2 in full screen, $3 after).
leave_through_first_manager() {
  local marks
  window_menu "$MENU_FULL_SCREEN_Y"
  window_size
  [ "$SIZE" = "${SCREEN_SIZE/x/ }" ] || fail "Full Screen with no manager left the window at $SIZE"
  [ "$1" = held ] && hold_editor
  first_manager
  [ "$1" = held ] && let_editor_go
  refocus
  settle
  window_size
  [ "$SIZE" = "${SCREEN_SIZE/x/ }" ] || fail "$1: the manager that started changed the window to $SIZE"
  xprop -id "$WID" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || fail "$1: the manager keeps no full screen"
  shot "$2"
  window_menu "$MENU_FULL_SCREEN_Y"
  window_size
  window_place
  [ "$SIZE $PLACE" = "$WIDTH $((HEIGHT + MENU_STRIP)) 200 100" ] ||
    fail "$1: Full Screen left the window at $SIZE at $PLACE, not $WIDTH $((HEIGHT + MENU_STRIP)) at 200 100"
  marks="$(xprop -id "$WID" _NET_WM_STATE)"
  case "$marks" in
    *MAXIMIZED* | *FULLSCREEN*) fail "$1: the window is marked $marks" ;;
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

  leave_through_first_manager "one at a time" 1-full-screen 2-left
  end_window_manager KILL
  await_map_state IsViewable || fail "the server did not show the window again ($STATE) at $(scenario_step)"
  refocus
  settle
  window_place
  [ "$PLACE" = "200 100" ] || fail "the killed manager left the window at $PLACE"
  leave_through_first_manager held 3-full-screen-held 4-left-held
  quit_editor
  expect_settings 200 100 "$WIDTH" "$HEIGHT"
}
