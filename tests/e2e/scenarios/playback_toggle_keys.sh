# A play toggle shows playback as it is, whatever presses it. On the
# texture page "Anim" (964) takes the keyboard focus by a Ctrl+click, then
# Return comes from the X server's keyboard, with playback stopped and
# with it playing. Return flips a focused toggle's light in the framework
# and reaches no command: playback stays as it was, and so must the light.
# When the light flipped alone, a running timer was held by no lit toggle
# in sight, and the click that should have stopped it started it again:
# the editor never came to rest.

# The pointer onto Anim (it stays there: every shot has its hover look).
onto_anim() {
  move 964
  settle
}

scenario() {
  click 716                 # the texture page: its material panel and Anim
  relayout 716              # (its window took the keyboard's focus)
  refocus
  onto_anim
  shot 0-anim
  xdotool keydown ctrl click 1 keyup ctrl || fail "xdotool ctrl+click on Anim"
  settle                    # the focus only: nothing plays
  # The focus shows at the next redraw: the pointer off Anim and back.
  move 716
  onto_anim
  shot 1-focused

  xdotool key Return || fail "xdotool key Return"
  settle                    # stopped, Return plays nothing
  shot 2-return-stopped
  count_differing 1-focused 2-return-stopped 964
  [ "$DIFF" = 0 ] || fail "Return on the focused Anim lit it (by $DIFF pixels) while nothing plays"

  xdotool click 1 || fail "xdotool click on Anim"
  shot_until_step "a click on Anim shows it lit" 2-return-stopped 3-playing 964
  cpu_ticks
  local before=$CPU
  sleep 2
  cpu_ticks
  echo "playing: $((CPU - before)) clock ticks in 2 s"
  [ $((CPU - before)) -ge 4 ] || fail "a click on Anim did not play: $((CPU - before)) clock ticks in 2 s"

  xdotool key Return || fail "xdotool key Return"
  sleep 1
  shot 4-return-playing
  count_differing 3-playing 4-return-playing 964
  [ "$DIFF" = 0 ] || fail "Return on the focused Anim unlit it (by $DIFF pixels) while playback goes on"

  xdotool click 1 || fail "xdotool click on Anim"
  settle                    # the editor comes to rest: playback stopped
  shot 5-stopped
  expect_same 1-focused 5-stopped 964
  quit_within 30
}
