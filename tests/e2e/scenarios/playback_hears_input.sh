# Playback on a big model leaves the editor listening. A wavy sheet (as in
# big_model_drags) is loaded; on the texture page "Anim" plays it, twelve
# ticks a second, each of whose redraws takes longer than the time between
# two ticks. Five seconds later a click on the object editor's tab must
# switch the page within 20 s, and SIGTERM must end the editor within 30 s
# (of the editor's CPU time: on a loaded machine the clock runs longer).
# When the ticks piled up in front of the input, neither came through.

if [ "$SANITIZED" = 1 ]; then
  readonly SHEET_SIDE=130   # 33,800 triangles
else
  readonly SHEET_SIDE=400   # 320,000 triangles
fi

prepare() { wavy_sheet "$SHEET_SIDE" >sheet.obj; }

scenario() {
  load_only_file            # sheet.obj
  click 716                 # texture page
  relayout 716
  locate 964
  local ax=$X ay=$Y
  shot 0-texture
  xdotool mousemove "$ax" "$ay" click 1 || fail "xdotool click on Anim"
  sleep 1
  # Playing, the editor redraws at every tick and is never at rest; at rest
  # it uses no CPU. What a busy process gets of the machine meanwhile is
  # the measure: on a loaded machine the editor's share is far below a core.
  ( while :; do :; done ) &
  local spinner=$! spun
  spun="$(awk '{ print $14 + $15 }' "/proc/$spinner/stat")"
  cpu_ticks
  local before=$CPU
  sleep 4
  cpu_ticks
  spun=$(($(awk '{ print $14 + $15 }' "/proc/$spinner/stat") - spun))
  kill "$spinner"
  wait "$spinner" 2>/dev/null
  shot 1-playing
  echo "playback used $((CPU - before)) clock ticks in 4 s, a busy process beside it $spun"
  [ $((CPU - before)) -ge 10 ] && [ $((2 * (CPU - before))) -ge "$spun" ] ||
    fail "Anim did not play: the editor used $((CPU - before)) clock ticks in 4 s, a busy process $spun"

  # The tab, as a hand clicks it: no waiting for a still picture, which
  # playback never gives. The answer must come within 20 s of the editor's
  # own CPU time (the clock's 20 s on an idle machine, where playing takes a
  # core; a loaded machine gives it a share of one).
  locate 711
  xdotool mousemove "$X" "$Y" click 1 || fail "xdotool click on the object editor tab"
  cpu_ticks
  local start=$SECONDS clicked=$CPU switched=0 k=0
  stall_start
  for (( ; ; )); do
    sleep 0.5
    k=$((k + 1))
    shot "2-after-tab-$k"
    count_differing 0-texture "2-after-tab-$k" 330
    if [ "$DIFF" -gt 0 ]; then
      switched=1
      break
    fi
    cpu_ticks
    [ "$CPU" != gone ] || fail "the editor ended during playback"
    [ $((CPU - clicked)) -lt 2000 ] || break
    stall_check "the click on the object editor tab was not answered"
  done
  cpu_ticks
  [ "$switched" = 1 ] || fail "the click on the object editor tab was not answered: the editor played on for" \
    "$(((CPU - clicked) / 100)) s of CPU time in $((SECONDS - start)) s"
  echo "the tab answered after $((SECONDS - start)) s, $(((CPU - clicked) / 100)) s of the editor's CPU time"
  quit_within 30
}
