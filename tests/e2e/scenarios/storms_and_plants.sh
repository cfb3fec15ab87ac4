# A particle storm made and played, and a plant grown from a primitive and
# reshaped in its profile editor, all on the list page.
#
#  1. Two "Create" presses on the object editor (a quad, then, with the
#     triangle shape chosen, a triangle); both new objects are hidden.
#  2. List page, "Particles": "New" makes a storm, the current object, which
#     the 3D view draws; "Emit" at its right end (a particle every frame)
#     and "Y Move" to the right (they rise); "Color" turns the storm editor
#     from the movement slider's empty view to the colour ramp.
#  3. "anim" plays: shots apart differ in the 3D view (particles are
#     emitted, move and fade); a second press stops it.
#  4. "Plant": "New" makes a plant, "Age" to its right end grows it (its
#     parts full size), the eye of the quad's row (the second: "tree" keeps
#     the first) shows the quad; "branch" and "Add Visible" put the quad into
#     the branch slot, which adds the plant's branch to the 3D view beside
#     the quad; the eye hides the quad again, leaving the plant alone.
#  5. A drag along the bottom row of the profile editor (the first copy's
#     size, 70 before) from its right to its left (10) shrinks the branch in
#     the 3D view.
#
# Clicks whose effects need no picture in between are sent one after the
# other and the picture is awaited once.

readonly GL_VIEW=104 STORM_EDITOR=849 PROFILE=889

# Runs a runner helper with the object list on the screen numbered "list":
# the lists carry numbers other controls carry too, and the sections' lists
# off the screen (500 columns left) count as drawn.
with_shown_list() { with_table '{ if ($4 == 100133 && $7 >= 0) $3 = "list"; print }' "$@"; }
# The layouts of the list page's "Particles" and "Plant" sections, described
# into $WORK/layout_<name>; use_layout makes one the table. Each description
# starts an editor of its own, whose window opens over the editor's on the
# same display: both are described, side by side, before the first click, or
# a click meant for the editor goes to a describer's window.
describe_layout() {
  (cd "$WORK/cwd" && "$rects_program" --press 712 --press "$2") >"$WORK/layout_$1.out" 2>&1
}
use_layout() {
  grep '^control ' "$WORK/layout_$1.out" >"$RECTS"
  [ -s "$RECTS" ] || fail "no layout of the $1 section: $(tail -n 5 "$WORK/layout_$1.out")"
}
# A click with no wait for the picture, the pointer resting on the control
# 0.1 s first (move).
quick() {
  move "$@"
  click_at "$X" "$Y"
}

scenario() {
  describe_layout particles 414 &
  local particles=$!
  describe_layout plant 418 &
  wait "$particles" $!
  settle  # the editor's window drawn again where the describers' were

  # [SECTION] 1. Two primitives
  click 567
  click 560
  click 567
  shot 1-two-primitives

  # [SECTION] 2. A storm, and the storm editor's colour ramp
  quick 712
  with_all_controls quick 414  # the section tabs keep their start-up places
  use_layout particles
  picture 2-particles-page
  click 830
  shot 3-new-storm
  expect_differ 2-particles-page 3-new-storm $GL_VIEW
  local ew eh
  read -r _ _ ew eh <<<"$(rect 824)"
  quick 824 $((ew - 3)) $((eh / 2))
  read -r _ _ ew eh <<<"$(rect 847)"
  quick 847 $((ew * 4 / 5)) $((eh / 2))
  click 842
  shot 4-colour-ramp
  expect_differ 3-new-storm 4-colour-ramp $STORM_EDITOR

  # [SECTION] 3. Played: the particles move
  quick 825
  sleep 0.6
  shot 5-playing-a
  shot_until_step "the particles stood still while the storm played" 5-playing-a 5-playing-b $GL_VIEW
  quick 825
  settle

  # [SECTION] 4. A grown plant with the quad as its branch
  quick 418
  use_layout plant
  quick 850
  local aw ah
  read -r _ _ aw ah <<<"$(rect 857)"
  quick 857 $((aw - 3)) $((ah / 2))
  with_shown_list quick list 5 25
  picture 6-quad-shown
  quick 854
  click 878
  shot 7-branch-added
  expect_differ 6-quad-shown 7-branch-added $GL_VIEW
  with_shown_list click list 5 25
  shot 8-quad-hidden

  # [SECTION] 5. The first copy's size pressed to 90 and dragged down to 10
  # (the events are handled in the order sent)
  local px py pw ph
  read -r px py pw ph <<<"$(rect $PROFILE)"
  [ -n "$ph" ] || fail "no profile editor"
  xdotool mousemove --window "$WID" $((px + pw * 9 / 10)) $((py + ph - 2)) || fail "xdotool mousemove"
  sleep 0.1
  xdotool mousedown 1 || fail "xdotool mousedown"
  sleep 0.1
  xdotool mousemove --window "$WID" $((px + pw / 10)) $((py + ph - 2)) || fail "xdotool mousemove"
  sleep 0.1
  xdotool mouseup 1 || fail "xdotool mouseup"
  picture 9-profile-dragged
  expect_differ 8-quad-hidden 9-profile-dragged $PROFILE
  expect_differ 8-quad-hidden 9-profile-dragged $GL_VIEW
}
