#!/usr/bin/env bash
# End-to-end runner: starts the built editor as a user does and drives it
# with the X pointer, for one scenario.
#
#   run_scenario.sh <scenario.sh> <editor> <qv_control_rects> <shot folder> <samples folder>
#
# CTest runs every tests/e2e/scenarios/*.sh through this (tests/e2e/e2e_tests.cmake),
# as the test e2e.<name>; screenshots go to <build>/e2e-shots/<name>/.
#
# [SECTION] What a run does
#  1. Starts its own Xvfb (1280x1024x24 unless the scenario sets
#     SCREEN_SIZE; never the ambient display, whose
#     pointer and stacking other tests share) and a temporary working
#     folder with a temporary XDG_CONFIG_HOME whose settings file fixes the
#     window at 1120 x 760 canvas pixels, placed at 0, 0.
#  2. Sources the scenario and runs its prepare() (if any) in the working
#     folder, before the editor starts (the load browser opens there).
#  3. Starts the editor and, beside it, writes the control table
#     (qv_control_rects); waits for the editor's window (while the editor
#     runs and works: at most 60 s of its CPU time), and tries twice more on
#     a fresh Xvfb when none appears. Then the run fails, showing the
#     editor's line that names SDL's video driver, or all of its output
#     when it printed none: a blank screen is never judged.
#  4. Focuses the window (xdotool windowfocus; there is no window manager
#     unless the scenario asks for one), waits until the editor is at rest
#     having drawn its first picture, and runs the scenario's scenario();
#     then ends the editor with SIGTERM (SDL turns it into the quit event)
#     and expects status 0 (in the sanitizer build that includes the leak
#     check).
#
# No wait judges the editor by the clock: a loaded machine gives it a small
# share of a core. The editor of the test build says when it is at rest
# (platform/idle_word.h; see answered), and a wait for it ends by what it
# did: the CPU time it used, or none used for HUNG_SECONDS (30 s; the
# environment's QV_E2E_HUNG_SECONDS), which no slowness explains (it hangs).
#
# [SECTION] Writing a scenario
# A scenario is tests/e2e/scenarios/<name>.sh, sourced by bash (set -u); it
# defines scenario() and, if needed, prepare(). Keep it well under a minute.
# A scenario that sets WINDOW_MANAGER (a command, e.g. openbox) at its top
# runs under that window manager, started on the display before the editor.
# One that sets SCREEN_SIZE (WxH, e.g. 1280x900) at its top runs on a screen
# of that size instead of 1280x1024.
# $SETTINGS is the editor's settings file (prepare may change or remove it).
# Any helper that fails ends the run with a message. Helpers:
#   need_sample PATH        skip the scenario unless <samples>/PATH exists:
#                           the only way a run ends as skipped (a step that
#                           changes nothing fails it, see expect_step)
#   copy_sample PATH        copy <samples>/PATH into the working folder (prepare)
#   rect ID                 "x y w h" of the first drawn control numbered ID,
#                           in window pixels (canvas y + the 20-pixel menu strip)
#   relayout ID...          describe the controls again after pressing these
#                           controls (for layouts a tab or a section moves);
#                           the editor keeps the keyboard's focus if it had it
#   move ID [DX DY]         pointer to the control's middle, or DX, DY inside it
#   click ID [DX DY]        move, button 1 down and up, let the redraw settle
#   click_at X Y            button 1 down and up at window point X, Y; no
#                           wait for the picture (0.2 s, and the next goes)
#   press ID [DX DY]        click_at the control's middle, or DX, DY inside it
#   tap_by COL VALUE [DX DY [N]]  click the first control of the table taken
#                           at start whose column COL is VALUE (3 its number,
#                           2 its list index), drawn then or not (a page only
#                           chooses which are drawn; its places stay), in its
#                           middle or DX, DY inside; N clicks 80 ms apart
#                           (2 a double click); let the redraw settle
#   mousedown ID [DX DY]    move and press button 1 (held)
#   mouseup                 release button 1 where the pointer is
#   key NAME                an xdotool key name ("Escape", "ctrl+z") to the window,
#                           let the redraw settle
#   shot NAME               the window as <shots>/NAME.png
#   picture NAME            settle, then shot NAME
#   region_mean NAME ID     mean brightness (0..1) of control ID in shot NAME
#   expect_differ A B [ID]  the shots A and B differ (only inside control ID)
#   expect_same A B [ID]    they do not
#   expect_step WHAT A B [ID]  the shots A and B differ (inside control ID),
#                           else the run fails, naming the step WHAT that
#                           should have changed them
#   shot_until_step WHAT A B [ID]  for an editor that never comes to rest
#                           (playback): shot B again until it differs from A
#                           (inside control ID); fails, naming WHAT, once the
#                           editor has used 20 s of its CPU time meanwhile
#   fail MESSAGE            end the run as failed
#   with_table AWK COMMAND...  run COMMAND (a helper) with the control table
#                           rewritten by the awk program AWK
#   with_all_controls COMMAND...  with every control counted as drawn (those
#                           a page has not drawn keep the places start-up
#                           gave them)
#   cpu_ticks               CPU to the editor's CPU time so far, in clock ticks
#                           (1/100 s): what a step cost the editor, which a
#                           busy machine stretches far less than the clock
#   settle                  waits until the editor is at rest, having handled
#                           what it was sent and drawn it: it says so twice in
#                           a row, with no picture shown between and the same
#                           picture both times; fails, naming the
#                           step, when the picture cannot be read, or the
#                           editor draws on (40 s of its CPU time) or hangs
#   answered [CPU]          asks the editor whether it is at rest and waits
#                           for its answer (fails once it used CPU s, default
#                           40, without coming to rest, or hangs): PRESENTS
#                           the pictures it has shown, KEYS the key presses
#                           and repeats it has taken, SUM the picture's
#                           checksum then
#   stall_start, stall_check WHAT  in a scenario's own wait on the editor:
#                           fails, naming WHAT, once the editor has used no
#                           CPU time for HUNG_SECONDS (it hangs)
#   drawn_after WHAT COMMAND...  runs COMMAND; once the editor is at rest, the
#                           window must show another picture than before it,
#                           else the run fails, naming WHAT
#   other_window X Y [W H]  another program's window (xmessage) at screen point
#                           X, Y; OTHER its window, OTHER_PID its process
#   close_other             that window goes
#   wavy_sheet N            a wavy sheet of 2 N N triangles as .obj text, for prepare()
#   big_sheet               sheet.obj, a wavy sheet whose every redraw takes a
#                           good while: 124,002 triangles in a Release build, a
#                           tenth of that in the sanitizer build (prepare)
#   load_only_file          the load page, a click on its first entry (the
#                           working folder's only file) and "Load"
#   vox_block N             a .vox of N voxels as bytes, for prepare() (its import
#                           makes each voxel an object of the object list)
#   rect_where AWK          "x y w h" of the first control of the table that the
#                           awk condition AWK picks
#   with_list COMMAND...    run COMMAND (a helper) with the drawn object list
#                           numbered "objlist"
#   glide X0 Y0 DX N        the real pointer (no --window) by DX, 0 from screen point
#                           X0, Y0 in N steps 10 ms apart, as a hand moves it
#   refocus                 the editor's window takes the focus back (and SDL heard it)
#   pixels_of SHOT X Y W H RRGGBB...  prints "x y RRGGBB" for each pixel of shot
#                           SHOT inside that rectangle (x, y from its corner)
#                           of one of those colours (qv_shot_pixels)
#   yellow_in SHOT ID       YELLOW to the number of pure yellow pixels (the selection's
#                           marks, a band) inside control ID of shot SHOT, frame left out
#   select_all_moving SHOT  the front view made the active view (a press near its
#                           corner), everything selected with the move modifier
#                           (Ctrl+A, M), the pointer over the status bar and the
#                           picture taken as SHOT, which must show the selection's
#                           marks in the front view
#   x_handle_in SHOT ID     HX, HY to a window point on the gizmo's x handle (its red,
#                           lit or not) in view ID of shot SHOT, 60 % along it from
#                           the gizmo's middle
#   lit_red_in SHOT ID      LIT_RED to the number of pixels of a lit handle's red
#                           (#D81919: the x arrow filled, as the hover lights it;
#                           unlit it is drawn in #E10000 lines) inside control ID
#                           of shot SHOT
#   arrow_start SHOT        LEFT to the window column where the front view's (101)
#                           x arrow starts in SHOT (its red's leftmost column: the
#                           gizmo's middle), whatever the arrow's length or lighting
#   arrow_moved A B         MOVED to the columns that arrow moved from shot A to B
#   pointer_shape           POINTER to a checksum of the pointer's shape as the X
#                           server shows it now (its image, size and hot spot)
#   expect_shape SHAPE STEP fails unless pointer_shape gives SHAPE, naming STEP
#   pointer_to X Y          the real pointer (xdotool without --window) to window
#                           point X, Y; OX, OY hold the window's place on the
#                           screen (the scenario sets them from window_place)
#   shape_by_hand X Y       pointer_to X, Y and then 3 pixels on to the right, as
#                           a hand moves it, settle; SHAPE to the pointer's shape
#   key_drawn NAME          the real keyboard's key NAME (xdotool without --window),
#                           drawn_after: the key was handled and drawn
#   hold_editor             the editor stops (SIGSTOP) until let_editor_go: what the
#                           X server sends it meanwhile waits, and is read all at
#                           once, as by an editor busy with a long redraw
#   let_editor_go           the editor goes on (SIGCONT)
#   quit_within SECONDS     SIGTERM to the editor, which must end with status 0
#                           before it has used SECONDS of CPU time (and
#                           without hanging: see stall_check); the run then
#                           ends it no more
#   ends_within SECONDS     the same for an editor already asked to quit
#                           another way (its window closed by the window
#                           manager), with no SIGTERM
#   window_place            PLACE to "x y", the desktop place of the editor
#                           window's drawing area (strip included) as the X
#                           server has it, not its window manager's frame's
#   window_size             SIZE to "w h", the size of the editor window's
#                           drawing area (strip included) as the X server has it
#   frame_extents           FRAME to "left right top bottom", the frame the
#                           window manager has round the window ("0 0 0 0"
#                           when it says none)
#   fitted_place X Y        FIT to "x y": the place X, Y moved just far enough
#                           that the window at its size (window_size) and its
#                           frame (frame_extents) lie on the screen
#   window_menu ROW         the "Window" menu's item at window row ROW (MENU_*_Y
#                           below) chosen with the real pointer (in full screen
#                           the strip is first shown by the pointer at the
#                           screen's top), then waits for the window manager's
#                           answer and the redraw; not for Minimize, after
#                           which the window shows nothing: see bring_back
#   await_minimized         after Minimize: waits until the window is hidden
#                           and so is the manager's frame (its slide toward
#                           the screen's bottom is over)
#   bring_back              after Minimize: waits until the window is hidden,
#                           has the window manager activate it (as a click on
#                           a task bar does) and lets it settle
#   expect_settings X Y W H fails unless the settings file keeps the window's
#                           place X, Y and canvas size W x H (after a quit)
#   quit_editor             end the editor with SIGTERM; a status other than
#                           0 fails the run, and so does an editor still
#                           running after 60 s of its CPU time, or hanging
#   end_window_manager [SIG]  the window manager ends by SIGTERM (or SIG: KILL,
#                           as a crash ends it); one still running 10 s later
#                           fails the run
#   start_window_manager    WINDOW_MANAGER starts (again), once it has named
#                           itself on the root window (a killed one's name
#                           there does not count); it frames the editor's
#                           window soon after: see await_framed
#   await_framed            waits (at most 30 s) until a window manager has
#                           put the editor's window in a frame of its own
#   start_again             quit_editor if it runs, then start it as at first
#                           and wait until it is ready (the settings file
#                           it wrote at the quit stays, and so does the
#                           control table of the first start)
# Control numbers are the program's (framework/control_ids.h); the table of
# the current run is $RECTS ("control index id drawKind type drawn x y w h text").
# SANITIZED is 1 when the editor is the sanitizer build, which draws about
# ten times slower than a Release build (CTest sets QV_E2E_SANITIZED): a
# scenario whose point is the editor's speed sizes its model by it.
set -uo pipefail
# What other programs (the X server, the window manager, a window of another
# program) are given to answer before the run takes them for hung: far past
# what a loaded machine delays them. The editor's own waits end by its CPU
# time instead (stall_check, answered).
readonly OTHERS_SECONDS=30

