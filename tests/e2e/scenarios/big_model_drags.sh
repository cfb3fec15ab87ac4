# Drags keep up with the hand on a big model. A wavy sheet (written as an
# .obj before the editor starts) is loaded through the load page; on the
# texture page its Reflect slider (330) is dragged as a hand does, a
# hundred moves 10 ms apart, each redraw of the window taking a good part
# of the time they span. Within the runner's usual settle the slider must show
# the value under the pointer where the hand let go: the same picture as a
# plain click at that point gives. And the drag must draw the window a few
# times, not once per move (the editor says how many pictures it showed):
# when every move drew the window, the editor was still drawing the drag
# minutes later.
#
# Then, on the object editor, the whole sheet selected with the rotate
# modifier and Right held over the front view for 2 s (the server repeats
# it): each repeat turns the sheet, and after the release the editor is at
# rest within a few times what one tap of Right costs it (a redraw or two;
# a busy machine makes the loop draw between repeats, and after the last).
# Each repeat drew the three views nowhere to find the turn's centre, and
# the editor was busy for a minute after the release (50 taps' cost).
#
# The sheet is sized for the build: 124,002 triangles in a Release build,
# a tenth of that in the sanitizer build, which draws about ten times
# slower; either way a redraw takes a good part of the drag's moves, and
# the loads and redraws stay well inside the time limit on a busy machine.

prepare() { big_sheet; }

scenario() {
  shot 0-start
  load_only_file            # sheet.obj
  picture 1-sheet-loaded

  click 716                 # texture page: the sheet current, its material panel
  relayout 716
  local r w h
  r="$(rect 330)"
  [ -n "$r" ] || fail "the Reflect slider is not drawn on the texture page"
  read -r _ _ w h <<<"$r"
  shot 2-texture
  expect_step "the sheet in the front view" 0-start 2-texture 101

  # The pointer onto the slider, which frames itself under it.
  drawn_after "the pointer onto the slider" move 330 4 $((h / 2))
  settle

  local from=$((w / 3 + 4)) to=$((w - 9))
  mousedown 330 "$from" $((h / 2))
  locate 330 "$from" $((h / 2))
  local x0=$X y0=$Y before=$PRESENTS
  # The hand wobbles a pixel up and down: every move is one the editor
  # handles (it passes over moves of a pixel).
  for i in $(seq 1 100); do
    xdotool mousemove --window "$WID" $((x0 + (to - from) * i / 100)) $((y0 + i % 2 * 2 - 1)) ||
      fail "xdotool mousemove"
    sleep 0.01
  done
  xdotool mouseup 1 || fail "xdotool mouseup"
  settle
  local drag=$((PRESENTS - before))
  move 716                  # off the slider, which frames itself under the pointer
  picture 3-dragged
  echo "the drag of 100 moves drew $drag pictures"
  expect_step "the Reflect slider drag" 2-texture 3-dragged 330
  # A redraw per move would draw a hundred pictures; held redraws draw one
  # per redraw's time of moves, and the release's.
  [ "$drag" -le 50 ] || fail "the drag of 100 moves drew $drag pictures: a redraw per move?"

  click 330 "$to" $((h / 2))  # a plain click where the hand let go
  move 716
  picture 4-clicked
  expect_same 3-dragged 4-clicked 330

  # [SECTION] Right held with the rotate modifier
  click 711                 # object editor
  click 101 20 20           # the front view active, the pointer over it
  picture 5-editor
  refocus                   # the relayout's editor had the focus, and took it along
  xdotool key ctrl+a r || fail "xdotool key ctrl+a r"
  picture 5-selected
  expect_step "Ctrl+A and R" 5-editor 5-selected
  cpu_ticks
  before=$CPU
  xdotool key Right || fail "xdotool key Right"
  settle
  cpu_ticks
  local tap=$((CPU - before))
  shot 5-tapped
  expect_step "Right tapped with the rotate modifier" 5-selected 5-tapped 101
  xdotool keydown Right || fail "xdotool keydown Right"
  sleep 1
  shot 6-holding
  sleep 1
  cpu_ticks
  before=$CPU
  local started=$SECONDS
  xdotool keyup Right || fail "xdotool keyup Right"
  settle
  cpu_ticks
  local after=$((CPU - before))
  picture 6-held
  echo "a tap of Right costs $tap ticks; after the held arrow's release the editor spent $after ticks," \
    "still $((SECONDS - started)) s later"
  expect_step "Right held with the rotate modifier" 6-holding 6-held 101
  [ "$after" -le $((6 * tap + 20)) ] ||
    fail "after the held arrow's release the editor spent $after ticks, a tap costs $tap: it fell behind the repeats"
}
