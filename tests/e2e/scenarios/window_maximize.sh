# Maximize and "Restore To Default" under a window manager (openbox), which
# frames the window and keeps its maximized state until the program asks
# for it to end. Maximized, the picture fills the whole window; "Restore To
# Default" then gives the window its default size (as large as at the start)
# at 200, 100, moved left just far enough that it and its frame stay on the
# 1280-pixel screen (at 200 the window, 1120 wide, would reach past it),
# draws the same picture as at the start, and the settings file keeps that
# place and size at the quit.
WINDOW_MANAGER=openbox

# The pointer over the status bar, where it lights nothing.
rest_pointer() {
  xdotool mousemove --window "$WID" 60 $((HEIGHT + MENU_STRIP - 10)) || fail "xdotool mousemove"
}

scenario() {
  window_size
  local start_size=$SIZE
  [ "$start_size" = "$WIDTH $((HEIGHT + MENU_STRIP))" ] || fail "the window opened at $start_size"
  rest_pointer
  picture 0-start

  window_menu "$MENU_MAXIMIZE_Y"
  window_size
  local w h
  read -r w h <<<"$SIZE"
  [ "$w" -gt "$WIDTH" ] && [ "$h" -gt $((HEIGHT + MENU_STRIP)) ] || fail "Maximize left the window at $SIZE"
  shot 1-maximized
  # The strip reaches the window's right edge and the status bar its bottom
  # edge: the picture fills the window.
  local right bottom
  right="$(convert "$SHOTS/1-maximized.png" -format "%[pixel:p{$((w - 3)),5}]" info:)"
  bottom="$(convert "$SHOTS/1-maximized.png" -format "%[pixel:p{$((w - 3)),$((h - 3))}]" info:)"
  [ "$right" != "srgb(0,0,0)" ] && [ "$bottom" != "srgb(0,0,0)" ] ||
    fail "maximized, the picture does not fill the window (right of the strip $right, bottom right $bottom)"

  window_menu "$MENU_RESTORE_Y"
  window_size
  [ "$SIZE" = "$start_size" ] || fail "Restore To Default left the window at $SIZE, not $start_size"
  fitted_place 200 100
  [ "${FIT%% *}" -lt 200 ] || fail "at 200 the window would fit the screen: this scenario tries nothing"
  window_place
  [ "$PLACE" = "$FIT" ] || fail "Restore To Default put the drawing area at $PLACE, not $FIT"
  rest_pointer
  picture 2-restored
  expect_same 0-start 2-restored
  quit_editor
  expect_settings "${PLACE% *}" "${PLACE#* }" "$WIDTH" "$HEIGHT"
}
