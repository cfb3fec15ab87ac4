# The six page tabs of the toolbar, each shown in a screenshot, and a push
# button held down with the pointer (shows pressed) and let go (shows
# released). The working folder holds a MagicaVoxel file, which the load
# page's browser lists.

prepare() {
  need_sample vox/chr_knight.vox
  copy_sample vox/chr_knight.vox
}

scenario() {
  local shots=(1-load 2-save 3-object-editor 4-list 5-bone 6-texture)
  local tabs=(710 713 711 712 714 716)
  for i in "${!tabs[@]}"; do
    click "${tabs[$i]}"
    shot "${shots[$i]}"
  done
  for i in "${!shots[@]}"; do
    [ "$i" = 0 ] || expect_differ "${shots[$((i - 1))]}" "${shots[$i]}"
  done

  # "1" of the extrude row (534), a push button of the object editor:
  # pressed while held, as before once let go (the pointer then leaves it,
  # so that no hover frame is compared).
  click 711
  shot 7-before
  mousedown 534
  shot 8-held
  mouseup
  move 711
  settle
  shot 9-released
  expect_differ 7-before 8-held 534
  expect_same 7-before 9-released 534
}
