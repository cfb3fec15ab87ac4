# Drags whose release the editor never gets. Every move and release is
# made on the real X server (xdotool without --window); the editor's window
# is at 0, 0, so screen and window points are the same.
#
#  3. The start scene's tree, all selected with the move modifier, dragged
#     by the gizmo's x handle in the front view; the editor's window leaves
#     the screen, the button is let go over the desktop, and the window
#     comes back under the pointer elsewhere: the selection does not jump
#     there, and bare moves then move nothing.
#  4. The same drag; after its sixtieth move another window comes under the
#     pointer and takes the focus; the moves and the release are made over
#     it; it goes, the editor has the focus again, and a press where the
#     pointer now is starts a drag that moves the selection (it does not
#     clear it).

# Sets YX to the mean column of the yellow pixels (the selection's marks)
# inside the front view of shot $1: where the selection is.
yellow_column_in_front() {
  local x y w h
  read -r x y w h <<<"$(rect 101)"
  YX="$(convert "$SHOTS/$1.png" -crop "$((w - 12))x$((h - 12))+$((x + 6))+$((y + 6))" +repage txt:- | awk '
    $3 == "#FFFF00" { split($1, p, "[,:]"); sum += p[1]; n++ } END { if (n) printf "%.1f", sum / n }')"
  [ -n "$YX" ] || fail "no selection marks in the front view of $1"
}

scenario() {
  # [SECTION] 3. A drag whose release went to the desktop
  click 101
  key ctrl+a
  key m
  xdotool mousemove 60 770 || fail "xdotool mousemove to the status bar"
  picture 6-all-selected
  yellow_in 6-all-selected 101
  [ "$YELLOW" -gt 0 ] || fail "Ctrl+A selected nothing in the front view"
  x_handle_in 6-all-selected 101
  xdotool mousemove "$HX" "$HY" mousedown 1 || fail "xdotool press on the gizmo's x handle"
  sleep 0.2
  glide "$HX" "$HY" 40 60
  settle
  shot 7-dragged
  expect_step "the selection dragged by its x handle" 6-all-selected 7-dragged 101
  yellow_column_in_front 7-dragged
  local dragged_to=$YX
  # The pointer leaves with the window, is let go over the desktop 100
  # pixels on, and comes back there.
  xdotool windowunmap --sync "$WID" || fail "cannot unmap the editor's window"
  xdotool mousemove $((HX + 140)) "$HY" || fail "xdotool mousemove over the desktop"
  xdotool mouseup 1 || fail "xdotool mouseup over the desktop"
  sleep 0.2
  xdotool windowmap --sync "$WID" || fail "cannot map the editor's window"
  refocus
  picture 8-back
  yellow_column_in_front 8-back
  [ "$YX" = "$dragged_to" ] || fail "the selection jumped to where the pointer came back (marks at column $YX, not $dragged_to)"
  glide $((HX + 140)) "$HY" -120 8
  xdotool mousemove 60 770 || fail "xdotool mousemove to the status bar"
  picture 9-bare-moves
  yellow_column_in_front 9-bare-moves
  [ "$YX" = "$dragged_to" ] || fail "bare moves dragged the selection (marks at column $YX, not $dragged_to)"

  # [SECTION] 4. A press after the focus came back starts its own drag
  xdotool mousemove 60 770 || fail "xdotool mousemove to the status bar"
  picture 10-before-drag
  x_handle_in 10-before-drag 101
  xdotool mousemove "$HX" "$HY" mousedown 1 || fail "xdotool press on the gizmo's x handle"
  sleep 0.2
  glide "$HX" "$HY" 30 60
  settle
  shot 11-dragged-again
  expect_step "the second selection drag" 10-before-drag 11-dragged-again 101
  other_window $((HX + 10)) $((HY - 40)) 200 80
  xdotool windowfocus --sync "$OTHER" || fail "cannot focus the other window"
  sleep 0.5
  glide $((HX + 30)) "$HY" 20 30
  xdotool mouseup 1 || fail "xdotool mouseup over the other window"
  sleep 0.2
  close_other
  refocus
  picture 12-before-new-press
  xdotool mousedown 1 || fail "xdotool press"
  sleep 0.2
  glide $((HX + 50)) "$HY" 20 30
  xdotool mouseup 1 || fail "xdotool mouseup"
  picture 13-third-drag
  expect_step "the drag started after the focus came back" 12-before-new-press 13-third-drag 101
  yellow_in 13-third-drag 101
  [ "$YELLOW" -gt 0 ] || fail "the drag started after the focus came back cleared the selection"
}
