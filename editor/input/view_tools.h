// The tools of the views: the values of CurrentSelector, and its bit of the
// temporary hand (Space pressed, or the command key held at a press in a 2D
// view), set over the tool and cleared at a key's or the button's release.
//
// [SECTION] The drag of a press in a view (T3dCore::Drag, core/view_drag.h)
// The drag record is the one answer to "is a view drag held": a view's press
// makes it, and every release, and a press on anything that is no view,
// drops it. Nothing else (the framework's pressed control, the button state,
// the band, CurrentStartModifier) is asked.
//   StartViewDrag(core, view)  at a press in a 2D or the 3D view: that view
//                         holds the press, and the drag keeps the tool
//                         (CurrentSelector) until its release, whatever keys
//                         come or go meanwhile
//   DropViewDrag(core)    at every release (after the release's own steps,
//                         which read the drag), and at a press elsewhere: no
//                         view holds a press
//   HeldView(core)        the view the drag record names; else nullptr
//   HoldsPress(core, c)   c is the held view: its moves are the drag's; a
//                         move over a view that does not hold the press (a
//                         command press only moved the focus, a press on
//                         nothing) is a hover, whatever an earlier drag left
//   DeformerDragHeld(core)  the held drag runs the drag modifiers: a 2D view
//                         with tool 0 or 3 whose press grabbed a gizmo handle
//                         (CurrentStartModifier 0 and up), or the 3D view
//                         with tool 0 and a polygon object current
//
// [SECTION] What a held drag's move may walk
// A move of a held view drag walks the model only by the drag's own step
// (its deformer, pan or band): the pointer's shape and the hover read the
// press's record, never where the gizmo stands now, which the deformer's
// mark at every step would make a walk of the selection's box.
// HeldDragMoveCheck, made at the start of a move's handling and ended with
// it, checks that in the test build (assertions on): when a view drag was
// held at its start and a selection box was worked out meanwhile
// (SelectionBoxWalks, core/gizmo_centre.h), it stops the program naming the
// hook. Release builds check nothing. The loop handles every move with its
// redraws held; a hook called outside the hold (a test's direct call) draws
// its redraw inside, and that drawing's walk is the painter's, unchecked.
#pragma once

#include <cstdint>

class T3dCore;
class TMControl;

namespace cmds {

constexpr int kSelectTool = 0, kHandTool = 1, kZoomTool = 2, kRotateTool = 3;
constexpr int kTemporaryHandBit = 16;

void StartViewDrag(T3dCore& core, const TMControl& view);
void DropViewDrag(T3dCore& core);
TMControl* HeldView(const T3dCore& core);
bool HoldsPress(const T3dCore& core, const TMControl& c);
bool DeformerDragHeld(const T3dCore& core);

// The button is held on a press made in a 2D or the 3D view.
inline bool ViewDragHeld(const T3dCore& core) { return HeldView(core) != nullptr; }

class HeldDragMoveCheck {
 public:
  HeldDragMoveCheck(const T3dCore& core, const char* hook);
  ~HeldDragMoveCheck();
  HeldDragMoveCheck(const HeldDragMoveCheck&) = delete;
  HeldDragMoveCheck& operator=(const HeldDragMoveCheck&) = delete;

 private:
  const char* hook_ = nullptr;
  bool held_ = false;
  uint64_t walks_ = 0;
};

}  // namespace cmds
