# Keys that come while a drag is held, under a window manager (openbox,
# which frames the window and moves the focus as a desktop does). Keys and
# pointer are the real X server's (xdotool without --window), so a held key
# auto-repeats; window points are turned into screen points through the
# window's place.
#
#  0. A select band in the front view from 25 %, 25 % to 65 %, 75 % of it
#     in 60 moves, Return tapped at move 30 (the keyboard focus on the
#     toolbar's first control, as at start): the band selects what the same
#     band selects without Return, and is gone after its release. It
#     selected nothing (Return's press action forgot the pressed view, and
#     the release reached no hook), or its rectangle stayed drawn.
#
# Then the start scene's current object, all selected with the move
# modifier:
#
#  1. The front view's x arrow dragged 60 moves of a pixel to the right,
#     Right tapped at move 30: the selection goes 60 columns and a nudge
#     (0.002, less than a column at this zoom: about 0.4). It went 90: the
#     drag's offset so far was applied again at the key.
#  2. The same with Right held from move 30 for 1.2 s and the rest of the
#     drag (the server repeats it many times, more while a busy machine
#     sends the rest of the drag slowly): 60 columns and a nudge per press
#     and repeat the editor took (it says how many). It left the views:
#     each repeat applied the drag's 30 columns again.
#  3. Space pressed at move 30 of such a drag (to the left) and held: the
#     drag stays the arrow's (the selection goes 60 columns) and the view is
#     not panned.
#     The view jumped by the 30 pixels already dragged and panned on.
#  4. A pan with Space held; another window takes the focus at move 40
#     (which lets Space go); 40 more moves, the button and Space let go over
#     there; the editor gets the focus back: the view panned and the
#     selection is kept. Its release selected an empty band: nothing.

WINDOW_MANAGER=openbox

# The pointer over the status bar, where it lights nothing.
rest_pointer() { pointer_to 60 770; }

# Drags the front view's x arrow (as shot $1 shows it) 60 moves of $2
# pixels (1 right, -1 left), 10 ms apart; at move 30 runs the command $3,
# then waits $4 seconds (the server's auto-repeat starts after 660 ms).
# Each half of the drag is one xdotool run: a run per move took seconds on
# a loaded machine, while a key held meanwhile repeated on.
drag_arrow() {
  local shot=$1 step=$2 at30=$3 wait30=$4 i first=() second=()
  x_handle_in "$shot" 101
  for i in $(seq 1 30); do
    first+=(mousemove $((OX + HX + step * i)) $((OY + HY)) sleep 0.01)
    second+=(mousemove $((OX + HX + step * (30 + i))) $((OY + HY)) sleep 0.01)
  done
  pointer_to "$HX" "$HY"
  sleep 0.2
  xdotool mousedown 1 sleep 0.2 "${first[@]}" || fail "xdotool press on the x arrow and its first moves"
  if [ -n "$at30" ]; then
    $at30 || fail "$at30 at move 30"
    sleep "$wait30"
  fi
  xdotool "${second[@]}" mouseup 1 || fail "xdotool moves and release"
}

# A select band in the front view from 25 %, 25 % to 65 %, 75 % of it in 60
# moves, 10 ms apart; with $1 set to "return", Return tapped at move 30. One
# xdotool run makes the whole band (one run per move cost more than the
# band itself).
band() {
  local x y w h i
  read -r x y w h <<<"$(rect 101)"
  local sx=$((OX + x + w / 4)) sy=$((OY + y + h / 4))
  local ex=$((OX + x + w * 65 / 100)) ey=$((OY + y + h * 3 / 4))
  local run=(mousemove "$sx" "$sy" sleep 0.2 mousedown 1 sleep 0.2)
  for i in $(seq 1 60); do
    run+=(mousemove $((sx + (ex - sx) * i / 60)) $((sy + (ey - sy) * i / 60)) sleep 0.01)
    [ "$i" = 30 ] && [ "${1:-}" = return ] && run+=(key Return sleep 0.1)
  done
  xdotool "${run[@]}" mouseup 1 || fail "xdotool band${1:+ with $1}"
}

tap_right() { xdotool key Right; }
hold_right() { xdotool keydown Right; }
hold_space() { xdotool keydown space; }

