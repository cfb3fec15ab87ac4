// The tools of the views: the values of CurrentSelector, and its bit of the
// temporary hand (Space pressed, or the command key held at a press in a 2D
// view), set over the tool and cleared at a key's or the button's release.
#pragma once

namespace cmds {

constexpr int kSelectTool = 0, kHandTool = 1, kZoomTool = 2, kRotateTool = 3;
constexpr int kTemporaryHandBit = 16;

}  // namespace cmds
