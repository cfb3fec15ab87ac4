# Clicks of the real X server's pointer (xdotool without --window) that
# enable controls, or make something a later picture shows, one at a time
# (each drawn before the next) and queued behind the held editor (SIGSTOP,
# the clicks, SIGCONT), in a window of 1260 x 860:
#  - from the start scene, the list page's tab, its Particles section, New
#    (a storm) and the object editor's tab: the storm's mark in the three
#    2D views carries the short red strokes of the particle the list page's
#    3D view gave birth to, and the list page's 3D canvas was made (one
#    ">> MGLResize ctrl" line for each canvas made), queued as one at a time;
#  - then the list page's tab, its Plant section and New (a plant, the
#    storm current before): the plant panel's part buttons, Add Visible and
#    Remove are drawn enabled in the picture the click leaves (as a later
#    redraw of the same page draws them), queued as one at a time.
# The pictures are compared to the pixel outside the 3D view, whose
# shading and particles move with the clock.

prepare() {
  printf '[AppWindow]\r\nWidth="1260"\r\nHeight="860"\r\nXPos="0"\r\nYPos="0"\r\n' >"$SETTINGS"
}

# "x y" of the middle of drawn control $1 in the current table.
middle_of() {
  local x y w h
  read -r x y w h <<<"$(rect "$1")"
  [ -n "$x" ] || fail "no drawn control numbered $1"
  echo "$((x + w / 2)) $((y + h / 2))"
}

# The real pointer to each point ("x y", window points) and a click there;
# one at a time each is drawn before the next, queued they wait for the
# held editor, 0.3 s apart (no double click).
click_points() {
  local p x y
  for p in "$@"; do
    read -r x y <<<"$p"
    pointer_to "$x" "$y"
    xdotool click 1 || fail "xdotool click"
    if [ "$MODE" = queued ]; then sleep 0.3; else settle; fi
  done
}
one_at_a_time() { MODE=one click_points "$@"; }
queued() {
  hold_editor
  MODE=queued click_points "$@"
  let_editor_go
  settle
}

# Shot $1 as $1-no3d with the rectangle $2 ("x y w h") blacked out.
without_3d() {
  local x y w h
  read -r x y w h <<<"$2"
  convert "$SHOTS/$1.png" -fill black -draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))" "$SHOTS/$1-no3d.png" ||
    fail "cannot black out the 3D view in $1"
}

canvases_made() { grep -c '>> MGLResize ctrl' "$WORK/out"; }

# Shots $1 and $2 the same inside each control of the plant panel that
# the plant enables, as placed by the table $PLANT_RECTS.
expect_plant_panel_same() {
  local id
  for id in 853 854 855 856 878 879; do RECTS="$PLANT_RECTS" expect_same "$1" "$2" "$id"; done
}

scenario() {
  window_place
  read -r OX OY <<<"$PLACE"
  local at_list at_particles at_storm at_editor at_plant at_new at_list3d at_editor3d
  at_editor="$(middle_of 711)" at_editor3d="$(rect 104)"  # the start's page
  relayout 712 414
  at_list="$(middle_of 712)" at_particles="$(middle_of 414)" at_storm="$(middle_of 830)" at_list3d="$(rect 104)"
  relayout 712 418
  at_plant="$(middle_of 418)" at_new="$(middle_of 850)"
  PLANT_RECTS="$WORK/plant-rects"
  cp "$RECTS" "$PLANT_RECTS"
  local storm_clicks=("$at_list" "$at_particles" "$at_storm" "$at_editor")
  local plant_clicks=("$at_list" "$at_plant" "$at_new")

  local before made_one made_queued
  before="$(canvases_made)"
  one_at_a_time "${storm_clicks[@]}"
  made_one=$(($(canvases_made) - before))
  shot 1-storm-one-at-a-time
  one_at_a_time "${plant_clicks[@]}"
  shot 2-plant-one-at-a-time
  one_at_a_time "$at_plant"  # the same page drawn again, nothing changed
  shot 3-plant-drawn-again
  expect_plant_panel_same 2-plant-one-at-a-time 3-plant-drawn-again

  start_again
  window_place
  read -r OX OY <<<"$PLACE"
  before="$(canvases_made)"
  queued "${storm_clicks[@]}"
  made_queued=$(($(canvases_made) - before))
  shot 4-storm-queued
  without_3d 1-storm-one-at-a-time "$at_editor3d"
  without_3d 4-storm-queued "$at_editor3d"
  expect_same 1-storm-one-at-a-time-no3d 4-storm-queued-no3d
  [ "$made_queued" = "$made_one" ] ||
    fail "the queued clicks made $made_queued 3D canvases, one at a time $made_one"
  queued "${plant_clicks[@]}"
  shot 5-plant-queued
  without_3d 2-plant-one-at-a-time "$at_list3d"
  without_3d 5-plant-queued "$at_list3d"
  expect_same 2-plant-one-at-a-time-no3d 5-plant-queued-no3d
  expect_plant_panel_same 3-plant-drawn-again 5-plant-queued
}
