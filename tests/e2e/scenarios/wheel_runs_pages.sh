# wheel_runs' notches (see there) over the texture page's Reflect slider
# (330) and the load page's file list (in a folder of six folders and a
# file), each first given one notch: one at a time, the other way
# queued behind the held editor (back where they were), this way queued
# (where they were one at a time), to the pixel.

# shellcheck source=wheel_runs.sh
source "$(dirname "${BASH_SOURCE[0]}")/wheel_runs.sh"

prepare() {
  mkdir -p x1 x2 x3 x4 x5 x6 || return 1
  wavy_sheet 4 >sheet.obj
}

scenario() {
  shot 0-start
  tap 710                   # load page: sheet.obj, x1/ .. x6/
  tap 300 40 12             # sheet.obj
  tap 801                   # "Load"
  click 716                 # texture page: the sheet current, its material panel
  relayout 716
  move 330
  picture 1-slider
  expect_step "the sheet loaded, its material panel shown" 0-start 1-slider
  turn slider 5 330

  tap 710
  relayout 710
  tap 300 40 12             # sheet.obj lit
  local fx fy
  read -r fx fy _ _ <<<"$(rect_where '$3 == 300')"
  xdotool mousemove --window "$WID" $((fx + 40)) $((fy + 60)) || fail "xdotool mousemove"
  settle
  turn file-list 4 300
}
