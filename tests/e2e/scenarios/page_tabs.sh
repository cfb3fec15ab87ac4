# The six page tabs of the toolbar, each shown in a screenshot, a push
# button held down with the pointer (shows pressed) and let go (shows
# released), and the load tab pressed near its corner from the save page.
# The working folder holds a MagicaVoxel file, which the load page's
# browser lists. Last, Return from the real keyboard (xdotool without
# --window) on a tab that a Ctrl+click gave the keyboard focus, one at a
# time and queued behind a busy editor: the page stays, and so does the
# tab row (no other tab lights); G after the Returns shows the 3D view's
# grid switched, so the keys did arrive.

prepare() {
  need_sample vox/chr_knight.vox
  copy_sample vox/chr_knight.vox
}

scenario() {
  local shots=(1-load 2-save 3-list 4-bone 5-texture 6-object-editor)
  local tabs=(710 713 712 714 716 711)
  for i in "${!tabs[@]}"; do
    click "${tabs[$i]}"
    shot "${shots[$i]}"
  done
  for i in "${!shots[@]}"; do
    [ "$i" = 0 ] || expect_differ "${shots[$((i - 1))]}" "${shots[$i]}"
  done

  # "1" of the extrude row (534), a push button of the object editor:
  # pressed while held, as before once let go (the pointer then goes back
  # to the tab, where it was for the first shot, so no hover frame differs).
  mousedown 534
  shot 7-held
  mouseup
  move 711
  picture 8-released
  expect_differ 6-object-editor 7-held 534
  expect_same 6-object-editor 8-released 534

  # The load tab pressed near its top-left corner from the save page, where
  # nothing else may take the press: "Save Object" (800) gives way to
  # "Load" in its place (the status line changes either way).
  click 713
  shot 9-save-again
  click 710 4 4
  shot 10-load-by-corner
  with_all_controls expect_step "load tab pressed near its top-left corner" 9-save-again 10-load-by-corner 800

  # [SECTION] Return on a focused tab
  # The tabs and the object editor's panel ("Create", 567) stay as they are
  # through the keys: "object editor" lit, no other. Only the focused tab's
  # frame may change at the first key (the pointer's hover frame gives way
  # to the focus frame), so it is compared from the first Return on.
  local view3d=104 create=567 tab
  click 711
  move 712
  xdotool keydown ctrl click 1 keyup ctrl || fail "xdotool ctrl+click"
  picture 11-list-focused
  xdotool key Return || fail "xdotool key Return"
  picture 12-return
  for tab in 710 713 711 714 716 "$create"; do expect_same 11-list-focused 12-return "$tab"; done
  xdotool key g || fail "xdotool key g"
  picture 13-grid
  expect_step "g after Return on the focused tab" 12-return 13-grid "$view3d"
  for tab in 710 713 711 712 714 716 "$create"; do expect_same 12-return 13-grid "$tab"; done

  hold_editor
  xdotool key Return Return g || fail "xdotool key"
  let_editor_go
  picture 14-queued
  expect_step "g queued behind two Returns" 13-grid 14-queued "$view3d"
  for tab in 710 713 711 712 714 716 "$create"; do expect_same 12-return 14-queued "$tab"; done
}
