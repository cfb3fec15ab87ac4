// Entry point of the editor. Until the framework's application object exists
// this opens the window with its menus, paints one line of text and runs a
// bare event loop that ends when the window is closed.
#include <cstdio>
#include <string>

#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/events.h"
#include "platform/font.h"
#include "platform/menu_strip.h"
#include "platform/window.h"

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 640;
const std::string kTitle = "Quorvel 3D Version 1.33";

void CreateMenus() {
  using platform::CreateMenu;
  platform::MenuItem* window = CreateMenu("Window", 0, platform::WindowMenu());
  CreateMenu("Minimize", 1000, window, 77, platform::kModCommand);
  CreateMenu("Maximize", 1001, window);
  CreateMenu("", 0, window);
  CreateMenu("Full Screen", 1003, window, 70, platform::kModControl | platform::kModCommand);
  CreateMenu("", 0, window);
  CreateMenu("Restore To Default", 1002, window);
  platform::MenuItem* help = CreateMenu("Help", 0, platform::WindowMenu());
  CreateMenu(kTitle + " Help", 1020, help);
}

void Redraw(const platform::ImageFontRef& font) {
  platform::SetGraphics(platform::MainCanvas());
  platform::SetViewport(0, 0, platform::GraphicsWidth(), platform::GraphicsHeight());
  platform::SetClsColor(68, 68, 68);
  platform::Cls();
  platform::SetBlend(platform::ALPHABLEND);
  platform::SetAlpha(1.0f);
  platform::SetColor(230, 230, 230);
  platform::SetImageFont(font);
  platform::DrawText("Quorvel 3D: the editor is being built.", 20, 20);
  platform::Flip(0);
}

}  // namespace

int main() {
  if (!platform::CreateAppWindow(kTitle, 200, 100, kWidth, kHeight, 1187)) return 1;
  platform::SetMinWindowSize(kWidth, kHeight);
  CreateMenus();
  platform::ImageFontRef font = platform::LoadInterfaceFont({}, 13);
  if (!font) std::puts("no interface font found");
  Redraw(font);
  for (bool running = true; running;) {
    switch (platform::WaitEvent()) {
      case platform::kEventWindowClose:
      case platform::kEventAppTerminate:
        running = false;
        break;
      case platform::kEventWindowSize:
        Redraw(font);
        break;
      case platform::kEventMenuAction:
        if (platform::EventData() == 1000) platform::MinimizeWindow();
        if (platform::EventData() == 1001) platform::MaximizeWindow();
        if (platform::EventData() == 1003) platform::ToggleFullScreen();
        break;
      default:
        break;
    }
    platform::Delay(2);
  }
  font.reset();
  platform::FreeAppWindow();
  return 0;
}
