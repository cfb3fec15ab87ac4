// The camera's input pumps and drag steps.
#include "gltoolkit/camera.h"

#include "platform/events.h"

namespace {

// What the pumps know of the pointer: its last position and button 1,
// followed through the pointer events they take.
struct PointerState {
  int32_t x = 0, y = 0;
  bool button1 = false;
};
// Shared by all cameras and both pumps. Events taken elsewhere are not seen here.
PointerState g_pointer;

void Follow(const platform::Event& e) {
  switch (e.id) {
    case platform::kEventMouseDown:
    case platform::kEventMouseUp:
    case platform::kEventMouseMove:
      g_pointer.x = e.x;
      g_pointer.y = e.y;
      // A move never changes the button state, and neither does pressing or releasing another
      // button.
      if (e.data == platform::kMouseLeft && e.id != platform::kEventMouseMove) {
        g_pointer.button1 = e.id == platform::kEventMouseDown;
      }
      break;
    default: break;
  }
}

}  // namespace

int TGLCamera::Pump(bool pointer, bool keys, bool readKeys) {
  const uint32_t id = platform::PollEvent();
  const platform::Event& e = platform::CurrentEvent();
  // Runs before any early return, so position and button stay current even while pointer input is
  // disabled, and x and y below already belong to this event.
  if (id != 0) Follow(e);
  const int32_t x = g_pointer.x, y = g_pointer.y;
  const int32_t command = (e.mods & platform::kModCommand) ? 1 : 0;
  switch (id) {
    case platform::kEventAppTerminate:
    case platform::kEventWindowClose: AppQuit = 1; break;
    case platform::kEventMouseDown:
      if (!pointer) return 0;
      StoreCamera(x, y);
      break;
    case platform::kEventMouseMove:
      if (!pointer) return 0;
      if (g_pointer.button1) {
        MouseMove(x, y, command);
      } else {
        StoreCamera(x, y);
      }
      break;
    case platform::kEventKeyDown:
      if (!readKeys) break;
      // The event has been taken from the queue by now, so a disabled key press is dropped, not
      // kept for later.
      if (!keys) return 0;
      // The left arrow turns right and page up looks down.
      switch (e.data) {
        case 97: Zoom(0.9f); break;
        case 98: Zoom(1.1f); break;
        case 37: LookRight(2); break;
        case 39: LookLeft(2); break;
        case 33: LookDown(2); break;
        case 34: LookUp(2); break;
        default: break;
      }
      break;
    default: break;
  }
  return 0;
}

int TGLCamera::UserInput(int32_t pointerEnable, int32_t keyEnable) {
  return Pump(pointerEnable != 0, keyEnable != 0, true);
}

int TGLCamera::UserRotateInput() { return Pump(true, false, false); }

int TGLCamera::DragRotate(int32_t x, int32_t y, bool cap) {
  // Measured from the drag start, not the previous move, so rounding does not build up. At 0.2
  // degrees per unit, xdown 100, x 50 and yrotdown 45 give b = 55.
  float a = Xrotdown + float(ydown - y) * 0.2f;
  const float b = yrotdown + float(xdown - x) * 0.2f;
  if (cap && a > 90) a = 90;
  if (b != LookatYRot || a != LookatXRot) LookatXYRotate(a, b);
  return 0;
}

int TGLCamera::MouseMove(int32_t x, int32_t y, int32_t pan) {
  if (pan == 0) return DragRotate(x, y, false);
  const float dx = float(xdown - x) * 0.01f;
  // Eye and look-at point shift equally, so distance and angles hold. At 0.01 per unit, dragging x
  // from 200 to 100 adds 1; dragging y from 100 to 200 raises both by 1.
  EyePosX = StoreEyeX + dx;
  LookatPosX = StorePosX + dx;
  if (ViewType != 0) {
    const float dy = float(ydown - y) * 0.01f;
    EyePosY = StoreEyeY - dy;
    LookatPosY = StorePosY - dy;
  }
  EyePosZ = StoreEyeZ;
  LookatPosZ = StorePosZ;
  return 0;
}

int TGLCamera::MouseMoveHemisphere(int32_t x, int32_t y) { return DragRotate(x, y, true); }
