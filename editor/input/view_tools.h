// The tools of the views: the values of CurrentSelector, and its bit of the
// temporary hand (Space pressed, or the command key held at a press in a 2D
// view), set over the tool and cleared at a key's or the button's release.
// A press in a view copies CurrentSelector into DragSelector: the drag keeps
// that tool until its release, whatever keys come or go meanwhile.
#pragma once

class T3dCore;

namespace cmds {

constexpr int kSelectTool = 0, kHandTool = 1, kZoomTool = 2, kRotateTool = 3;
constexpr int kTemporaryHandBit = 16;

// The button is held on a press made in a 2D or the 3D view.
bool ViewDragHeld(const T3dCore& core);

}  // namespace cmds