scenario() {
  window_place
  read -r OX OY <<<"$PLACE"
  click 101 20 20           # the front view is the active view

  # [SECTION] 0. Return during a band
  xdotool key Escape || fail "xdotool key Escape"  # nothing selected
  band
  rest_pointer
  picture 0-band
  yellow_in 0-band 101
  local plain=$YELLOW
  [ "$plain" -gt 0 ] || fail "the band without Return selected nothing"
  xdotool key Escape || fail "xdotool key Escape"
  band return
  rest_pointer
  picture 0-band-return
  yellow_in 0-band-return 101
  echo "a band selects $plain yellow pixels of marks; with Return at move 30, $YELLOW"
  [ "$YELLOW" -gt 0 ] || fail "the band with Return tapped at move 30 selected nothing"
  expect_same 0-band 0-band-return 101

  xdotool key ctrl+a m || fail "xdotool key ctrl+a m"
  rest_pointer
  picture 0-selected
  yellow_in 0-selected 101
  [ "$YELLOW" -gt 0 ] || fail "Ctrl+A selected nothing in the front view"

  drag_arrow 0-selected 1 tap_right 0
  rest_pointer
  picture 1-tapped
  arrow_moved 0-selected 1-tapped
  echo "Right tapped during the drag: the arrow moved $MOVED columns"
  [ "$MOVED" -ge 60 ] && [ "$MOVED" -le 64 ] ||
    fail "Right tapped during a 60-pixel drag moved the selection $MOVED columns"

  answered
  local keys=$KEYS
  drag_arrow 1-tapped 1 hold_right 1.2
  xdotool keyup Right || fail "xdotool keyup Right"
  rest_pointer
  picture 2-held
  local presses=$((KEYS - keys))  # Right's press and repeats, as the editor took them
  yellow_in 2-held 101
  [ "$YELLOW" -gt 0 ] || fail "with Right held during a drag the selection left the front view"
  arrow_moved 1-tapped 2-held
  echo "Right held during the drag: the editor took $presses presses and repeats; the arrow moved $MOVED columns"
  [ "$presses" -ge 2 ] || fail "the server repeated Right held for 1.2 s no time ($presses presses reached the editor)"
  # Each press a nudge of about 0.4 columns: between a tenth and one, a
  # column or two more as the columns fall.
  [ "$MOVED" -ge $((60 + presses / 10)) ] && [ "$MOVED" -le $((60 + presses + 2)) ] ||
    fail "Right held during a 60-pixel drag moved the selection $MOVED columns with $presses presses and" \
      "repeats: 60 and a nudge of less than a column each"

  drag_arrow 2-held -1 hold_space 0.8
  xdotool keyup space || fail "xdotool keyup space"
  rest_pointer
  picture 3-space-in-drag
  arrow_moved 2-held 3-space-in-drag
  echo "Space pressed during the drag: the arrow moved $MOVED columns"
  [ "$MOVED" -ge -61 ] && [ "$MOVED" -le -59 ] ||
    fail "Space pressed during a 60-pixel drag of the arrow to the left moved it $MOVED columns (a pan took over)"

  # [SECTION] 4. A pan whose focus goes away
  locate 101
  local px=$((OX + X - 150)) py=$((OY + Y + 100))
  xdotool mousemove "$px" "$py" keydown space || fail "xdotool keydown space"
  sleep 0.8
  xdotool mousedown 1 || fail "xdotool press in the front view"
  sleep 0.1
  glide "$px" "$py" 40 40
  other_window 1000 900
  xdotool windowfocus --sync "$OTHER" || fail "cannot focus the other window"
  sleep 0.5
  [ "$(xdotool getwindowfocus 2>/dev/null)" != "$WID" ] || fail "the other window did not take the focus"
  glide $((px + 40)) "$py" 40 40
  xdotool mouseup 1 || fail "xdotool release"
  xdotool keyup space || fail "xdotool keyup space"
  close_other
  refocus
  rest_pointer
  picture 4-pan-focus-went
  expect_step "the front view panned with Space held" 3-space-in-drag 4-pan-focus-went 101
  yellow_in 4-pan-focus-went 101
  [ "$YELLOW" -gt 0 ] || fail "the pan whose focus went away cleared the selection"
}
