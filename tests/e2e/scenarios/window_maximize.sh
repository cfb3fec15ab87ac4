# Maximize and "Restore To Default" under a window manager (openbox), which
# frames the window and keeps its maximized state until the program asks
# for it to end. Maximized, the picture fills the whole window; "Restore To
# Default" then gives the window its default place and size (the drawing
# area at 200, 100, as large as at the start), draws the same picture as at
# the start, and the settings file keeps that place and size at the quit.
WINDOW_MANAGER=openbox

# The "Window" menu's title on the strip, its "Maximize" row (the second)
# and its "Restore To Default" row (the sixth).
readonly WINDOW_MENU_X=20 WINDOW_MENU_Y=10 MAXIMIZE_Y=52 RESTORE_X=60 RESTORE_Y=108

# Sets SIZE to "w h", the size of the editor's window (strip included) as the
# X server has it.
window_size() {
  SIZE="$(xwininfo -id "$WID" 2>/dev/null | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { if (w != "") print w, h }')"
  [ -n "$SIZE" ] || fail "xwininfo cannot tell the size of window $WID"
}

# The Window menu's row at $1 (window y), chosen with the real pointer.
window_menu() {
  xdotool mousemove --window "$WID" "$WINDOW_MENU_X" "$WINDOW_MENU_Y" click 1 || fail "xdotool click on Window"
  sleep 0.3
  xdotool mousemove --window "$WID" "$RESTORE_X" "$1" click 1 || fail "xdotool click on the menu's row"
  sleep 1  # the window manager's answer, then the editor's redraw
  settle
}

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

  window_menu "$MAXIMIZE_Y"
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

  window_menu "$RESTORE_Y"
  window_size
  [ "$SIZE" = "$start_size" ] || fail "Restore To Default left the window at $SIZE, not $start_size"
  window_place
  [ "$PLACE" = "200 100" ] || fail "Restore To Default put the drawing area at $PLACE, not 200 100"
  rest_pointer
  picture 2-restored
  # At 200, 100 the window reaches past the screen's right edge, and the
  # shot holds only what is on the screen: the start's picture as far.
  convert "$SHOTS/0-start.png" -crop "$(identify -format '%wx%h' "$SHOTS/2-restored.png")+0+0" +repage \
    "$SHOTS/0-start-shown.png" || fail "cannot crop 0-start"
  expect_same 0-start-shown 2-restored
  quit_editor
  grep -q 'XPos="200"' "$SETTINGS" && grep -q 'YPos="100"' "$SETTINGS" &&
    grep -q "Width=\"$WIDTH\"" "$SETTINGS" && grep -q "Height=\"$HEIGHT\"" "$SETTINGS" ||
    fail "the settings file keeps another place or size: $(grep -a -e Pos -e Width -e Height "$SETTINGS" | tr -d '\r' | tr '\n' ' ')"
}
