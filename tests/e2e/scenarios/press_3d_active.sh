# A press in the 3D view makes it the active view, and the picture shows it
# at once, whatever object is current: with a storm current (made on the
# list page's Particles section), the front view made active by a press
# near its corner, the real pointer (xdotool without --window) brought
# over the 3D view and pressed there: the front view's yellow frame of the
# active view goes in the picture that press leaves, one at a time (the
# move drawn, then the click) and queued behind the held editor (SIGSTOP,
# the move and the click, SIGCONT) alike.
# The storm's particles move with the clock, so only the frame's top edge
# is compared.

# FRAME to the number of pure yellow pixels (the active view's frame) on
# the top edge of the front view (three rows) in shot $1.
front_frame() {
  local x y w h
  read -r x y w h <<<"$(rect 101)"
  [ -n "$x" ] || fail "no front view drawn"
  FRAME="$(convert "$SHOTS/$1.png" -crop "${w}x3+${x}+${y}" +repage \
    -fill black +opaque 'srgb(255,255,0)' -fill white -opaque 'srgb(255,255,0)' -format '%[fx:round(mean*w*h)]' info:)"
  [[ "$FRAME" =~ ^[0-9]+$ ]] || fail "cannot count the front view's frame in $1: $FRAME"
}

# The front view made the active view, the pointer parked on the status
# bar; shot $1, which must show the frame.
front_active() {
  click 101 20 20
  xdotool mousemove --window "$WID" 60 770 || fail "xdotool mousemove"
  picture "$1"
  front_frame "$1"
  [ "$FRAME" -gt 0 ] || fail "a press in the front view did not make it the active view ($1)"
}

scenario() {
  window_place
  read -r OX OY <<<"$PLACE"
  local x y w h
  read -r x y w h <<<"$(rect 104)"
  [ -n "$x" ] || fail "no 3D view drawn"
  local mx=$((x + w / 2)) my=$((y + h / 2))
  local editor_rects="$WORK/editor-rects"
  cp "$RECTS" "$editor_rects"
  relayout 712 414          # the list page and its Particles section
  click 712
  click 414
  click 830                 # New: a storm, the current object
  RECTS="$editor_rects"
  click 711                 # the object editor again

  # [SECTION] One at a time
  front_active 1-front
  pointer_to "$mx" "$my"
  settle
  shot 2-over-3d
  front_frame 2-over-3d
  [ "$FRAME" -gt 0 ] || fail "the move over the 3D view took the front view's frame"
  xdotool click 1 || fail "xdotool click"
  picture 3-pressed
  front_frame 3-pressed
  [ "$FRAME" = 0 ] ||
    fail "a press in the 3D view (a storm current) left the front view's active frame in the picture ($FRAME pixels)"

  # [SECTION] Queued behind the held editor
  front_active 4-front-again
  hold_editor
  pointer_to "$mx" "$my"
  sleep 0.1
  xdotool click 1 || fail "xdotool click"
  sleep 0.1
  let_editor_go
  picture 5-queued
  front_frame 5-queued
  [ "$FRAME" = 0 ] || fail "a queued press in the 3D view left the front view's active frame ($FRAME pixels)"
}
