# The keyboard after "Create" has made a primitive (a flat quad at the
# origin) with the move tool: Ctrl+A selects its vertices, Shift+Right
# nudges them by 0.1 to the right (the 2D views and the 3D view show it
# moved), Ctrl+Z puts them back, the arrows without shift nudge by 0.002,
# W steps through the layouts 2, 1, 0 and Alt+S turns snapping on, which
# the 2D views show in their corner ("snap 1").
#
# The 3D view's sky reflection shimmers with the program clock, so it is
# compared only where something must have changed; the 2D views are
# compared both ways.

scenario() {
  local front=101 top=102 view3d=104
  shot 0-start
  click 567                  # "Create"
  shot 1-created
  expect_differ 0-start 1-created "$front"

  move "$front" 20 20        # arrows act on what lies under the pointer
  key ctrl+a
  shot 2-selected
  expect_differ 1-created 2-selected "$front"
  expect_differ 1-created 2-selected "$top"

  key shift+Right            # 0.1 to the right in the front view
  shot 3-nudged
  expect_differ 2-selected 3-nudged "$front"
  expect_differ 2-selected 3-nudged "$top"
  expect_differ 2-selected 3-nudged "$view3d"

  key ctrl+z
  shot 4-undone
  expect_same 2-selected 4-undone "$front"
  expect_same 2-selected 4-undone "$top"

  key Up                     # 0.002 up: less than a pixel, drawn the same
  key ctrl+z

  key w
  shot 5-layout2
  expect_differ 4-undone 5-layout2
  key w
  shot 6-layout1
  expect_differ 5-layout2 6-layout1
  key w
  shot 7-layout0
  expect_same 4-undone 7-layout0 "$front"

  key alt+s
  shot 8-snap1
  expect_differ 7-layout0 8-snap1 "$front"
}
