# A window manager (openbox) started after one was killed, on a 1024 x 768
# screen that the window fills with its frame: the new manager puts its
# frame's corner where the window was, the window a title bar lower, and
# the editor moves it back just far enough that it lies on the screen with
# its frame (its status bar lay below the screen). The same after Full
# Screen with no manager, kept by the new manager and left through it.
WINDOW_MANAGER=openbox
SCREEN_SIZE=1024x768

rest_pointer() {
  xdotool mousemove --window "$WID" 60 $((${SIZE#* } - 10)) || fail "xdotool mousemove"
}

# The window with its frame lies on the screen, the frame a live manager's.
on_screen() {
  local w h left right top bottom x y
  window_size
  frame_extents
  window_place
  read -r w h <<<"$SIZE"
  read -r left right top bottom <<<"$FRAME"
  read -r x y <<<"$PLACE"
  [ "$top" -gt 0 ] && [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] &&
    [ $((x + w + right)) -le 1024 ] && [ $((y + h + bottom)) -le 768 ]
}
# Checks $1 until it holds, for 10 s at most (a bound that only catches a hang).
await() {
  local _
  for _ in $(seq 1 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

kill_manager() {
  end_window_manager KILL
  await_map_state IsViewable || fail "the server did not show the window again ($STATE) at $(scenario_step)"
  refocus
  settle
}

# A new manager frames the window: it lies on the screen with its frame at
# the start's size, showing the start's picture (after what $1 says; shot $2).
expect_on_screen() {
  start_window_manager
  await_framed
  await on_screen || fail "$1: the window is $SIZE at $PLACE in a frame of $FRAME, past the 1024 x 768 screen"
  [ "$SIZE" = "$start_size" ] || fail "$1: the window is $SIZE, not $start_size"
  rest_pointer
  picture "$2"
  expect_same 0-start "$2"
}

scenario() {
  on_screen || fail "the window opened at $PLACE, $SIZE, in a frame of $FRAME, past the screen"
  start_size=$SIZE
  rest_pointer
  picture 0-start

  kill_manager
  expect_on_screen "the manager killed, another started" 1-new-manager

  kill_manager
  window_menu "$MENU_FULL_SCREEN_Y"
  window_size
  [ "$SIZE" = "1024 768" ] || fail "Full Screen with no manager left the window at $SIZE"
  start_window_manager
  await_framed
  window_menu "$MENU_FULL_SCREEN_Y"
  await on_screen || fail "Full Screen left through a new manager: the window is $SIZE at $PLACE in a frame of $FRAME"
  [ "$SIZE" = "$start_size" ] || fail "Full Screen left through a new manager: the window is $SIZE, not $start_size"
  rest_pointer
  picture 2-left
  expect_same 0-start 2-left
}
