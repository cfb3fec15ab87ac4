# A long object list worked through the X server: a .vox of many voxels
# (each an object of the list, written before the editor starts) is
# loaded through the load page, and on the list page
#  1. the wheel over the list steps it on (five steps down),
#  2. its strip dragged up while the editor is held (as a long redraw holds
#     it: the moves arrive queued, and the list's end is found from the
#     scene, nothing drawn) steps it on further,
#  3. a click on a name near the list's bottom makes that object current
#     (its row lit), and a click on the eye of the row above hides that
#     object; the list's picture changes each time.
#
# Sized for the build (800 voxels, 20,000 in a Release build): the
# sanitizer build draws about ten times slower.

if [ "$SANITIZED" = 1 ]; then
  readonly VOXELS=800
else
  readonly VOXELS=20000
fi

prepare() { vox_block "$VOXELS" >block.vox; }

tap() { tap_by 3 "$@"; }

scenario() {
  shot 0-start
  tap 710                   # load page: block.vox is the only entry
  tap 300 40 12             # its row
  tap 801                   # "Load"
  picture 1-loaded

  press 712                 # the list page, its objects
  relayout 712
  local lx ly lw lh sx sy sw sh
  read -r lx ly lw lh <<<"$(rect_where '$4 == 100133 && $6 == 1 && $7 >= 0')"
  [ -n "$lx" ] || fail "no object list drawn on the list page"
  read -r sx sy sw sh <<<"$(rect 929)"
  [ -n "$sx" ] || fail "no list strip drawn on the list page"

  # [SECTION] 1. The wheel down the list
  xdotool mousemove --window "$WID" $((lx + lw / 2)) $((ly + lh / 2)) || fail "xdotool mousemove"
  settle
  shot 2-over-list
  xdotool click --repeat 5 --delay 80 5 || fail "xdotool wheel"
  settle
  shot 3-wheeled
  with_list expect_step "five wheel steps down the list" 2-over-list 3-wheeled objlist

  # [SECTION] 2. The strip dragged up, its moves queued
  local x=$((sx + sw / 2)) y0=$((sy + sh - 20)) i
  xdotool mousemove --window "$WID" "$x" "$y0" || fail "xdotool mousemove"
  settle
  xdotool mousedown 1 || fail "xdotool mousedown"
  settle
  hold_editor
  for i in $(seq 1 12); do
    xdotool mousemove --window "$WID" "$x" $((y0 - 8 * i)) || fail "xdotool mousemove"
  done
  let_editor_go
  settle
  xdotool mouseup 1 || fail "xdotool mouseup"
  settle
  xdotool mousemove --window "$WID" $((lx + lw / 2)) $((ly + lh / 2)) || fail "xdotool mousemove"
  settle
  shot 4-strip-queued
  with_list expect_step "the strip dragged up with its moves queued" 3-wheeled 4-strip-queued objlist

  # [SECTION] 3. A name far down the list, then the eye of the row above it
  local row=$((lh / 17 - 2))
  click_at $((lx + 100)) $((ly + 17 * row + 8))
  settle
  shot 5-named
  with_list expect_step "the click on a name near the list's bottom" 4-strip-queued 5-named objlist
  click_at $((lx + 10)) $((ly + 17 * (row - 1) + 8))
  settle
  shot 6-eye
  with_list expect_step "the click on the eye of the row above it" 5-named 6-eye objlist
}
