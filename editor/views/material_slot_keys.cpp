// [SECTION] The material browser's slots in the settings file (settings_keys.h).
#include <memory>
#include <string>

#include "core/core3d.h"
#include "editor/views/settings_keys.h"
#include "platform/text_convert.h"

namespace views {
namespace {

constexpr int kStoredSlots = 60;  // of each folder's 64; the last four are never kept

// The 22 field keys in file order; name is the one text among them.
struct Field {
  const char* suffix;
  const char* fallback;
  int32_t TMaterial::*value;  // null for the name
};
constexpr Field kFields[] = {
    {"kind", "0", &TMaterial::kind},          {"data1", "0", &TMaterial::data1},
    {"data2", "0", &TMaterial::data2},        {"data3", "0", &TMaterial::data3},
    {"fade", "0", &TMaterial::fade},          {"smooth", "0", &TMaterial::smooth},
    {"reflect", "0", &TMaterial::reflect},    {"shine", "0", &TMaterial::shine},
    {"invert", "0", &TMaterial::invert},      {"raise", "0", &TMaterial::raise},
    {"salpha", "0", &TMaterial::SAlpha},      {"sss", "0", &TMaterial::SSS},
    {"ssscatter", "0", &TMaterial::SSScatter}, {"ssbounce", "0", &TMaterial::SSBounce},
    {"bump", "0", &TMaterial::bump},          {"name", "", nullptr},
    {"red", "255", &TMaterial::red},          {"green", "0", &TMaterial::green},
    {"blue", "0", &TMaterial::blue},          {"red2", "255", &TMaterial::red2},
    {"green2", "255", &TMaterial::green2},    {"blue2", "255", &TMaterial::blue2},
};

std::string Section(int folder) { return "matSlot" + std::to_string(folder); }
std::string Key(int n, const char* suffix) { return "Slot" + std::to_string(n) + suffix; }

// A slot is restored only when its own number and the filled mark agree.
bool SlotIsKept(const TIni& ini, const std::string& section, int n) {
  return ini.GetKey(section, Key(n, "pos"), "-1") == std::to_string(n) &&
         platform::ToInt(ini.GetKey(section, Key(n, "active"), "0")) == 1;
}

}  // namespace

void ReadMaterialSlotKeys(T3dCore& app, const TIni& ini) {
  for (int s = 0; s < T3dCore::kMaterialFolders; ++s) {
    const std::string section = Section(s);
    for (int k = 0; k < kStoredSlots; ++k) {
      const int n = s * kStoredSlots + k;
      if (!SlotIsKept(ini, section, n)) continue;  // the slot keeps what it held
      auto material = std::make_shared<TMaterial>();
      for (const Field& f : kFields) {
        const std::string text = ini.GetKey(section, Key(n, f.suffix), f.fallback);
        if (f.value) {
          (*material).*f.value = platform::ToInt(text);
        } else {
          material->name = text;
        }
      }
      app.materialBrowserSlot[size_t(s)][size_t(k)] = material;
    }
  }
}

void WriteMaterialSlotKeys(const T3dCore& app, TIni& ini) {
  for (int s = 0; s < T3dCore::kMaterialFolders; ++s) {
    const std::string section = Section(s);
    for (int k = 0; k < kStoredSlots; ++k) {
      const int n = s * kStoredSlots + k;
      ini.SetKey(section, Key(n, "pos"), std::to_string(n));
      ini.SetKey(section, Key(n, "active"), "0");
      const TMaterial* material = app.materialBrowserSlot[size_t(s)][size_t(k)].get();
      if (!material) continue;  // its old field keys stay, unread behind "active" "0"
      ini.SetKey(section, Key(n, "active"), "1");
      for (const Field& f : kFields) {
        ini.SetKey(section, Key(n, f.suffix), f.value ? std::to_string((*material).*f.value) : material->name);
      }
    }
  }
}

}  // namespace views
