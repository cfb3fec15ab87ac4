# Colours, texture tiles and materials on a created primitive: a hue-strip
# press and "Assign" recolour it in the 2D and 3D views and "Undo" puts the
# colours back; an atlas image loaded, a cell pressed and the tile applied
# show the tile on it in the 3D view, and "Apply UV -90" on its faces,
# picked by a band in the top view, turns the tile there; a material added
# to the browser and applied to a second object shows on that object.
#
# Each step is checked before the next relies on it: one that changes
# nothing ("Create", select-all on Ctrl+A, the hue strip, "Assign", "Undo",
# the material "Type" slider, "Add", the atlas "Load", "Apply Tile",
# "Apply Material") fails the run, naming it.
#
# The texture page's controls are addressed through the start-up layout
# (`at`): a page tab lays the controls out again at the same window size,
# so their places do not change, and no second description is needed.

prepare() {
  # An atlas of 42 by 27 tiles of 10 pixels: blue over its top-left quarter,
  # yellow elsewhere; the only file in the load browser's folder.
  convert -size 420x270 xc:yellow -fill blue -draw "rectangle 0,0 209,134" atlas.png || fail "cannot make atlas.png"
}

# Sets X, Y (DX, DY inside, else the middle) and CROP for the NTH control
# (1 the first, -1 the last) numbered ID of draw kind KIND, drawn at start-up
# or not.
at() {
  local id=$1 kind=$2 nth=$3 line x y w h
  line="$(awk -v id="$id" -v k="$kind" '$3 == id && $4 == k' "$RECTS")"
  if [ "$nth" = -1 ]; then line="$(tail -n 1 <<<"$line")"; else line="$(sed -n "${nth}p" <<<"$line")"; fi
  [ -n "$line" ] || fail "no control $id of kind $kind"
  read -r _ _ _ _ _ _ x y w h _ <<<"$line"
  y=$((y + MENU_STRIP))
  W=$w H=$h
  X=$((x + ${4:-$((w / 2))}))
  Y=$((y + ${5:-$((h / 2))}))
  CROP="${w}x${h}+${x}+${y}"
}
tap() {  # ID KIND NTH [DX DY]
  at "$@"
  xdotool mousemove --window "$WID" "$X" "$Y" || fail "xdotool mousemove"
  sleep 0.1
  xdotool click 1 || fail "xdotool click"
  settle
}
# Pixels in which shots A and B differ inside CROP.
differing() {
  convert "$SHOTS/$1.png" -crop "$3" +repage "$WORK/a.png" && convert "$SHOTS/$2.png" -crop "$3" +repage "$WORK/b.png"
  DIFF="$(compare -metric AE "$WORK/a.png" "$WORK/b.png" null: 2>&1)"
  DIFF="${DIFF%% *}"
  DIFF="${DIFF%%.*}"
  [[ "$DIFF" =~ ^[0-9]+$ ]] || fail "cannot compare shots $1 and $2: $DIFF"
}

