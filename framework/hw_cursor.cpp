// [SECTION] Slot pointers on a stack of pushed pointers, following the
// pointer in and out of the window.
#include "framework/hw_cursor.h"

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "platform/cursor.h"
#include "platform/events.h"
#include "platform/image_decode.h"
#include "platform/stream.h"

namespace {

struct SlotPointer {
  std::string path;                          // the file the image references
  CursorHotSpotXY hot;
  std::unique_ptr<platform::Cursor> cursor;  // none when the image could not be read
};

struct PointerStack {
  std::map<int, SlotPointer> slots;
  std::vector<int> pushed;  // slots, top last
  int current = -1;         // slot of the pushed current pointer, -1 none
  int remembered = -1;      // slot to show again when the pointer comes back
  int trackingHook = -1;    // emit hook following the window's enter and leave
};

PointerStack& Stack() {
  static PointerStack s;
  return s;
}

const platform::Cursor* PointerOf(int slot) {
  auto it = Stack().slots.find(slot);
  return it == Stack().slots.end() ? nullptr : it->second.cursor.get();
}

void Push(int slot) {
  Stack().pushed.push_back(slot);
  platform::SetCursor(PointerOf(slot));
}

// The pointer below the popped one shows again; with none left, the arrow.
void Pop() {
  PointerStack& s = Stack();
  if (s.pushed.empty()) return;
  s.pushed.pop_back();
  if (s.pushed.empty()) {
    platform::SetExPointer(platform::kPointerArrow);
  } else {
    platform::SetCursor(PointerOf(s.pushed.back()));
  }
}

void PopCurrent() {
  PointerStack& s = Stack();
  if (s.current == -1) return;
  Pop();
  s.current = -1;
}

void FollowWindow(const platform::Event& e, void*) {
  if (e.id == platform::kEventMouseEnter) HWCursorEntered();
  if (e.id == platform::kEventMouseLeave) HWCursorExited();
}

void StartTracking() {
  PointerStack& s = Stack();
  if (s.trackingHook != -1) return;
  s.trackingHook = platform::AddEmitHook(FollowWindow, nullptr, 0);
}

}  // namespace

CursorHotSpotXY CursorHotSpot(const uint8_t* bytes, size_t count) {
  auto le16 = [&](size_t at) { return at + 1 < count ? int(bytes[at]) | int(bytes[at + 1]) << 8 : 0; };
  return {le16(10), le16(12)};
}

int InitHWCursor(int slot, const std::string& file) {
  std::fprintf(stderr, "InitializeCursor called\n");
  StartTracking();
  uint8_t header[40] = {};
  size_t got = 0;
  if (platform::StreamPtr in = platform::ReadStream(file)) got = in->Read(header, sizeof header);
  SlotPointer p;
  p.path = file;
  p.hot = CursorHotSpot(header, got);
  std::fprintf(stderr, "Cursor registered: id: %d, path: %s, x: %d, y: %d\n", slot, file.c_str(), p.hot.x,
               p.hot.y);
  platform::DecodedPixmap image = platform::LoadPixmap(file);
  if (image.ok && !image.pixmap.Empty()) {
    const platform::Pixmap& px = image.pixmap;
    p.cursor = platform::CreateCursor(px.pixels.data(), px.width, px.height, px.pitch,
                                      platform::BytesPerPixel(px.format), p.hot.x, p.hot.y);
  }
  Stack().slots[slot] = std::move(p);
  return 0;
}

int SetHWCursor(int slot) {
  PointerStack& s = Stack();
  PopCurrent();
  if (slot == -1) return 0;
  s.current = slot;
  s.remembered = slot;
  Push(slot);
  return 0;
}

void HWCursorEntered() {
  PointerStack& s = Stack();
  PopCurrent();
  if (s.remembered == -1) return;
  s.current = s.remembered;
  Push(s.current);
}

void HWCursorExited() {
  PointerStack& s = Stack();
  if (s.current != -1) s.remembered = s.current;
  PopCurrent();
}

int HWCursorCurrent() { return Stack().current; }
int HWCursorDepth() { return int(Stack().pushed.size()); }

void ResetHWCursors() {
  PointerStack& s = Stack();
  if (s.trackingHook != -1) platform::RemoveEmitHook(s.trackingHook);
  s = PointerStack{};
}
