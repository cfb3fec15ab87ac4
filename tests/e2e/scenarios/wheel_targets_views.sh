# wheel_targets' notches (see there) over a view after another control:
#  1. on the object editor, one notch over the front view (and one back),
#     then notches over the top view: the top view pans, not the front view;
#  2. on the list page, one notch over the object list (and one back), then
#     notches over the front view beside it: the view pans, not the list.
# Each one at a time (each drawn before the next), then the other way
# queued behind the held editor (back where they began), then this way
# queued (where they were one at a time), to the pixel, each time after
# the notches over the other control again.

# shellcheck source=wheel_targets.sh
source "$(dirname "${BASH_SOURCE[0]}")/wheel_targets.sh"

prepare() { vox_block 40 >block.vox; }   # each voxel an object of the list

# The other way of wheel button $1.
back() { if [ "$1" = 4 ]; then echo 5; else echo 4; fi; }

# NAME, the point over the first control A ("x y"), the second control B's
# rectangle, N notches of button BUTTON over B at its point ("x y"); A's
# rectangle is compared too.
after() {
  local name=$1 a=$2 a_rect=$3 b=$4 b_rect=$5 n=$6 button=$7
  aim() {
    to "$a"
    notch_drawn 5
    notch_drawn 4
    to "$b"
  }
  aim
  picture "$name-0"
  notches "$n" "$button"
  shot "$name-1-one-at-a-time"
  differ_in "$name-0" "$name-1-one-at-a-time" "$n notches ($button) one at a time over the $name" b "$b_rect"
  aim
  queued_notches "$n" "$(back "$button")"
  shot "$name-2-queued-back"
  same_in "$name-0" "$name-2-queued-back" b "$b_rect"
  same_in "$name-0" "$name-2-queued-back" a "$a_rect"
  aim
  queued_notches "$n" "$button"
  shot "$name-3-queued"
  same_in "$name-1-one-at-a-time" "$name-3-queued" b "$b_rect"
  same_in "$name-1-one-at-a-time" "$name-3-queued" a "$a_rect"
}

scenario() {
  load_only_file            # block.vox
  tap 711
  local front top
  front="$(rect 101)" top="$(rect 102)"  # the list page has the four views too
  list_rect
  after top-view "$(inside "$front")" "$front" "$(inside "$top" 40 40)" "$top" 4 4
  tap 712
  after front-view "$(inside "$LIST")" "$LIST" "$(inside "$front" 40 40)" "$front" 3 5
}
