// The layer table holds over every #include line of the project.
#include "include_rules.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> DisplaySources() {
  std::vector<std::string> names;
  // The macro holds the names in one string separated by commas; they keep their .cpp ending,
  // which the IncludeRules constructor requires before it records a header.
  std::stringstream list(QV_PLATFORM_DISPLAY_SOURCES);
  for (std::string name; std::getline(list, name, ',');) names.push_back(name);
  return names;
}

TEST(IncludeRules, TheProjectKeepsTheLayerTable) {
  const IncludeRules rules(DisplaySources());
  // The root is joined with the folder names on disk, so this test reads the real sources, while
  // the case table below works on path strings alone.
  const std::vector<std::string> faults = rules.CheckTree(QV_SOURCE_DIR);
  std::string all;
  // Joins the faults so that one failing run lists every forbidden include at once.
  for (const std::string& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << all;
}

TEST(IncludeRules, EachKindOfForbiddenIncludeIsCaught) {
  // These names make window.h, canvas.h and font.h the display headers here, whatever the build's
  // own list says; platform/stream then counts as base part.
  const IncludeRules rules({"window.cpp", "canvas.cpp", "font.cpp"});
  struct Case {
    const char* file;
    // Written as it would stand between the quotes or angle brackets, so relative targets keep
    // their leading dots.
    const char* target;
    bool angled;
    // Compared with an empty answer from Check, so a refused case shows that some rule fired, and
    // the wording of the reason can change freely.
    bool allowed;
  } cases[] = {
      // Rows below may be included, rows above not.
      {"framework/kit_text.cpp", "platform/stream.h", false, true},
      {"platform/stream.cpp", "framework/rect.h", false, false},
      {"model/store.cpp", "framework/rect.h", false, false},
      {"gltoolkit/camera.cpp", "model/store.h", false, true},
      {"core/core3d.cpp", "render/render_state.h", false, false},
      {"render/frame.cpp", "core/core3d.h", false, true},
      {"editor/views/panel.cpp", "editor/input/press.h", false, false},
      {"editor/input/press.cpp", "editor/views/panel.h", false, true},
      {"editor/editor.cpp", "editor/input/press.h", false, true},
      {"editor/main.cpp", "audio/mixer.h", false, true},
      {"audio/mixer.cpp", "framework/rect.h", false, false},
      {"audio/mixer.cpp", "platform/audio_device.h", false, true},
      {"model/store.cpp", "store_array.h", false, true},  // beside itself
      {"model/store.cpp", "../framework/rect.h", false, false},
      // The model uses only the platform's base part.
      {"model/load.cpp", "platform/canvas.h", false, false},
      {"fuzz/vox_fuzz.cpp", "platform/window.h", false, false},
      {"model/load.cpp", "platform/stream.h", false, true},
      {"platform/stream.cpp", "platform/font.h", false, false},
      {"platform/window.cpp", "platform/font.h", false, true},
      // SDL, GL, FreeType only in their homes.
      {"platform/window.cpp", "SDL2/SDL.h", true, true},
      {"platform/stream.cpp", "SDL2/SDL.h", true, false},
      {"framework/event_loop.cpp", "SDL2/SDL.h", true, false},
      {"model/store.cpp", "SDL.h", true, false},
      {"framework/kit_gl.cpp", "GL/glew.h", true, true},
      {"framework/kit_text.cpp", "GL/glew.h", true, false},
      {"gltoolkit/gl_real.cpp", "GL/glew.h", true, true},
      {"render/frame.cpp", "GL/gl.h", true, false},
      {"editor/views/panel.cpp", "GL/glu.h", true, false},
      {"core/core3d.cpp", "ft2build.h", true, false},
      {"model/png_writer.cpp", "png.h", true, true},
      // Another folder's internal header.
      {"model/native_reader.cpp", "model/native_reader_internal.h", false, true},
      {"core/loader.cpp", "model/native_reader_internal.h", false, false},
      // Tests follow the row of their folder; the shared helpers are free.
      {"tests/model/store_test.cpp", "support/store_fixture.h", false, true},
      {"tests/model/store_test.cpp", "framework/rect.h", false, false},
      {"tests/model/reader_test.cpp", "model/native_reader_internal.h", false, true},
      {"tests/editor/views/bone_draw_test.cpp", "model/store.h", false, true},
      {"tests/platform/window_test.cpp", "SDL2/SDL.h", true, true},
      {"tests/platform/window_states/window_test.cpp", "SDL2/SDL.h", true, true},
      {"tests/framework/server/server_keys_test.cpp", "SDL2/SDL.h", true, false},
      {"tests/framework/server/server_keys_test.cpp", "model/store.h", false, false},
      {"tests/gltoolkit/gl_real_test.cpp", "GL/glew.h", true, true},
      {"tests/framework/kit_test.cpp", "GL/glew.h", true, false},
      {"tests/support/gl_fixture.cpp", "SDL2/SDL.h", true, true},
      {"model/store.cpp", "../tests/support/store_fixture.h", false, false},
  };
  // The paths are not opened, so they need not exist. Two cases traced:
  // tests/framework/server/server_keys_test.cpp climbs to the framework row, which lacks model, so
  // model/store.h is refused. From model/store.cpp, ../tests/support/store_fixture.h resolves to
  // the folder tests/support, and since the includer is no test, that is refused before the layer
  // table is consulted.
  for (const Case& c : cases) {
    const std::string why = rules.Check(c.file, c.target, c.angled);
    // The message names the pair and the reason, because the loop goes on after a failure and the
    // case could not be told otherwise.
    EXPECT_EQ(why.empty(), c.allowed) << c.file << " includes " << c.target << ": " << why;
  }
}

}  // namespace