scenario_file="$1"
editor="$2"
rects_program="$3"
SHOTS="$4"
SAMPLES="$5"
name="$(basename "$scenario_file" .sh)"
# Built beside the table program: the picture's checksum while waiting.
window_sum="$(dirname "$rects_program")/qv_window_sum"
pointer_sum="$(dirname "$rects_program")/qv_pointer_sum"  # and the pointer's shape
shot_pixels="$(dirname "$rects_program")/qv_shot_pixels"  # and the marks in a shot

readonly WIDTH=1120 HEIGHT=760 MENU_STRIP=20
readonly SANITIZED="${QV_E2E_SANITIZED:-1}"

for tool in Xvfb xdotool import convert compare xmessage; do
  if ! command -v "$tool" >/dev/null; then
    echo "$name: $tool is missing (scripts/setup installs xvfb, xdotool, imagemagick and x11-utils)"
    exit 1
  fi
done

WORK="$(mktemp -d)"
xvfb_pid="" wm_pid="" editor_pid="" ended=0
WINDOW_MANAGER="" SCREEN_SIZE=1280x1024
cleanup() {
  [ -n "${other_pid:-}" ] && kill "$other_pid" 2>/dev/null
  [ -n "$editor_pid" ] && kill -KILL "$editor_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "$name: FAILED: $*"
  if [ -f "$WORK/out" ] && [ "$ended" = 0 ]; then
    echo "--- editor output (last lines)"
    tail -n 40 "$WORK/out"
  fi
  exit 1
}

