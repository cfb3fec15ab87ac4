# Playback never holds the page tabs up. On the bone page's "animate" tab
# every playback tick redraws the whole window (in the sanitizer build more
# slowly than ticks come). The editor is held while the real pointer clicks
# six page tabs, then let go: the last tab must show lit before the editor
# has spent more CPU time than three tab clicks cost it at rest (two bone
# tab clicks, for the redraw under way when it was held and a tick's that
# came first, and the costliest other one, for the tabs), three times,
# ending on the list, bone and object editor pages. Playback that starved
# input never showed the tab. Then "anim" is pressed again: the editor must
# come to rest (settle). (The loop's own test counts the redraws:
# PlaybackTest.TabsQueuedBehindATickAreTheNextPictureButOne.)

# The inside of tab $1 (its light; a keyboard focus's frame lies round it)
# as the window shows it now: LOOK its sum.
tab_look() {
  local x y w h
  read -r x y w h <<<"$(rect "$1")"
  LOOK="$(timeout 20 "$window_sum" "$WID" $((x + 4)) $((y + 4)) $((w - 8)) $((h - 8)))"
}

# Clicks tab $1 at rest: COST the editor's CPU ticks for it, and LIT_$1 its
# lit look with the pointer resting on it.
learn_tab() {
  cpu_ticks
  local before=$CPU
  click "$1"
  cpu_ticks
  COST=$((CPU - before))
  tab_look "$1"
  printf -v "LIT_$1" '%s' "$LOOK"
}

# The editor held, the tabs $2... clicked by the real pointer, the last
# being $1, then let go: fails unless tab $1 shows lit within $BOUND ticks
# of the editor's CPU time.
queued_tabs() {
  local target=$1 tab lit="LIT_$1"
  shift
  hold_editor
  for tab in "$@"; do
    press "$tab"
  done
  let_editor_go
  cpu_ticks
  local start=$CPU used=0
  stall_start
  while :; do
    tab_look "$target"
    cpu_ticks
    [ "$CPU" != gone ] || fail "the editor ended during playback"
    used=$((CPU - start))
    [ "$LOOK" = "${!lit}" ] && break
    [ "$used" -le "$BOUND" ] ||
      fail "tab $target not shown after $used ticks of the editor's CPU time (three tab clicks at rest: $BOUND)"
    stall_check "tab $target not shown"
    sleep 0.05
  done
  echo "tabs $* queued behind playback: tab $target shown after $used ticks (bound $BOUND)"
}

scenario() {
  click 714                 # bone page
  relayout 714
  click 1123                # its "animate" tab
  relayout 714 1123
  learn_tab 711
  local editor_cost=$COST
  learn_tab 712
  local list_cost=$COST
  learn_tab 714
  local bone_cost=$COST
  echo "one tab at rest: object editor $editor_cost, list $list_cost, bone $bone_cost ticks"
  local most=$((editor_cost > list_cost ? editor_cost : list_cost))
  readonly BOUND=$((2 * bone_cost + (most > bone_cost ? most : bone_cost) + 20))
  shot 0-animate

  press 1138                # anim: playing
  sleep 2
  cpu_ticks
  local before=$CPU
  sleep 2
  cpu_ticks
  echo "playing: $((CPU - before)) ticks in 2 s"
  [ $((CPU - before)) -ge 10 ] || fail "anim did not play: $((CPU - before)) ticks in 2 s"
  shot 1-playing

  queued_tabs 712 711 716 710 713 714 712
  shot 2-list
  press 714
  sleep 1
  queued_tabs 714 712 711 713 716 710 714
  shot 3-bone
  queued_tabs 711 710 712 716 714 713 711
  shot 4-object-editor

  # Playback stops on the bone page, where each tick redrew everything.
  press 714
  sleep 1
  press 1138
  settle                    # fails when playback goes on: the editor never comes to rest
  shot 5-stopped
  quit_within 30
}
