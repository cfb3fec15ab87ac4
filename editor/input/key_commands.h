// The keyboard commands of the key hook (key_down.cpp), one function per key
// or pair of rows. Keys are the framework's codes (platform/keys.h; a letter
// is its capital's code). The modifiers are the hook's: ctrl 2 (Alt or Super
// on Linux), cmd 8 (Ctrl on Linux), shift 1, each tested for non-zero only.
//
//   key     modifier  command                                       file
//   Space             temporary hand: CurrentSelector OR 16         key_commands.cpp
//   Esc               band off, current object unselected (sel, face
//                     flags and weights 0), GotVertexColor 0
//   V, F              pick mode 0 / 2, lit in the pick group, CheckSelect
//   M, R              modifier 0 / 2, both modifier groups relit
//   S       ctrl      next snap step 0 1 2 4 5 10 15 20 0 (others kept)
//   S                 modifier 1, both modifier groups relit
//   A       cmd       select all: every vertex sel 1, weight 1; the
//                     selection's colour kept for "Current" (GotVertexColor)
//   A                 select <-> rotate tool (813/814), toolbar "select"
//   Z       cmd       undo (face colours, then vertices); ends the hook
//   I                 invert the selection
//   N       ctrl      flip the winding of the selected faces
//   8, 9              flip the "fade" (815), "outline" (810) toggle     key_view_keys.cpp
//   D       no shift  flip the "DeferredLightShadow" toggle (571)
//   G, L              BackgroundGrid / GLLightOn flipped, 811 / 570 lit
//   0       cmd       the active view's transform reset
//   0                 dark background, every other time the font guides
//   minus   cmd       the active view's scale - 0.1 (not below 0.0001)
//   equals  cmd       the active view's scale + 0.1
//   minus, equals     background preset - 1 / + 1, wrapping 0..7
// W and Ctrl+P are the layout keys (editor/views/view_layouts.h). Commands on
// the current object do nothing without one (LiveModel).
#pragma once

#include <cstdint>

class T3dCore;

namespace cmds {

namespace keys {
constexpr int kSpace = 32, kEscape = 27;
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
constexpr int k0 = '0', k8 = '8', k9 = '9';
constexpr int kA = 'A', kD = 'D', kF = 'F', kG = 'G', kI = 'I', kL = 'L', kM = 'M', kN = 'N';
constexpr int kR = 'R', kS = 'S', kV = 'V', kZ = 'Z';
constexpr int kEquals = 187, kMinus = 189;
}  // namespace keys

// One key press as the hook got it (x, y in window pixels).
struct KeyPress {
  int x = 0, y = 0;
  int key = 0;
  int ctrl = 0, cmd = 0, shift = 0;
};

// [SECTION] Tools, modes and selection (key_commands.cpp)
void TemporaryHandKey(T3dCore& core);
void EscapeKey(T3dCore& core);
void PickKey(T3dCore& core, int pick);
void ModifierKey(T3dCore& core, int modifier);
void SKey(T3dCore& core, const KeyPress& k);
void AKey(T3dCore& core, const KeyPress& k);
// Cmd+Z undoes and redraws, and answers false: the hook ends there.
bool ZKey(T3dCore& core, const KeyPress& k);
void InvertKey(T3dCore& core);
void NKey(T3dCore& core, const KeyPress& k);

// [SECTION] Views and display (key_view_keys.cpp)
void FlipToggleKey(T3dCore& core, int id);
void DKey(T3dCore& core, const KeyPress& k);
// flag flipped between 0 and 1, the toggle numbered id lit with it.
void FlipFlagKey(T3dCore& core, int32_t& flag, int id);
void ZeroKey(T3dCore& core, const KeyPress& k);
// step -1 (minus) or +1 (equals): the active view's zoom with cmd, else
// the background preset.
void StepKey(T3dCore& core, const KeyPress& k, int step);

}  // namespace cmds
