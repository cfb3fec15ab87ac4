# Playback on a big model leaves the editor listening. A wavy sheet (as in
# big_model_drags) is loaded; on the texture page "Anim" plays it, twelve
# ticks a second, each of whose redraws takes longer than the time between
# two ticks. Five seconds later a click on the object editor's tab must
# switch the page within 20 s, and SIGTERM must end the editor within 30 s.
# When the ticks piled up in front of the input, neither came through.

if [ "$SANITIZED" = 1 ]; then
  readonly SHEET_SIDE=130   # 33,800 triangles
else
  readonly SHEET_SIDE=400   # 320,000 triangles
fi

prepare() { wavy_sheet "$SHEET_SIDE" >sheet.obj; }

tap() { tap_by 3 "$@"; }

scenario() {
  tap 710                   # load page: sheet.obj is the only entry
  tap 300 40 12             # its row
  tap 801                   # "Load"
  click 716                 # texture page
  relayout 716
  locate 964
  local ax=$X ay=$Y
  shot 0-texture
  xdotool mousemove "$ax" "$ay" click 1 || fail "xdotool click on Anim"
  sleep 1
  cpu_ticks
  local before=$CPU
  sleep 4
  cpu_ticks
  shot 1-playing
  # Playing, the editor redraws at every tick; at rest it uses no CPU.
  echo "playback used $((CPU - before)) of 400 clock ticks"
  [ $((CPU - before)) -ge 100 ] || fail "Anim did not play: the editor used $((CPU - before)) clock ticks in 4 s"

  # The tab, as a hand clicks it: no waiting for a still picture, which
  # playback never gives.
  locate 711
  xdotool mousemove "$X" "$Y" click 1 || fail "xdotool click on the object editor tab"
  local start=$SECONDS switched=0 k=0
  while [ $((SECONDS - start)) -lt 20 ]; do
    sleep 0.5
    k=$((k + 1))
    shot "2-after-tab-$k"
    count_differing 0-texture "2-after-tab-$k" 330
    if [ "$DIFF" -gt 0 ]; then
      switched=1
      break
    fi
  done
  [ "$switched" = 1 ] || fail "the click on the object editor tab was not answered within 20 s of playback"
  echo "the tab answered after $((SECONDS - start)) s"
  quit_within 30
}
