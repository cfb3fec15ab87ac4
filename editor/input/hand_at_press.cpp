#include "editor/input/hand_at_press.h"

#include <cstdint>

#include "core/core3d.h"
#include "editor/input/view_tools.h"
#include "platform/events.h"

namespace cmds {

void NoteHandKey(T3dCore& core, bool on) {
  const platform::Event& e = platform::CurrentEvent();
  const bool key = e.id == platform::kEventKeyDown || e.id == platform::kEventKeyRepeat || e.id == platform::kEventKeyUp;
  HandChanges& h = core.HandKeys;
  for (int i = HandChanges::kKept - 1; i > 0; --i) h.last[size_t(i)] = h.last[size_t(i - 1)];
  h.last[0] = {key && e.timed, on, e.when};
  if (h.count < HandChanges::kKept) ++h.count;
}

void HandAsAtPress(T3dCore& core) {
  const platform::Event& e = platform::CurrentEvent();
  if (e.id != platform::kEventMouseDown || !e.timed) return;
  bool on = (core.CurrentSelector & kTemporaryHandBit) != 0;
  const bool now = on;
  // Undo, latest first, the keys the server stamped after the press. In
  // the press's own millisecond the order is lost: the hand held in it
  // counts as held at the press (a release there comes after it, a key's
  // press before it).
  for (int i = 0; i < core.HandKeys.count; ++i) {
    const HandChange& k = core.HandKeys.last[size_t(i)];
    const int32_t after = int32_t(k.at - e.when);
    if (!k.timed || after < 0 || (after == 0 && k.on)) break;
    if (k.on != on) return;  // something else changed the hand since (a release)
    on = !k.on;
  }
  if (on == now) return;
  if (on) {
    core.CurrentSelector |= kTemporaryHandBit;
  } else {
    core.CurrentSelector &= ~kTemporaryHandBit;
  }
}

}  // namespace cmds
