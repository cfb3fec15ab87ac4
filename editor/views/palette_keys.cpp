// [SECTION] The user colour palettes in the settings file (settings_keys.h).
#include <cstdint>
#include <string>

#include "core/core3d.h"
#include "editor/views/settings_keys.h"
#include "platform/text_convert.h"

namespace views {
namespace {

constexpr int kWrittenGroups = 6;  // group 6 is not an editable palette

struct Channel {
  const char* name;
  const char* fallback;  // as stored, so it too is divided by 255
  int32_t TRGBALColor::*field;
};
constexpr Channel kChannels[] = {
    {"red", "255", &TRGBALColor::r},  {"green", "0", &TRGBALColor::g}, {"blue", "0", &TRGBALColor::b},
    {"alpha", "255", &TRGBALColor::a}, {"light", "0", &TRGBALColor::l}, {"saturate", "0", &TRGBALColor::s},
};

std::string Section(int group) { return "ColGroup" + std::to_string(group); }
// The channel name follows the number with nothing between: red of entry 3 in group 2 is Col3red
// under ColGroup2.
std::string Key(int entry, const Channel& ch) { return "Col" + std::to_string(entry) + ch.name; }

}  // namespace

// Walks all kColorGroups groups, while WritePaletteKeys stops after the first kWrittenGroups. An
// entry left wholly to the fallbacks ends with r and a at 1 and its other channels at 0.
void ReadPaletteKeys(T3dCore& app, const TIni& ini) {
  for (int g = 0; g < T3dCore::kColorGroups; ++g) {
    const std::string section = Section(g);
    for (int j = 0; j < T3dCore::kGroupColors; ++j) {
      TRGBALColor& colour = app.ColorGroup[size_t(g)][size_t(j)];
      for (const Channel& ch : kChannels) {
        // The fields hold whole numbers with 1 as full strength, so 255 in the file loads as 1.
        colour.*ch.field = platform::ToInt(ini.GetKey(section, Key(j, ch), ch.fallback)) / 255;
      }
    }
  }
}

void WritePaletteKeys(const T3dCore& app, TIni& ini) {
  for (int g = 0; g < kWrittenGroups; ++g) {
    const std::string section = Section(g);
    for (int j = 0; j < T3dCore::kGroupColors; ++j) {
      const TRGBALColor& colour = app.ColorGroup[size_t(g)][size_t(j)];
      for (const Channel& ch : kChannels) {
        // Reverses the division made on reading, 1 going out as 255. The product is widened first
        // because a field above 8421504 would overflow 32 bits.
        ini.SetKey(section, Key(j, ch), std::to_string(int64_t(colour.*ch.field) * 255));
      }
    }
  }
}

}  // namespace views
