# The scene commands as a user reaches them: "Create" on the object editor
# builds a primitive; the list page lists it; the load page loads the
# MagicaVoxel knight chosen in its browser; the save page saves the current
# object under a typed name with its thumbnail; the load page loads that
# file back; "Delete" on the list page removes the current object's row.
# The working folder (both browsers' folder) holds copies of a .vox and an
# .obj sample.

prepare() {
  need_sample vox/chr_knight.vox
  need_sample obj/suzanne.obj
  copy_sample vox/chr_knight.vox
  copy_sample obj/suzanne.obj
}

# [SECTION] Helpers of this scenario
# The pages' controls are laid out at start like every other (a page only
# chooses which are drawn), so their rectangles come from the table taken
# then (tap_by) rather than from a new description after each tab. Each
# click is let settle before the next, so that each shot shows what its
# click did (a fifth argument 2 for a double click on purpose).
tap() { tap_by 3 "$@"; }
# Entry N (from 0) of the load page's file list (300): 22-pixel rows.
choose_entry() { tap 300 40 $((1 + 22 * $1 + 11)); }
# The name of row N (from 0) of the list page's object list (list index 210).
choose_row() { tap_by 2 210 80 $((17 * $1 + 8)); }

scenario() {
  local folder="$WORK/cwd"
  shot 0-start
  tap 567  # "Create"
  shot 1-created
  expect_differ 0-start 1-created 101  # the front view shows the new primitive
  expect_differ 0-start 1-created 104  # so does the 3D view

  tap 712  # list page: "tree", then the new "Quad"
  shot 2-list

  tap 710  # load page: chr_knight.vox, suzanne.obj
  choose_entry 0
  tap 801  # "Load"
  shot 3-knight-loaded
  tap 712
  shot 4-list-knight
  expect_differ 2-list 4-list-knight 101  # the knight's voxels in the front view

  choose_row 1  # "Quad" current again: a voxel has no model file to save
  tap 713       # save page: the name field holds "chr_knight"
  tap 802
  xdotool key --window "$WID" --repeat 12 --delay 20 BackSpace || fail "xdotool key"
  xdotool type --window "$WID" --delay 20 knight || fail "xdotool type"
  tap 800  # "Save Object"
  shot 5-saved
  [ -f "$folder/knight.3do" ] || fail "no knight.3do in $folder: $(ls "$folder")"
  [ -f "$folder/thumbs/knight.png" ] || fail "no thumbs/knight.png in $folder: $(ls -R "$folder")"

  # The load page's browser still lists the folder as it was when it read
  # it: the place "Home" (the runner's folder; second row of the places
  # list, list index 13) and a double click on "cwd" there read it again.
  tap 710
  tap_by 2 13 60 33
  local cwd_entry
  cwd_entry="$(find "$WORK" -mindepth 1 -maxdepth 1 ! -name '.*' -printf '%f\n' | LC_ALL=C sort -f | grep -nx cwd | cut -d: -f1)"
  [ -n "$cwd_entry" ] || fail "no cwd in $WORK"
  tap 300 40 $((1 + 22 * (cwd_entry - 1) + 11)) 2
  choose_entry 1  # chr_knight.vox, knight.3do, suzanne.obj, thumbs
  tap 801
  shot 6-knight-3do-loaded

  tap 712
  tap 997  # "Show": the voxel rows leave the list, the later rows come up
  shot 7-list-reloaded
  tap 425  # "Delete"
  shot 8-deleted
  expect_differ 7-list-reloaded 8-deleted  # the reloaded object's row is gone
}
