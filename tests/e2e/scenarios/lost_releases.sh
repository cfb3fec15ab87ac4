# Drags whose release the editor never gets. Every move and release is
# made on the real X server (xdotool without --window); window points are
# turned into screen points through the window's place (at 0, 0 with no
# window manager; lost_releases_openbox runs the same under openbox).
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
  YX="$(pixels_of "$1" $((x + 6)) $((y + 6)) $((w - 12)) $((h - 12)) FFFF00 | awk '
    { sum += $1; n++ } END { if (n) printf "%.1f", sum / n }')"
  [ -n "$YX" ] || fail "no selection marks in the front view of $1"
}
# The window's place on the screen, again after it was mapped anew.
take_place() {
  window_place
  read -r OX OY <<<"$PLACE"
}

scenario() {
  take_place
  # [SECTION] 3. A drag whose release went to the desktop
  click 101
  key ctrl+a
  key m
  pointer_to 60 770  # the status bar
  picture 6-all-selected
  yellow_in 6-all-selected 101
  [ "$YELLOW" -gt 0 ] || fail "Ctrl+A selected nothing in the front view"
  x_handle_in 6-all-selected 101
  pointer_to "$HX" "$HY"
  xdotool mousedown 1 || fail "xdotool press on the gizmo's x handle"
  sleep 0.2
  glide $((OX + HX)) $((OY + HY)) 40 60
  settle
  shot 7-dragged
  expect_step "the selection dragged by its x handle" 6-all-selected 7-dragged 101
  yellow_column_in_front 7-dragged
  local dragged_to=$YX
  # The pointer leaves with the window, is let go over the desktop 100
  # pixels on, and comes back there.
  xdotool windowunmap --sync "$WID" || fail "cannot unmap the editor's window"
  pointer_to $((HX + 140)) "$HY"  # over the desktop
  xdotool mouseup 1 || fail "xdotool mouseup over the desktop"
  sleep 0.2
  xdotool windowmap --sync "$WID" || fail "cannot map the editor's window"
  refocus
  local ox=$OX oy=$OY  # the pointer stays where the hand let go; a window manager may place the window anew
  take_place
  picture 8-back
  yellow_column_in_front 8-back
  [ "$YX" = "$dragged_to" ] || fail "the selection jumped to where the pointer came back (marks at column $YX, not $dragged_to)"
  glide $((ox + HX + 140)) $((oy + HY)) -120 8
  pointer_to 60 770  # the status bar
  picture 9-bare-moves
  yellow_column_in_front 9-bare-moves
  [ "$YX" = "$dragged_to" ] || fail "bare moves dragged the selection (marks at column $YX, not $dragged_to)"

  # [SECTION] 4. A press after the focus came back starts its own drag
  pointer_to 60 770  # the status bar
  picture 10-before-drag
  x_handle_in 10-before-drag 101
  pointer_to "$HX" "$HY"
  xdotool mousedown 1 || fail "xdotool press on the gizmo's x handle"
  sleep 0.2
  glide $((OX + HX)) $((OY + HY)) 30 60
  settle
  shot 11-dragged-again
  expect_step "the second selection drag" 10-before-drag 11-dragged-again 101
  other_window $((OX + HX + 10)) $((OY + HY - 40)) 200 80
  xdotool windowfocus --sync "$OTHER" || fail "cannot focus the other window"
  sleep 0.5
  glide $((OX + HX + 30)) $((OY + HY)) 20 30
  xdotool mouseup 1 || fail "xdotool mouseup over the other window"
  sleep 0.2
  close_other
  refocus
  picture 12-before-new-press
  xdotool mousedown 1 || fail "xdotool press"
  sleep 0.2
  glide $((OX + HX + 50)) $((OY + HY)) 20 30
  xdotool mouseup 1 || fail "xdotool mouseup"
  picture 13-third-drag
  expect_step "the drag started after the focus came back" 12-before-new-press 13-third-drag 101
  yellow_in 13-third-drag 101
  [ "$YELLOW" -gt 0 ] || fail "the drag started after the focus came back cleared the selection"
}
