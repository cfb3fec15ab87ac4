# Sliders followed by the pointer. On the object editor page the
# soft-selection "range" slider (485, 0..20) is pressed and dragged: its
# number and thumb follow the pointer, and stay after the release. On the
# texture page the "smooth" material slider (342, 0..99) of the current
# polygon object is dragged; after a visit to the list page and back the
# slider shows the same number, read back from the object.

scenario() {
  local r w
  # The track starts a third of the way in and ends 6 pixels before the
  # right edge; the points lie off the exact steps.
  r="$(rect 485)"
  [ -n "$r" ] || fail "the range slider is not drawn on the object editor page"
  read -r _ _ w _ <<<"$r"
  mousedown 485 $((w / 3 + w / 5 + 1))
  shot 1-range-held-left
  move 485 $((w - 12))
  picture 2-range-held-right
  mouseup
  shot 3-range-released
  expect_differ 1-range-held-left 2-range-held-right 485
  expect_same 2-range-held-right 3-range-released 485

  click 716
  relayout 716
  r="$(rect 342)"
  [ -n "$r" ] || fail "the smooth slider is not drawn on the texture page"
  read -r _ _ w _ <<<"$r"
  shot 4-texture-start
  # Press, move and release reach the editor in order: one wait at the end.
  move 342 $((w / 3 + w / 4 + 1))
  xdotool mousedown 1 || fail "xdotool mousedown"
  move 342 $((w / 3 + w / 2 + 3))
  mouseup
  # The pointer back on the tab, where the later shots have it (a slider
  # under the pointer is framed).
  move 716
  picture 5-texture-dragged
  expect_differ 4-texture-start 5-texture-dragged 342
  click 712
  click 716
  shot 6-texture-again
  expect_same 5-texture-dragged 6-texture-again 342
}