# [SECTION] Display, folders, settings
mkdir -p "$WORK/cwd" "$WORK/config/Quorvel" "$SHOTS"
rm -f "$SHOTS"/*.png
SETTINGS="$WORK/config/Quorvel/ProgramSetup.ini"
printf '[AppWindow]\r\nWidth="%d"\r\nHeight="%d"\r\nXPos="0"\r\nYPos="0"\r\n' "$WIDTH" "$HEIGHT" >"$SETTINGS"
# A display of our own. Under a heavily loaded machine a start has been
# seen to miss it (SDL then falls back to a driver that shows nothing);
# start_editor below tries again on a fresh server before failing.
# -noreset: between the helper tools' short connections the server has no
# client, and a reset then could meet the editor's first connection.
start_display() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  wm_pid=""
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -f "$WORK/display"
  Xvfb -displayfd 3 -screen 0 "${SCREEN_SIZE}x24" -nolisten tcp -noreset 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 $((OTHERS_SECONDS * 10))); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
  done
  [ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
  export DISPLAY=":$(head -n 1 "$WORK/display")"
  start_window_manager
}
# The scenario's window manager (none when it names none), ready once it
# has named itself on the root window: the window it names there names
# itself too (a killed manager's name stays, naming a window that is gone).
manager_named() {
  local id
  id="$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ { print $NF }')"
  [ -n "$id" ] && xprop -id "$id" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id # $id\$"
}
start_window_manager() {
  [ -n "$WINDOW_MANAGER" ] || return 0
  local tool
  for tool in "$WINDOW_MANAGER" xprop xwininfo; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs openbox and x11-utils)"
  done
  "$WINDOW_MANAGER" >"$WORK/wm.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 1 $((OTHERS_SECONDS * 10))); do
    manager_named && return 0
    kill -0 "$wm_pid" 2>/dev/null || fail "$WINDOW_MANAGER ended: $(tail -n 5 "$WORK/wm.log")"
    sleep 0.1
  done
  fail "$WINDOW_MANAGER did not start within $OTHERS_SECONDS s"
}
# True while process $1 runs (a child that ended is not running, though it
# is there until it is waited for).
running() {
  local stat
  { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
  stat="${stat##*) }"
  [ "${stat%% *}" != Z ]
}
export XDG_CONFIG_HOME="$WORK/config" HOME="$WORK"
export LIBGL_ALWAYS_SOFTWARE=1

# [SECTION] Helpers for scenarios
RECTS="$WORK/rects"

# Only a missing samples folder skips a run. The test command lists skipped
# tests from lines of this form: the "Skipped" line, then the line that says
# why.
need_sample() {
  [ -e "$SAMPLES/$1" ] && return 0
  echo "$scenario_file: Skipped"
  echo "needs the sample folder $SAMPLES (no $1 there)"
  exit 77
}
copy_sample() { cp "$SAMPLES/$1" "$WORK/cwd/" || fail "cannot copy $SAMPLES/$1"; }

run_control_rects() { (cd "$WORK/cwd" && "$rects_program" "$@") >"$WORK/rects.out" 2>&1; }
read_control_rects() {
  grep '^control ' "$WORK/rects.out" >"$RECTS"
  [ -s "$RECTS" ] || fail "qv_control_rects printed no controls: $(tail -n 5 "$WORK/rects.out")"
}
describe_controls() {
  run_control_rects "$@"
  read_control_rects
}
relayout() {
  local args=() focused=""
  for id in "$@"; do args+=(--press "$id"); done
  [ -n "${WID:-}" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$WID" ] && focused=1
  describe_controls "${args[@]}"
  # The table program's window took the focus and is gone: without a window
  # manager no window has it then, and the server's keyboard reaches none.
  if [ -n "$focused" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" != "$WID" ]; then refocus; fi
}

# The rewritten table is named after the current one, so nested calls
# each have their own.
with_table() {
  awk "$1" "$RECTS" >"$RECTS+" || fail "cannot rewrite the control table with $1"
  local RECTS="$RECTS+"
  shift
  "$@"
}
with_all_controls() { with_table '{ $6 = 1; print }' "$@"; }

rect() {
  awk -v id="$1" '$3 == id && $6 == 1 { print $7, $8 + '"$MENU_STRIP"', $9, $10; exit }' "$RECTS"
}
# Sets X, Y to the point (DX, DY inside the control, else its middle) and
# CROP to the control's rectangle as ImageMagick writes it.
locate() {
  local r x y w h
  r="$(rect "$1")"
  [ -n "$r" ] || fail "no drawn control numbered $1"
  read -r x y w h <<<"$r"
  X=$((x + ${2:-$((w / 2))}))
  Y=$((y + ${3:-$((h / 2))}))
  CROP="${w}x${h}+${x}+${y}"
}
window_size() {
  SIZE="$(xwininfo -id "$WID" 2>/dev/null | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { if (w != "") print w, h }')"
  [ -n "$SIZE" ] || fail "xwininfo cannot tell the size of window $WID"
}
# "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
frame_extents() {
  FRAME="$(xprop -id "$WID" _NET_FRAME_EXTENTS 2>/dev/null | tr -d ',' | awk '/= / { print $3, $4, $5, $6 }')"
  FRAME="${FRAME:-0 0 0 0}"
}
fitted_place() {
  local w h left right top bottom screen_w screen_h x y
  window_size
  frame_extents
  read -r w h <<<"$SIZE"
  read -r left right top bottom <<<"$FRAME"
  IFS=x read -r screen_w screen_h <<<"$SCREEN_SIZE"
  x=$(($1 < screen_w - right - w ? $1 : screen_w - right - w))
  y=$(($2 < screen_h - bottom - h ? $2 : screen_h - bottom - h))
  FIT="$((x > left ? x : left)) $((y > top ? y : top))"
}
expect_settings() {
  grep -q "XPos=\"$1\"" "$SETTINGS" && grep -q "YPos=\"$2\"" "$SETTINGS" &&
    grep -q "Width=\"$3\"" "$SETTINGS" && grep -q "Height=\"$4\"" "$SETTINGS" ||
    fail "the settings file keeps another place or size than $*: $(grep -a -e Pos -e Width -e Height "$SETTINGS" | tr -d '\r' | tr '\n' ' ')"
}
# The "Window" menu's title on the strip and its rows: two items, a
# separator, an item, a separator, an item.
readonly MENU_X=60 MENU_MINIMIZE_Y=32 MENU_MAXIMIZE_Y=52 MENU_FULL_SCREEN_Y=80 MENU_RESTORE_Y=108
window_menu() {
  xdotool mousemove --window "$WID" 20 0 || fail "xdotool mousemove to the strip"
  sleep 0.2
  xdotool mousemove --window "$WID" 20 10 click 1 || fail "xdotool click on Window"
  sleep 0.3
  xdotool mousemove --window "$WID" "$MENU_X" "$1" click 1 || fail "xdotool click on the menu's row $1"
  [ "$1" = "$MENU_MINIMIZE_Y" ] && return 0
  sleep 1  # the window manager's answer, then the editor's redraw
  settle
}
# Waits (at most OTHERS_SECONDS) until the window's map state is $1; STATE
# is what it is.
await_map_state() {
  for _ in $(seq 1 $((OTHERS_SECONDS * 10))); do
    STATE="$(xwininfo -id "$WID" 2>/dev/null | awk '/Map State:/ { print $3 }')"
    [ "$STATE" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
# A minimize a manager has finished: the client is unmapped at once, but
# openbox then slides the frame toward the screen's bottom before it hides
# it, and a manager killed meanwhile leaves the window where the frame was
# passing (off the screen).
await_minimized() {
  local parent
  await_map_state IsUnMapped || fail "Minimize left the window shown ($STATE) at $(scenario_step)"
  parent="$(xwininfo -children -id "$WID" 2>/dev/null | awk '/Parent window id:/ { print $4 }')"
  for _ in $(seq 1 $((OTHERS_SECONDS * 10))); do
    [ "$(xwininfo -id "$parent" 2>/dev/null | awk '/Map State:/ { print $3 }')" != IsViewable ] && return 0
    sleep 0.1
  done
  fail "the manager's frame stayed shown $OTHERS_SECONDS s after the minimize at $(scenario_step)"
}
bring_back() {
  await_map_state IsUnMapped || fail "Minimize left the window shown ($STATE) at $(scenario_step)"
  xdotool windowactivate "$WID" 2>/dev/null || fail "xdotool windowactivate"
  await_map_state IsViewable || fail "the window manager did not bring the window back ($STATE) at $(scenario_step)"
  sleep 1
  settle
}
window_place() {
  PLACE="$(xwininfo -id "$WID" 2>/dev/null |
    awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { if (x != "") print x, y }')"
  [ -n "$PLACE" ] || fail "xwininfo cannot tell where window $WID is"
}
# The line of scenario() that the running helper was called from (through
# the scenario's own functions, if any), for messages; "the start" outside it.
scenario_step() {
  local i line=""
  for ((i = 1; i < ${#BASH_SOURCE[@]}; i++)); do
    [ "${BASH_SOURCE[i]}" = "$scenario_file" ] && line="${BASH_LINENO[i - 1]}"
  done
  if [ -n "$line" ]; then
    echo "$(basename "$scenario_file") line $line: $(sed -n "${line}{s/^[[:space:]]*//;p;}" "$scenario_file")"
  else
    echo "the start"
  fi
}
# The editor's CPU time so far, in clock ticks: an editor at rest waits for
# events and uses none.
# (Read by bash itself: a tool started for it several times a step costs
# whole seconds a scenario on a loaded machine.)
cpu_ticks() {
  local stat
  if { read -r -a stat <"/proc/$editor_pid/stat"; } 2>/dev/null && [ "${#stat[@]}" -gt 14 ]; then
    CPU=$((stat[13] + stat[14]))
  else
    CPU=gone
  fi
}
# The editor's CPU time against the time it gets to use it: a wait on the
# editor ends by what it did, not by the clock. A loaded machine gives a
# running program a small share of a core, but some share: an editor that
# has used none for HUNG_SECONDS is waiting for something that never comes
# (it hangs). stall_start before the wait; stall_check in it fails, naming
# WHAT, once the editor hangs so (CPU is then its time so far).
readonly HUNG_SECONDS="${QV_E2E_HUNG_SECONDS:-30}"
export QV_E2E_HUNG_SECONDS="$HUNG_SECONDS"  # for qv_window_sum's own wait
stall_start() {
  cpu_ticks
  STALL_CPU=$CPU STALL_SINCE=$SECONDS
}
stall_check() {
  cpu_ticks
  if [ "$CPU" != "$STALL_CPU" ]; then
    STALL_CPU=$CPU STALL_SINCE=$SECONDS
  elif [ $((SECONDS - STALL_SINCE)) -ge "$HUNG_SECONDS" ]; then
    fail "$1: the editor has used no CPU time for $((SECONDS - STALL_SINCE)) s (it hangs) at $(scenario_step)"
  fi
}
# Asks the editor (the test build) whether it has come to rest, and waits
# for its answer (platform/idle_word.h): every event the server sent its
# window before the ask has been handled, and what they asked for drawn.
# PRESENTS and KEYS are the answer's counts (pictures shown, key presses
# and repeats taken), SUM the picture's checksum then (qv_window_sum's;
# empty when it cannot be read, SUM_ERROR says why; PRESENTS too when the
# window cannot be asked). The wait ends by what the editor does: the run
# fails, naming the step, once it has used $1 s of CPU time (default 40)
# without coming to rest (busy without end), or none for HUNG_SECONDS
# without answering (it hangs), or when it has ended.
IDLE_SERIAL=0
answered() {
  local out status
  kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended while its picture was awaited"
  IDLE_SERIAL=$((IDLE_SERIAL + 1))
  out="$("$window_sum" --idle "$IDLE_SERIAL" "$editor_pid" "$WID" "${1:-40}" 2>"$WORK/sum.err")"
  status=$?
  PRESENTS="" KEYS="" SUM=""
  case "$status" in
    0)
      local hash size
      read -r PRESENTS KEYS hash size <<<"$out"
      SUM="${hash:+$hash $size}"
      ;;
    1) ;;
    *) fail "$(head -n 1 "$WORK/sum.err") at $(scenario_step)" ;;
  esac
  if [ -z "$SUM" ]; then
    SUM_ERROR="$(head -n 1 "$WORK/sum.err")"
    SUM_ERROR="${SUM_ERROR:-$window_sum printed no sum}"
  fi
}
# Waits until the editor has handled what it was sent and drawn it: it says
# it is at rest twice in a row, having shown no picture between, and the
# window shows the same picture both times (the picture's stillness only
# checks the answer now; it no longer takes three pictures a quarter of a
# second apart). An editor busy with the events it was sent answers
# only once they are done. A picture that cannot be read is never still:
# twenty in a row end the run, naming the step; so does an editor that
# draws on for 40 s of its CPU time (it never comes to rest).
settle() {
  local previous="" unread=0 start
  cpu_ticks
  start=$CPU
  for (( ; ; )); do
    answered 40
    if [ -z "$SUM" ]; then
      unread=$((unread + 1))
      [ "$unread" -ge 20 ] && fail "the editor window's picture cannot be read at $(scenario_step): $SUM_ERROR"
      previous=""
      sleep 0.25
      continue
    fi
    unread=0
    [ "$SUM $PRESENTS" = "$previous" ] && return 0
    previous="$SUM $PRESENTS"
    cpu_ticks
    [ "$CPU" != gone ] && [ $((CPU - start)) -ge 4000 ] &&
      fail "the editor window did not settle: the editor drew on for 40 s of its CPU time at $(scenario_step)"
  done
}
move() {
  locate "$@"
  xdotool mousemove --window "$WID" "$X" "$Y" || fail "xdotool mousemove"
  sleep 0.1
}
click() {
  move "$@"
  xdotool click 1 || fail "xdotool click"
  settle
}
mousedown() {
  move "$@"
  xdotool mousedown 1 || fail "xdotool mousedown"
  settle
}
mouseup() {
  xdotool mouseup 1 || fail "xdotool mouseup"
  settle
}
click_at() {
  xdotool mousemove --window "$WID" "$1" "$2" || fail "xdotool mousemove"
  xdotool click 1 || fail "xdotool click"
  sleep 0.2
}
press() {
  locate "$@"
  click_at "$X" "$Y"
}
tap_by() {
  local x y w h
  read -r x y w h <<<"$(awk -v c="$1" -v v="$2" '$c == v { print $7, $8 + '"$MENU_STRIP"', $9, $10; exit }' "$RECTS")"
  [ -n "$x" ] || fail "no control with $2 in column $1"
  xdotool mousemove --window "$WID" $((x + ${3:-$((w / 2))})) $((y + ${4:-$((h / 2))})) || fail "xdotool mousemove"
  xdotool click --repeat "${5:-1}" --delay 80 1 || fail "xdotool click"
  settle
}
key() {
  xdotool key --window "$WID" "$1" || fail "xdotool key $1"
  settle
}
shot() {
  kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended before shot $1"
  timeout "$OTHERS_SECONDS" import -window "$WID" "$SHOTS/$1.png" || fail "import $1 at $(scenario_step)"
  echo "shot $SHOTS/$1.png (${SECONDS} s)"
}
picture() {
  settle
  shot "$1"
}
region_mean() {
  locate "$2"
  convert "$SHOTS/$1.png" -crop "$CROP" +repage -colorspace Gray -format '%[fx:mean]' info:
}
# Sets DIFF to the number of pixels in which shots $1 and $2 differ (inside control $3).
# (One program for it, cropping as it reads: on a loaded machine each
# program started costs seconds.)
count_differing() {
  local a="$SHOTS/$1.png" b="$SHOTS/$2.png"
  if [ -n "${3:-}" ]; then
    locate "$3"
    a="$a[$CROP]" b="$b[$CROP]"
  fi
  DIFF="$(compare -metric AE "$a" "$b" null: 2>&1)"
  DIFF="${DIFF%% *}"
  DIFF="${DIFF%%.*}"
  [[ "$DIFF" =~ ^[0-9]+$ ]] || fail "cannot compare shots $1 and $2: $DIFF"
}
expect_differ() {
  count_differing "$@"
  [ "$DIFF" -gt 0 ] || fail "shots $1 and $2 do not differ${3:+ inside control $3}"
}
expect_same() {
  count_differing "$@"
  [ "$DIFF" = 0 ] || fail "shots $1 and $2 differ${3:+ inside control $3} by $DIFF pixels"
}
expect_step() {
  local what=$1
  shift
  count_differing "$@"
  [ "$DIFF" -gt 0 ] || fail "$what (shots $1 and $2 are the same${3:+ inside control $3})"
}
# For an editor that never comes to rest (playback): takes shot B until it
# differs from shot A (inside control ID); fails, naming WHAT, once the
# editor has used 20 s of its CPU time meanwhile, or hangs.
shot_until_step() {
  local what=$1 before
  shift
  cpu_ticks
  before=$CPU
  stall_start
  for (( ; ; )); do
    shot "$2"
    count_differing "$@"
    [ "$DIFF" -gt 0 ] && return 0
    cpu_ticks
    [ "$CPU" != gone ] && [ $((CPU - before)) -ge 2000 ] &&
      fail "$what (shot $2 stayed as $1${3:+ inside control $3} while the editor used 20 s of its CPU time)"
    stall_check "$what"
    sleep 0.2
  done
}

