# A save the folder refuses, as a user meets it: "Create" builds a
# primitive and the save page saves it as "chair" (the model file and its
# thumbnail appear in the working folder, the save browser's). Then the
# folder is made read-only and the same save is made again: the status bar
# says what was not saved and why, on a red band, and both files are as
# they were; a good save takes the band away. Last, the page is entered
# again, which empties its name field, and "Save Object" there writes
# nothing and says so on the band. Root writes into any folder whatever
# its permission bits say, so as root the folders are made immutable
# instead. Then a load that loads nothing: the working folder held a file
# of no model from the start, chosen on the load page and loaded, which the
# band says, the scene as it was; a good save takes the band away. Last, a
# light made on the object editor and saved under "chair": a light has no
# model file, which the band says, and chair.3do and its thumbnail stay
# byte for byte.

prepare() {
  printf 'not a model\n' >broken.3do
}

# [SECTION] Helpers of this scenario
tap() { tap_by 3 "$@"; }
# Entry N (from 0) of the load page's file list (300): 22-pixel rows.
choose_entry() { tap 300 40 $((1 + 22 * $1 + 11)); }
LOCKED=""
lock_folders() {
  if [ "$(id -u)" = 0 ]; then
    chattr +i "$@" || fail "cannot make $* immutable"
  else
    chmod a-w "$@" || fail "cannot make $* read-only"
  fi
  LOCKED="$*"
  # A run that ends early leaves folders the runner can remove.
  trap 'unlock_folders; cleanup' EXIT
}
unlock_folders() {
  [ -n "$LOCKED" ] || return 0
  # shellcheck disable=SC2086
  if [ "$(id -u)" = 0 ]; then chattr -i $LOCKED; else chmod u+w $LOCKED; fi
  LOCKED=""
}
# Mean red and green (0..1) of the window's bottom rows: the status band.
band_colour() {
  convert "$SHOTS/$1.png" -gravity South -crop 0x8+0+4 +repage -format '%[fx:mean.r] %[fx:mean.g]' info:
}
# The band of shot $1 is red: far more red than green.
expect_red_band() {
  local r g
  read -r r g <<<"$(band_colour "$1")"
  awk -v r="$r" -v g="$g" 'BEGIN { exit !(r > g + 0.2) }' || fail "the status band of $1 is not red (red $r, green $g)"
}
expect_grey_band() {
  local r g
  read -r r g <<<"$(band_colour "$1")"
  awk -v r="$r" -v g="$g" 'BEGIN { exit !(r - g < 0.05 && g - r < 0.05) }' ||
    fail "the status band of $1 is not grey (red $r, green $g)"
}

scenario() {
  local folder="$WORK/cwd"
  tap 567  # "Create"
  tap 713  # save page
  tap 802
  xdotool key --window "$WID" --repeat 12 --delay 20 BackSpace || fail "xdotool key"
  xdotool type --window "$WID" --delay 20 chair || fail "xdotool type"
  tap 800  # "Save Object"
  shot 1-saved
  [ -f "$folder/chair.3do" ] || fail "no chair.3do in $folder: $(ls "$folder")"
  [ -f "$folder/thumbs/chair.png" ] || fail "no thumbs/chair.png in $folder: $(ls -R "$folder")"
  expect_grey_band 1-saved
  local before
  before="$(md5sum "$folder/chair.3do" "$folder/thumbs/chair.png")"

  lock_folders "$folder" "$folder/thumbs"
  tap 800  # "Save Object" again, into the read-only folder
  shot 2-refused
  unlock_folders
  trap cleanup EXIT
  expect_red_band 2-refused
  [ "$(md5sum "$folder/chair.3do" "$folder/thumbs/chair.png")" = "$before" ] ||
    fail "the refused save changed the old files"
  [ "$(find "$folder" -name '*.~qv*' | wc -l)" = 0 ] || fail "temporary files left: $(ls -R "$folder")"

  # The next save that writes everything takes the message away.
  tap 800
  shot 3-saved-again
  expect_grey_band 3-saved-again

  # Entering the save page again empties its name field (nothing was
  # loaded): "Save Object" there writes nothing and says so on the band.
  tap 711  # the object editor page
  tap 713  # the save page again
  local files
  files="$(find "$folder" -type f -exec md5sum {} + | sort)"
  tap 800
  shot 4-no-name
  expect_red_band 4-no-name
  [ "$(find "$folder" -type f -exec md5sum {} + | sort)" = "$files" ] ||
    fail "a save with no name changed the folder: $(ls -R "$folder")"

  # A load that loads nothing: broken.3do, the only entry of the load
  # browser (it read the folder at start), is no model file.
  tap 802  # a good save first: the band goes
  xdotool type --window "$WID" --delay 20 chair || fail "xdotool type"
  tap 800
  shot 5-saved-again
  expect_grey_band 5-saved-again
  tap 710  # the load page
  choose_entry 0
  tap 801  # "Load"
  shot 6-not-loaded
  expect_red_band 6-not-loaded

  # A light has no model file: saved under "chair" it writes nothing.
  tap 711  # the object editor
  tap 556  # its "extras" page
  tap 941  # "Light"
  tap 950  # "Create"
  shot 7-light
  before="$(md5sum "$folder/chair.3do" "$folder/thumbs/chair.png")"
  tap 713  # the save page, its field holding "broken"
  tap 802
  xdotool key --window "$WID" --repeat 12 --delay 20 BackSpace || fail "xdotool key"
  xdotool type --window "$WID" --delay 20 chair || fail "xdotool type"
  tap 800
  shot 8-light-not-saved
  expect_red_band 8-light-not-saved
  [ "$(md5sum "$folder/chair.3do" "$folder/thumbs/chair.png")" = "$before" ] ||
    fail "saving a light under chair changed chair.3do or its thumbnail"
}
