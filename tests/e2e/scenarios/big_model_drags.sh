# Drags keep up with the hand on a big model. A wavy sheet of 124,002
# triangles (written as an .obj before the editor starts) is loaded through
# the load page; on the texture page its Reflect slider (330) is dragged as
# a hand does, a hundred moves 10 ms apart, each redraw of the window
# taking a good part of a second. Within the runner's usual settle the
# slider must show the value under the pointer where the hand let go: the
# same picture as a plain click at that point gives. When every move drew
# the window, the editor was still drawing the drag minutes later.

prepare() {
  awk 'BEGIN {
    n = 249
    for (j = 0; j <= n; j++) for (i = 0; i <= n; i++) {
      x = i / n * 2 - 1; z = j / n * 2 - 1
      printf "v %.4f %.4f %.4f\n", x, 0.1 * sin(x * 9) * cos(z * 7), z
    }
    for (j = 0; j < n; j++) for (i = 0; i < n; i++) {
      a = j * (n + 1) + i + 1; b = a + 1; c = a + n + 1; d = c + 1
      printf "f %d %d %d\nf %d %d %d\n", a, b, c, b, d, c
    }
  }' >sheet.obj
}

tap() { tap_by 3 "$@"; }

scenario() {
  shot 0-start
  tap 710                   # load page: sheet.obj is the only entry
  tap 300 40 12             # its row
  tap 801                   # "Load"
  picture 1-sheet-loaded

  click 716                 # texture page: the sheet current, its material panel
  relayout 716
  local r w h
  r="$(rect 330)"
  [ -n "$r" ] || fail "the Reflect slider is not drawn on the texture page"
  read -r _ _ w h <<<"$r"
  shot 2-texture
  expect_step "the sheet in the front view" 0-start 2-texture 101
  local from=$((w / 3 + 4)) to=$((w - 9))
  mousedown 330 "$from" $((h / 2))
  locate 330 "$from" $((h / 2))
  local x0=$X y0=$Y started=$SECONDS
  for i in $(seq 1 100); do
    xdotool mousemove --window "$WID" $((x0 + (to - from) * i / 100)) "$y0" || fail "xdotool mousemove"
    sleep 0.01
  done
  xdotool mouseup 1 || fail "xdotool mouseup"
  move 716                  # off the slider, which frames itself under the pointer
  picture 3-dragged
  echo "the drag was drawn and still $((SECONDS - started)) s after its press"
  expect_step "the Reflect slider drag" 2-texture 3-dragged 330

  click 330 "$to" $((h / 2))  # a plain click where the hand let go
  move 716
  picture 4-clicked
  expect_same 3-dragged 4-clicked 330
}