scenario() {
  local view3d=104 front=101
  local -r button=100111 hue=100198 swatch=100113 assign=100130 slider=100138 atlas=100177 browser=100199
  # The atlas first: the load page, then the object editor.
  click 710
  tap 300 7 1 30 12               # the browser's first entry: atlas.png
  tap 801 "$button" 1             # "Load"
  click 711
  shot 0-start
  click 567                       # "Create"
  shot 1-created
  expect_step '"Create" (567) makes no object' 0-start 1-created "$view3d"

  # [SECTION] Colour: the texture page's hue strip, "Assign", "Undo".
  click 716
  at 330 "$slider" 1              # "Reflect" to 0: no sky mirrored on the quad
  tap 330 "$slider" 1 2 $((H / 2))
  shot 2-texture-page
  key ctrl+a                      # select all
  shot 3-selected
  expect_step "select-all (Ctrl+A) selects nothing" 2-texture-page 3-selected "$front"
  at 610 "$hue" 1
  tap 610 "$hue" 1 $((W * 300 / 768)) $((H / 2))   # green towards cyan, full strength
  shot 4-picked
  at 611 "$swatch" -1
  differing 3-selected 4-picked "$CROP"
  [ "$DIFF" -gt 0 ] || fail "the hue strip press changed nothing on the \"sel\" swatch"
  tap 650 "$assign" -1            # "Assign"
  shot 5-assigned
  expect_step '"Assign" (650) recolours nothing in the 3D view' 4-picked 5-assigned "$view3d"
  expect_step '"Assign" (650) recolours nothing in the front view' 4-picked 5-assigned "$front"
  click 707                       # "Undo"
  shot 6-undone
  expect_step '"Undo" (707) restores nothing' 5-assigned 6-undone "$front"
  # With "Reflect" at 0 the 3D view shows the colours as they are (a new
  # primitive reflects the sky, which shimmers with the program clock, and
  # would hide them).
  expect_same 4-picked 6-undone "$view3d"
  expect_same 4-picked 6-undone "$front"
  expect_same 4-picked 6-undone 102

  # [SECTION] Material: a checker made with the "Type" slider, added to the
  # browser's folder 0, slot 0 (applied to a second object below).
  at 332 "$slider" 1              # "Type", 0 to 31
  local left=$((W / 3 + 1)) right=$((W - 6))
  tap 332 "$slider" 1 $((left + (right - left) * 5 / 62)) $((H / 2))   # kind 2, "UV Checker"
  shot 7-checker
  expect_step 'the material "Type" slider (332) changes nothing' 6-undone 7-checker "$view3d"
  tap 970 "$button" 1             # "Add"
  shot 8-added
  at 969 "$browser" 1
  differing 7-checker 8-added "$CROP"
  [ "$DIFF" -gt 0 ] || fail "\"Add\" shows nothing in the browser"

  # [SECTION] Tile: a cell in the atlas's blue quarter, applied.
  tap 961 "$button" 1             # "UV Texture"
  shot 9-atlas
  at 344 "$atlas" 1
  local green
  green="$(convert "$SHOTS/9-atlas.png" -crop "$CROP" +repage -channel G -separate -format '%[fx:mean]' info:)"
  if awk -v g="$green" 'BEGIN { exit !(g < 0.5) }'; then
    fail '"Load" (801) shows no atlas (green mean '"$green"')'
  fi
  tap 344 "$atlas" 1 $((W * 5 / 84)) $((H * 5 / 54))   # tile (2, 2)
  shot 10-cell
  tap 356 "$button" 1             # "Apply Tile"
  shot 11-tiled
  expect_step '"Apply Tile" (356) shows no tile' 10-cell 11-tiled "$view3d"

  # [SECTION] UV: the tile moved onto the blue quarter's corner, so that
  # it is not of one colour. The quad's vertices are still selected (Ctrl+A
  # above), so face pick (F) marks both its faces; a press in the top view
  # makes that view the one "Apply UV -90" projects in, and the tile turns
  # on the quad in the 3D view.
  at 344 "$atlas" 1
  tap 344 "$atlas" 1 $((W * 41 / 84)) $((H * 25 / 54))   # tile (20, 12)
  key f
  click 102
  shot 11a-faces
  tap 352 "$button" 1             # "Apply UV -90"
  shot 11b-turned
  expect_step '"Apply UV -90" (352) turns no tile in the 3D view' 11a-faces 11b-turned "$view3d"

  # [SECTION] The stored material on a second object.
  click 711
  click 567                       # a second object, now current
  click 716
  tap 960 "$button" 1             # "Material"
  shot 12-second
  at 969 "$browser" 1
  tap 969 "$browser" 1 $((W / 8)) $((W / 4 + W / 8))   # cell 4: slot 0
  tap 972 "$button" 1             # "Apply Material"
  shot 13-applied
  expect_step '"Apply Material" (972) shows no material' 12-second 13-applied "$view3d"
}
