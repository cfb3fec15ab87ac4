# A window manager (openbox) started after one was killed meets the window
# as the editor left it, not as the killed manager did (it had put the
# window back in every state the killed one held). Maximized, the manager
# killed, "Restore To Default", a new manager: the window keeps its default
# size (it was maximized again). In full screen, the manager killed, Full
# Screen to leave it, a new manager: the window stays out of full screen
# (it was put back in it). Minimized, the manager killed (the server shows
# the window again) and the window used, a new manager: the window stays
# shown (it was hidden, out of reach of every menu command), and Maximize
# reaches it. With no manager at all, Maximize changes nothing, and the quit
# keeps no maximized state (every quit had kept one).
WINDOW_MANAGER=openbox
# Room right of the default place (200, 100) for the frame a new manager puts
# round the window: it puts the frame's corner where the window was, and the
# window a border further right and a title bar lower.
SCREEN_SIZE=1400x1050

rest_pointer() {
  xdotool mousemove --window "$WID" 60 $((HEIGHT + MENU_STRIP - 10)) || fail "xdotool mousemove"
}

# The manager killed, as a crash ends it: the server gives the window back.
kill_manager() {
  end_window_manager KILL
  await_map_state IsViewable || fail "the server did not show the window again ($STATE) at $(scenario_step)"
  refocus  # the focus went with the manager
  settle
}

# A new manager, once it has framed the window and done what it does with it.
new_manager() {
  start_window_manager
  await_framed
  sleep 1
  settle
}

# Fails unless the window is shown, marked with no state a manager holds,
# at the start's size (after what $1 says; shot $2, which shows the start's
# picture unless $3 is "used": the status bar then shows what the use left).
expect_as_left() {
  local marks
  await_map_state IsViewable || fail "$1: the window is hidden ($STATE)"
  marks="$(xprop -id "$WID" _NET_WM_STATE)"
  case "$marks" in
    *MAXIMIZED* | *FULLSCREEN* | *HIDDEN*) fail "$1: the window is marked $marks" ;;
  esac
  window_size
  [ "$SIZE" = "$WIDTH $((HEIGHT + MENU_STRIP))" ] || fail "$1: the window is $SIZE, not $WIDTH $((HEIGHT + MENU_STRIP))"
  rest_pointer
  picture "$2"
  [ "${3:-}" = used ] || expect_same 0-start "$2"
}

scenario() {
  rest_pointer
  picture 0-start

  window_menu "$MENU_MAXIMIZE_Y"
  xprop -id "$WID" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT || fail "Maximize did not maximize the window"
  kill_manager
  window_menu "$MENU_RESTORE_Y"
  new_manager
  expect_as_left "maximized, the manager killed, Restore To Default, a new manager" 1-restored-new-manager

  window_menu "$MENU_FULL_SCREEN_Y"
  window_size
  [ "$SIZE" = "${SCREEN_SIZE/x/ }" ] || fail "Full Screen left the window at $SIZE"
  kill_manager
  window_menu "$MENU_FULL_SCREEN_Y"
  new_manager
  expect_as_left "full screen, the manager killed, Full Screen, a new manager" 2-left-new-manager

  window_menu "$MENU_MINIMIZE_Y"
  await_minimized
  kill_manager
  xdotool mousemove --window "$WID" 400 300 || fail "xdotool mousemove"  # the window in use
  settle
  new_manager
  expect_as_left "minimized, the manager killed, shown again and used, a new manager" 3-shown-new-manager used
  window_menu "$MENU_MAXIMIZE_Y"
  xprop -id "$WID" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT ||
    fail "Maximize under the new manager did not maximize the window"
  shot 4-maximized-new-manager

  window_menu "$MENU_RESTORE_Y"
  end_window_manager
  refocus
  settle
  window_menu "$MENU_MAXIMIZE_Y"
  window_size
  [ "$SIZE" = "$WIDTH $((HEIGHT + MENU_STRIP))" ] || fail "Maximize with no manager changed the window to $SIZE"
  shot 5-maximize-no-manager
  quit_editor
  grep -q 'WindowState="normal"' "$SETTINGS" ||
    fail "with no manager, the settings keep a state the window was not in: $(grep -a WindowState "$SETTINGS")"
}
