# The menu strip gives the pointer back. "Create" (567) makes a flat quad,
# whose sky reflection in the 3D view shimmers with the clock; the pointer
# rests there (its hover frame shown), goes up to the strip's "Help" title
# and opens that menu; a click on the toolbar's texture tab (716) only
# closes it. The window must then show what lies under the pointer, as
# the pointer's next move would draw it: the hover frame on the tab, none
# on "Create", and the 3D view drawn again.

# The "Help" title: the second on the strip, after "Window".
readonly HELP_X=95 HELP_Y=10

scenario() {
  click 567
  picture 0-create-hovered
  xdotool mousemove --window "$WID" "$HELP_X" "$HELP_Y" || fail "xdotool mousemove"
  xdotool click 1 || fail "xdotool click"
  picture 1-help-open
  expect_step "the Help menu opening" 0-create-hovered 1-help-open

  click 716                 # closes the menu, and only that
  shot 2-closed
  expect_step "the Create button losing its hover frame" 1-help-open 2-closed 567
  expect_step "the 3D view drawn again" 1-help-open 2-closed 104
  move 716 12 10            # a few pixels on, still on the tab
  picture 3-moved
  expect_same 2-closed 3-moved
}