big_sheet() {
  if [ "$SANITIZED" = 1 ]; then
    wavy_sheet 79 >sheet.obj
  else
    wavy_sheet 249 >sheet.obj
  fi
}
load_only_file() {
  tap_by 3 710
  tap_by 3 300 40 12
  tap_by 3 801
}
wavy_sheet() {
  awk -v n="$1" 'BEGIN {
    for (j = 0; j <= n; j++) for (i = 0; i <= n; i++) {
      x = i / n * 2 - 1; z = j / n * 2 - 1
      printf "v %.4f %.4f %.4f\n", x, 0.1 * sin(x * 9) * cos(z * 7), z
    }
    for (j = 0; j < n; j++) for (i = 0; i < n; i++) {
      a = j * (n + 1) + i + 1; b = a + 1; c = a + n + 1; d = c + 1
      printf "f %d %d %d\nf %d %d %d\n", a, b, c, b, d, c
    }
  }'
}
# A .vox of n voxels filling the 32 x 32 cells of each layer in turn, colour
# indices 1..255 in turn (as the benchmarks' block).
vox_block() {
  local n=$1 i bytes=""
  le32() { printf -v b '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)); }
  le32 150; local version=$b
  le32 12; local twelve=$b
  le32 0; local zero=$b
  le32 32; local side=$b
  le32 $((n / 1024 + 1)); local layers=$b
  le32 $((4 + 4 * n)); local xyzi=$b
  le32 "$n"; local count=$b
  printf '%b' "VOX $version""SIZE$twelve$zero$side$side$layers""XYZI$xyzi$zero$count"
  for ((i = 0; i < n; i++)); do
    printf -v b '\\x%02x\\x%02x\\x%02x\\x%02x' $((i % 32)) $((i / 32 % 32)) $((i / 1024)) $((1 + i % 255))
    bytes+=$b
    if ((i % 4096 == 4095)); then
      printf '%b' "$bytes"
      bytes=""
    fi
  done
  printf '%b' "$bytes"
}
rect_where() { awk "$1"' { print $7, $8 + '"$MENU_STRIP"', $9, $10; exit }' "$RECTS"; }
# The object lists carry the numbers 0 and -999, as labels do.
with_list() { with_table '{ if ($4 == 100133 && $6 == 1 && $7 >= 0) $3 = "objlist"; print }' "$@"; }
glide() {
  local x0=$1 y0=$2 dx=$3 n=$4 i
  for i in $(seq 1 "$n"); do
    xdotool mousemove $((x0 + dx * i / n)) "$y0" || fail "xdotool mousemove"
    sleep 0.01
  done
}
refocus() {
  xdotool windowfocus --sync "$WID" || fail "cannot focus the editor again at $(scenario_step)"
  sleep 0.5  # SDL takes a focus change 200 ms after the server tells it
}
# "x y RRGGBB" for each pixel of shot $1 inside X Y W H ($2..$5, crop
# relative) whose colour is one of the rest (RRGGBB each), row by row.
pixels_of() {
  local shot=$1
  shift
  [ -x "$shot_pixels" ] || fail "$shot_pixels is missing (it is built with the tests)"
  "$shot_pixels" "$SHOTS/$shot.png" "$@" || fail "cannot read the pixels of shot $shot"
}
yellow_in() {
  local x y w h
  read -r x y w h <<<"$(rect "$2")"
  [ -n "$x" ] || fail "no drawn control numbered $2"
  YELLOW="$(pixels_of "$1" $((x + 6)) $((y + 6)) $((w - 12)) $((h - 12)) FFFF00 | awk 'END { print NR }')"
  [[ "$YELLOW" =~ ^[0-9]+$ ]] || fail "cannot count yellow in $1: $YELLOW"
}
select_all_moving() {
  click 101 20 20
  xdotool key ctrl+a m || fail "xdotool key ctrl+a m"
  xdotool mousemove --window "$WID" 60 770 || fail "xdotool mousemove"
  picture "$1"
  yellow_in "$1" 101
  [ "$YELLOW" -gt 0 ] || fail "Ctrl+A selected nothing in the front view"
}
x_handle_in() {
  local x y w h found
  read -r x y w h <<<"$(rect "$2")"
  [ -n "$x" ] || fail "no drawn control numbered $2"
  found="$(pixels_of "$1" "$x" "$y" "$w" "$h" E10000 D81919 | awk '
    { if (n++ == 0 || $1 < lo) lo = $1; if ($1 > hi) hi = $1; row[$2]++ }
    END { for (r in row) if (row[r] > best) { best = row[r]; at = r }; if (n) print int(lo + (hi - lo) * 0.6), at }')"
  [ -n "$found" ] || fail "no gizmo in view $2 of $1"
  read -r HX HY <<<"$found"
  HX=$((HX + x))
  HY=$((HY + y))
}

lit_red_in() {
  local x y w h
  read -r x y w h <<<"$(rect "$2")"
  [ -n "$x" ] || fail "no drawn control numbered $2"
  LIT_RED="$(pixels_of "$1" "$x" "$y" "$w" "$h" D81919 | awk 'END { print NR }')"
  [[ "$LIT_RED" =~ ^[0-9]+$ ]] || fail "cannot count the lit red in $1: $LIT_RED"
}

arrow_start() {
  local x y w h
  read -r x y w h <<<"$(rect 101)"
  LEFT="$(pixels_of "$1" "$x" "$y" "$w" "$h" E10000 D81919 | awk 'n++ == 0 || $1 < lo { lo = $1 } END { if (n) print lo }')"
  [ -n "$LEFT" ] || fail "no x arrow in the front view of $1"
  LEFT=$((LEFT + x))
}
arrow_moved() {
  arrow_start "$1"
  local from=$LEFT
  arrow_start "$2"
  MOVED=$((LEFT - from))
}

other_pid=""
other_window() {
  # xmessage names no process on its window: it is found by a title of its own.
  local title="qv-other-$$-$RANDOM"
  xmessage -title "$title" -geometry "${3:-160}x${4:-60}+$1+$2" -buttons "" "another program" >/dev/null 2>&1 &
  OTHER_PID=$!
  other_pid=$OTHER_PID
  OTHER=""
  for _ in $(seq 1 $((OTHERS_SECONDS * 10))); do
    OTHER="$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)"
    [ -n "$OTHER" ] && break
    sleep 0.1
  done
  [ -n "$OTHER" ] || fail "the other window did not appear"
}
close_other() {
  [ -n "$other_pid" ] && kill "$other_pid" 2>/dev/null && wait "$other_pid" 2>/dev/null
  other_pid=""
  sleep 0.3
}
# Runs the command (a step, e.g. xdotool key NAME); once the editor has
# come to rest after it, the window must show another picture than before
# it: the step was handled and drawn. Else the run fails, naming WHAT.
drawn_after() {
  local what=$1 before
  shift
  answered
  before="$SUM"
  "$@" || fail "$* at $(scenario_step)"
  answered
  [ -n "$SUM" ] && [ "$SUM" != "$before" ] ||
    fail "$what drew nothing at $(scenario_step)${SUM:+ (the same picture before and after)}${SUM:-: $SUM_ERROR}"
}
key_drawn() { drawn_after "the key $1" xdotool key "$1"; }
pointer_shape() {
  [ -x "$pointer_sum" ] || fail "$pointer_sum is missing (it is built with the tests)"
  POINTER="$("$pointer_sum" 2>&1)" || fail "cannot read the pointer's shape: $POINTER"
}
expect_shape() {
  pointer_shape
  [ "$POINTER" = "$1" ] || fail "$2: the pointer's shape is $POINTER, not $1"
}
pointer_to() {
  xdotool mousemove $((OX + $1)) $((OY + $2)) || fail "xdotool mousemove to $1, $2"
}
shape_by_hand() {
  pointer_to "$1" "$2"
  pointer_to $(($1 + 3)) "$2"
  settle
  pointer_shape
  SHAPE=$POINTER
}
hold_editor() { kill -STOP "$editor_pid" || fail "cannot stop the editor"; }
let_editor_go() { kill -CONT "$editor_pid" || fail "cannot let the editor go on"; }
quit_within() {
  kill -TERM "$editor_pid"
  ends_within "$1"
}
# Waits until the editor has ended: the run fails once it has used $1 s of
# CPU time meanwhile (it does not end), or none for HUNG_SECONDS (it hangs:
# a loaded machine gives it a small share of a core, never none); an end
# with a status other than 0 fails it too.
ends_within() {
  local status used
  cpu_ticks
  local before=$CPU
  stall_start
  while running "$editor_pid"; do
    cpu_ticks
    [ "$CPU" = gone ] && break
    used=$(((CPU - before) / 100))
    [ "$used" -ge "$1" ] && fail "the editor did not end when asked to quit: it used $used s of CPU time at $(scenario_step)"
    stall_check "the editor did not end when asked to quit"
    sleep 0.1
  done
  wait "$editor_pid"
  status=$?
  editor_pid=""
  [ "$status" = 0 ] || fail "the editor ended with status $status"
}

# [SECTION] The run
# A scenario bash cannot read, or one without scenario(), would otherwise
# run nothing and pass.
# shellcheck source=/dev/null
source "$scenario_file" || fail "bash could not read $scenario_file"
declare -F scenario >/dev/null || fail "$scenario_file defines no scenario()"
# The display (and the window manager) the scenario asked for.
start_display
if declare -F prepare >/dev/null; then
  (cd "$WORK/cwd" && prepare) || exit $?
fi
# The control table is written while the editor starts (its own window
# goes again before the scenario runs; the editor's is told by its pid);
# a start again keeps the table of the first.
start_editor() {
  rects_pid=""
  if [ ! -s "$RECTS" ]; then
    run_control_rects &
    rects_pid=$!
  fi
  (cd "$WORK/cwd" && exec "$editor") >"$WORK/out" 2>&1 &
  editor_pid=$!
  WID=""
  cpu_ticks
  local before=$CPU idle=$CPU idle_since=$SECONDS
  # Until it shows its window, ends, has worked 60 s of its CPU time
  # without showing one, or hangs (none used for HUNG_SECONDS).
  while :; do
    WID="$(xdotool search --onlyvisible --pid "$editor_pid" 2>/dev/null | head -n 1)"
    [ -n "$WID" ] && break
    running "$editor_pid" || break
    cpu_ticks
    [ "$CPU" = gone ] && break
    [ $((CPU - before)) -ge 6000 ] && break
    [ "$CPU" != "$idle" ] && idle=$CPU idle_since=$SECONDS
    [ $((SECONDS - idle_since)) -ge "$HUNG_SECONDS" ] && break
    sleep 0.1
  done
}
# Starts the editor and waits until it is ready for the scenario.
open_editor() {
  local attempt colours driver
  for attempt in 1 2 3; do
    start_editor
    [ -n "$WID" ] && break
    [ "$attempt" = 3 ] && break
    echo "attempt $attempt: no editor window ($(grep -i 'driver' "$WORK/out" | head -n 1)); a fresh display"
    kill -KILL "$editor_pid" 2>/dev/null
    wait "$editor_pid" $rects_pid 2>/dev/null
    editor_pid=""
    start_display
  done
  if [ -z "$WID" ]; then
    driver="$(grep -i 'driver' "$WORK/out")"
    if [ -n "$driver" ]; then
      fail "no editor window appeared; the editor says: $driver"
    fi
    echo "--- editor output"
    cat "$WORK/out"
    ended=1
    fail "no editor window appeared, and the editor named no video driver"
  fi
  if [ -n "$rects_pid" ]; then
    wait "$rects_pid"
    read_control_rects
  fi
  # The first redraw follows the layout line.
  for _ in $(seq 1 100); do
    grep -q '^new height=' "$WORK/out" && break
    sleep 0.1
  done
  # A window manager may not have shown the window yet (the server refuses
  # the focus to a window not viewable): tried again for a while.
  local tries=0
  until xdotool windowfocus --sync "$WID" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -ge $((OTHERS_SECONDS * 10)) ] && fail "cannot focus the editor window"
    sleep 0.1
  done
  # The window is mapped before its first picture: on a loaded machine the
  # shaders and images of the first redraw can take many seconds, and a
  # black window is not yet a settled one. The editor at rest has drawn it
  # (60 s of its CPU time at most); one at rest that shows nothing and
  # draws nothing more (a driver that draws nowhere) is not judged.
  local shown="" unread=0
  colours=0
  for (( ; ; )); do
    answered 60
    if [ -z "$PRESENTS" ]; then
      unread=$((unread + 1))
      [ "$unread" -ge 20 ] && fail "the editor window cannot be asked whether it is at rest: $SUM_ERROR"
    fi
    timeout "$OTHERS_SECONDS" import -window "$WID" "$WORK/first.png" 2>/dev/null &&
      colours="$(convert "$WORK/first.png" -format '%k' info: 2>/dev/null || echo 0)"
    [ "$colours" -gt 1 ] && break
    [ -n "$PRESENTS" ] && [ "$PRESENTS" = "$shown" ] &&
      fail "the editor window is blank, though the editor is at rest ($(grep -i 'driver' "$WORK/out" || echo 'no driver line'))"
    shown=$PRESENTS
    sleep 0.25
  done
  settle
  echo "editor ready after ${SECONDS} s"
}
quit_editor() { quit_within 60; }
end_window_manager() {
  [ -n "$wm_pid" ] || fail "no window manager runs at $(scenario_step)"
  kill -"${1:-TERM}" "$wm_pid" 2>/dev/null
  for _ in $(seq 1 $((OTHERS_SECONDS * 10))); do
    running "$wm_pid" || break
    sleep 0.1
  done
  running "$wm_pid" && fail "$WINDOW_MANAGER did not end within $OTHERS_SECONDS s of SIG${1:-TERM} at $(scenario_step)"
  wait "$wm_pid" 2>/dev/null
  wm_pid=""
}
await_framed() {
  local root parent
  root="$(xwininfo -root 2>/dev/null | awk '/Window id:/ { print $4; exit }')"
  for _ in $(seq 1 $((OTHERS_SECONDS * 10))); do
    parent="$(xwininfo -children -id "$WID" 2>/dev/null | awk '/Parent window id:/ { print $4 }')"
    [ -n "$parent" ] && [ "$parent" != "$root" ] && return 0
    sleep 0.1
  done
  fail "no window manager framed the editor's window within $OTHERS_SECONDS s at $(scenario_step)"
}
start_again() {
  [ -n "$editor_pid" ] && quit_editor
  open_editor
}

[ -x "$window_sum" ] || fail "$window_sum is missing (it is built with the tests)"
open_editor
scenario
[ -n "$editor_pid" ] && quit_editor
echo "$name: passed in ${SECONDS} s"
