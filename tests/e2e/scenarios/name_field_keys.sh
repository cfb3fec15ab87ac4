# Keys reach only a text field the user sees. On the object editor the Name
# field is clicked, z typed and Enter pressed: it reads "treez". On the
# texture page, with the pointer over the 3D view, Enter, q, w and Enter:
# the Name field, hidden there but still holding the focus, takes none of
# them, and the texture page's "Called" field never shows the editing box;
# w is the editor's layout key there (the front view grows). Back on the
# object editor the Name still reads "treez".

scenario() {
  local name=413 called=967 view3d=104
  shot 0-start
  click "$name"
  key z
  key Return
  picture 1-named
  expect_step "typing z into the Name field" 0-start 1-named "$name"

  click 716  # texture page
  move "$view3d"
  picture 2-texture
  key Return
  picture 3-enter
  # The texture page's field is only laid out, not drawn, in the table taken
  # at start.
  with_all_controls expect_same 2-texture 3-enter "$called"
  key q
  key w
  key Return
  picture 4-typed
  with_all_controls expect_same 2-texture 4-typed "$called"
  expect_step "w as the layout key" 3-enter 4-typed 101

  click 711  # object editor
  picture 5-back
  expect_same 1-named 5-back "$name"
}
