# A lit gizmo arrow goes unlit when the pointer leaves it, however it
# leaves the front view: from the real X server's pointer and keyboard
# (xdotool without --window), with no window manager.
#
#  1. The front view made the active view, the start scene's current object
#     all selected with the move modifier; where its x arrow stands.
#  2. The arrow lit, in turn: by the pointer put on it by hand; by Ctrl+A
#     bringing it under the resting pointer (after Escape took it away); by
#     a drag of the arrow released on it. Then the pointer leaves: to the
#     status bar, onto "Create" on the panel, out of the window, or another
#     program's window takes the focus, one at a time; out of the window and
#     the focus gone also queued behind the held editor. The arrow is drawn
#     unlit. (It stayed lit until a move in the front view.)

# The pointer leaves the arrow by way $1.
leave_arrow() {
  case "$1" in
    status) pointer_to 60 770 ;;
    button) pointer_to "$BX" "$BY" ;;
    window) pointer_to 1200 500 ;;
    focus)
      other_window 1000 850
      xdotool windowfocus --sync "$OTHER" || fail "cannot focus the other window"
      ;;
  esac
}

# The arrow lit by $1 (hand, keys, drag); its lit picture as shot $2.
light_arrow() {
  case "$1" in
    hand)
      pointer_to $((HX - 3)) "$HY"
      pointer_to "$HX" "$HY"
      ;;
    keys)
      pointer_to "$EX" "$EY"
      xdotool key Escape || fail "xdotool key Escape"
      pointer_to "$HX" "$HY"
      xdotool key ctrl+a || fail "xdotool key ctrl+a"
      ;;
    drag)
      pointer_to "$HX" "$HY"
      xdotool mousedown 1 || fail "xdotool mousedown on the arrow"
      glide $((OX + HX)) $((OY + HY)) 30 3
      xdotool mouseup 1 || fail "xdotool mouseup on the arrow"
      ;;
  esac
  picture "$2"
  lit_red_in "$2" 101
  [ "$LIT_RED" -gt 0 ] || fail "the x arrow was not lit ($1)"
}

scenario() {
  window_place
  read -r OX OY <<<"$PLACE"

  # [SECTION] 1. Where the arrow stands
  select_all_moving 1-selected
  x_handle_in 1-selected 101
  local x y w h
  read -r x y w h <<<"$(rect 101)"
  EX=$((x + 20)) EY=$((y + h - 20))
  read -r x y w h <<<"$(rect 567)"
  [ -n "$x" ] || fail "no Create button on the page"
  BX=$((x + w / 2)) BY=$((y + h / 2))

  # [SECTION] 2. Lit, then left
  local lights=(hand keys drag) n=0 run how way lit
  for run in "one status" "one button" "one window" "one focus" "queued window" "queued focus"; do
    read -r how way <<<"$run"
    lit=${lights[$((n % 3))]}
    n=$((n + 1))
    light_arrow "$lit" "2-$n-lit"
    if [ "$how" = queued ]; then
      hold_editor
      leave_arrow "$way"
      let_editor_go
    else
      leave_arrow "$way"
    fi
    picture "2-$n-left"
    lit_red_in "2-$n-left" 101
    [ "$LIT_RED" = 0 ] ||
      fail "lit by $lit, the pointer gone by $way ($how): the x arrow stays lit ($LIT_RED px)"
    if [ "$way" = focus ]; then
      close_other
      refocus
    fi
    if [ "$lit" = drag ]; then
      xdotool key ctrl+z || fail "xdotool key ctrl+z"
    fi
  done
}
