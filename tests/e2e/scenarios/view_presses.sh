# Presses in and around the views, after "Create" has made a primitive
# (a flat quad at the origin): the back view in the front view's place in
# the four-view layout, the three layouts, the back view there again in
# the large place, a face picked in the 3D view with the "face" pick mode,
# the 3D camera reset by a double click, and a band dragged around the
# primitive in the front view, which marks its vertices in the 2D views
# and the 3D view.

# Two presses 80 ms apart on the control (within the 250 ms of a double click).
double_click() {
  move "$@"
  xdotool click --repeat 2 --delay 80 1 || fail "xdotool double click"
  sleep 0.5
  settle
}

# Points inside the controls (window 1120 x 760): the upper face of the
# quad in the 3D view, and a band's corners around the quad's edge in the
# front view (the quad lies flat, so the front view shows it as a line).
FACE_X=210 FACE_Y=140
BAND_X0=120 BAND_Y0=270 BAND_X1=310 BAND_Y1=320

scenario() {
  shot 0-start
  click 567  # "Create"
  shot 1-created
  expect_differ 0-start 1-created 101

  # "Back" in the four-view layout, where the row of view buttons shares
  # its row with the views' top rulers: the front view's place shows the
  # back view (no objects, the label "Back").
  click 589
  shot 1-3view-back
  expect_differ 1-created 1-3view-back 101
  click 585  # "Front" again

  click 581  # "1view": the front view enlarged alone
  shot 2-1view
  click 582  # "13view": the front view large, three small
  shot 3-13view
  expect_differ 2-1view 3-13view

  click 589  # "Back": the back view in the front view's place
  shot 4-back
  expect_differ 3-13view 4-back
  click 585  # "Front" again
  click 580  # "3view": the four views at their places
  shot 5-3view
  expect_same 1-created 5-3view 101
  expect_differ 3-13view 5-3view

  click 577  # pick mode "face"
  click 104 "$FACE_X" "$FACE_Y"
  shot 6-face
  expect_differ 5-3view 6-face 104

  # Start-up's camera (zoom 2, raised by 130) against the reset one (zoom 5).
  # With the rotate tool a press in the 3D view picks and redraws nothing,
  # so the second press follows the first soon enough on a slow machine too.
  click 814  # "rotate"
  double_click 104 10 10
  shot 7-reset
  expect_differ 6-face 7-reset 104

  # A band from above left of the quad to below right of it in the front
  # view (the rotate tool selects there as the select tool does): the quad's
  # vertices are marked there, in the other 2D views and in the 3D view.
  click 575  # pick mode "Vertex"
  mousedown 101 "$BAND_X0" "$BAND_Y0"
  move 101 "$BAND_X1" "$BAND_Y1"
  mouseup
  shot 8-band
  expect_differ 7-reset 8-band 101
  expect_differ 7-reset 8-band 102
  expect_differ 7-reset 8-band 104
}
