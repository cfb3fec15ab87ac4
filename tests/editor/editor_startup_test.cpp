// The editor's start-up, a scripted run of the event loop and the shutdown,
// under Xvfb with the build's resources.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <tuple>

#include "audio/audio_drivers.h"
#include "audio/call_interface.h"
#include "editor/editor.h"
#include "editor/editor_startup.h"
#include "framework/kit_state.h"
#include "framework/settings_file.h"
#include "platform/canvas.h"
#include "platform/draw2d.h"
#include "platform/audio_device.h"
#include "platform/events.h"
#include "platform/menu_strip.h"
#include "framework/static_rand.h"
#include "model/store.h"
#include "platform/window.h"
#include "platform/clock.h"
#include "render/render_state.h"
#include "render/shader_files.h"
#include "render/shader_loading.h"
#include "support/dry_close.h"
#include "support/editor_fixture.h"
#include "support/unprivileged_child.h"

namespace fs = std::filesystem;

namespace {

using EditorStartupTest = qvtest::EditorTest;

// Index of text in out at or after from; npos when missing.
size_t After(const std::string& out, const std::string& text, size_t from) {
  return from == std::string::npos ? from : out.find(text, from);
}

TEST_F(EditorStartupTest, StartsInOrderWithWindowGridControlsAndFocus) {
  const std::string out = Start();
  size_t at = 0;
  for (const char* line : {"Startup system Ini\n", "w=-1 h=-1\n", "Font Init=3\n", "ResetGraphics\n",
                           "new height=640 622   18\n", "setmainsubpage array=0\n", "*** ,  ***\n"}) {
    at = After(out, line, at);
    EXPECT_NE(at, std::string::npos) << "missing or out of order: " << line << "in\n" << out;
  }
  EXPECT_EQ(platform::WindowWidth(), 960);
  EXPECT_EQ(platform::WindowHeight(), 640);
  EXPECT_EQ(platform::AppTitleText(), "Quorvel 3D Version 1.33");
  EXPECT_EQ(app().AppDefaultWidth, -1);
  EXPECT_EQ(app().AppXPos, 200);
  EXPECT_EQ(app().AppYPos, 100);
  EXPECT_EQ(app().GridX, 56);
  EXPECT_EQ(app().GridY, 40);
  EXPECT_EQ(app().AppGridX, 56);
  EXPECT_EQ(app().AppGridY, 40);
  EXPECT_EQ(app().ControlCount, 707);
  EXPECT_EQ(app().PageLayer[0], 259);
  // The units set themselves up first: the scene holds the six built-in
  // objects, and the renderer's random table was filled from "tree".
  EXPECT_EQ(ObjectCount, 6);
  EXPECT_EQ(GetSeed("tree"), 1748);
  EXPECT_NE(GLRand.num[0], 0.0f);
  // The renderer's state: the camera's eye for view type 2 at distance 3,
  // the start time, no programs loaded yet.
  EXPECT_EQ(Camera.EyePosX, 0);
  EXPECT_EQ(Camera.EyePosY, 3);
  EXPECT_EQ(Camera.EyePosZ, 3);
  EXPECT_EQ(CamView, 2);
  EXPECT_LE(uint32_t(GlobalTime), platform::Millisecs());
  EXPECT_EQ(GLShader, nullptr);
  ASSERT_NE(ParticleShader, nullptr);
  EXPECT_EQ(ParticleShader->ProgramObject, 0);
  // Laid out over the window: the first control has a pixel rectangle.
  const TMControl* first = app().GetFirstControl(0);
  ASSERT_NE(first, nullptr);
  EXPECT_GT(first->nWidth, 0);
  EXPECT_GT(first->nHeight, 0);
  EXPECT_EQ(app().PageActive[0], first->nArrayPos);
  // The rest of the start-up state.
  EXPECT_EQ(app().StatusRed, 130);
  EXPECT_EQ(app().GotStatus, 1);
  EXPECT_EQ(app().CatchDoubleClick, 1);
  EXPECT_EQ(app().AppPersistantCtrls, 1);
  EXPECT_EQ(app().strCursorPreText, "");
  EXPECT_EQ(app().App_Version, "Version 1.33");
  EXPECT_EQ(AppBG, 1);
  EXPECT_EQ(AppBGRed, 68);
  EXPECT_GE(AppFileImage, 0);
  EXPECT_GE(AppMonoFileImage, 0);
  EXPECT_GE(AppBigFileImage, 0);
  ASSERT_NE(app().Folder[0], nullptr);
  EXPECT_EQ(app().CurrentFolder, 0);
  EXPECT_NE(app().Favorite, nullptr);
  EXPECT_EQ(app().AppRedrawingUI, 1);  // nothing drawn before the loop
  EXPECT_TRUE(ParticleMapName.ends_with("resources/particles.jpg")) << ParticleMapName;
  // The editor core's state: start values, colour tables, the 3D camera and
  // the particle atlas of the data set-up.
  EXPECT_EQ(app().CurrentModel, 5);
  EXPECT_EQ(std::tuple(app().ColorCopy.r, app().ColorCopy.g, app().ColorCopy.b, app().ColorCopy.a), std::tuple(0, 0, 0, 255));
  EXPECT_EQ(std::tuple(nFullrot.y, nFullxy.scale), std::tuple(315.0f, 2.0f));
  EXPECT_NE(ParticleMapImage, nullptr);
  EXPECT_EQ(app().createVertexFace, -1);
  EXPECT_EQ(GLVertShader, ShaderDir + "shaderVert2.c");
  EXPECT_EQ(GLFragShader, ShaderDir + "shaderFrag2.c");
  EXPECT_EQ(GLParticleVertShader, ShaderDir + "particleVert2.c");
  EXPECT_EQ(GLParticleFragShader, ShaderDir + "particleFrag2.c");
  EXPECT_TRUE(ShaderDir.ends_with("resources/shaders/")) << ShaderDir;
  // The nine image pointers all loaded.
  for (const TLoadCursor* c : {&app().ZoomCursor, &app().AddCursor, &app().MinusCursor, &app().CrossCursor,
                               &app().CrossAddCursor, &app().CrossMinusCursor, &app().RotateCursor,
                               &app().RotateCursor2, &app().RotateCursor3}) {
    EXPECT_TRUE(c->Loaded());
  }
}

// Started from a folder that holds no "resources/", the image pointers come
// from the resource folder beside the executable, as the other pictures do.
TEST_F(EditorStartupTest, PointersLoadFromAnyWorkingFolder) {
  const fs::path elsewhere = config_ / "elsewhere";
  fs::create_directories(elsewhere);
  fs::current_path(elsewhere);
  Start();
  for (const TLoadCursor* c : {&app().ZoomCursor, &app().AddCursor, &app().MinusCursor, &app().CrossCursor,
                               &app().CrossAddCursor, &app().CrossMinusCursor, &app().RotateCursor,
                               &app().RotateCursor2, &app().RotateCursor3}) {
    EXPECT_TRUE(c->Loaded());
  }
}

TEST_F(EditorStartupTest, StoredSmallSizeOpensAtTheMinimumAndKeepsTheDefault) {
  WriteSettings("[AppWindow]\r\nWidth=\"800\"\r\nHeight=\"500\"\r\nXPos=\"30\"\r\nYPos=\"40\"\r\n");
  Start();
  EXPECT_EQ(platform::WindowWidth(), 960);
  EXPECT_EQ(platform::WindowHeight(), 640);
  EXPECT_EQ(app().AppDefaultWidth, 800);
  EXPECT_EQ(app().AppDefaultHeight, 500);
  EXPECT_EQ(app().AppXPos, 30);
}

// Damaged stored places: the window still opens, on the 1280 x 1024 screen
// below its 20-pixel strip, and what is written back at quit is what it got.
TEST_F(EditorStartupTest, DamagedStoredPlacesAreFittedToTheDesktop) {
  struct Row {
    const char* stored;
    int x, y, w, h;
  };
  const Row rows[] = {
      {"Width=\"1000000000\"\r\nXPos=\"30\"", 0, 100, 1280, 640},
      {"Height=\"1000000000\"\r\nYPos=\"40\"", 200, 0, 960, 1004},
      {"Width=\"1200\"\r\nHeight=\"2147483647\"", 80, 0, 1200, 1004},
      {"XPos=\"-100000\"", 0, 100, 960, 640},
  };
  for (const Row& r : rows) {
    WriteSettings(std::string("[AppWindow]\r\n") + r.stored + "\r\n");
    Start();
    EXPECT_EQ(platform::WindowX(), r.x) << r.stored;
    EXPECT_EQ(platform::WindowY(), r.y) << r.stored;
    EXPECT_EQ(platform::WindowWidth(), r.w) << r.stored;
    EXPECT_EQ(platform::WindowHeight(), r.h) << r.stored;
    testing::internal::CaptureStdout();
    app().MShutdownIni();
    testing::internal::GetCapturedStdout();
    const std::string settings = ReadSettings();
    for (const std::string& key : {"XPos=\"" + std::to_string(r.x), "YPos=\"" + std::to_string(r.y),
                                  "Width=\"" + std::to_string(r.w), "Height=\"" + std::to_string(r.h)}) {
      EXPECT_NE(settings.find(key + "\""), std::string::npos) << r.stored << ": " << key << " in\n" << settings;
    }
    Stop();
  }
}

// A settings file that exists but cannot be read stays as it was at quit,
// with one line saying why, even for a user who may replace it.
TEST_F(EditorStartupTest, UnreadableSettingsFileIsNotReplacedAtQuit) {
  const std::string content = "[AppWindow]\r\nWidth=\"1100\"\r\n\r\n[Mine]\r\nkeep=\"me\"\r\n";
  WriteSettings(content);
  const fs::path file = SettingsFile();
  fs::permissions(file.parent_path(), fs::perms::all);
  fs::permissions(file, fs::perms::none);
  testing::internal::CaptureStdout();
  const int child = qvtest::RunUnprivileged([] {
    auto app = std::make_unique<T3dEditor>();
    app->MStartupIni("Quorvel/ProgramSetup.ini");
    app->MShutdownIni();
    return 0;
  });
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(child, 0);
  fs::permissions(file, fs::perms::owner_all);
  EXPECT_EQ(ReadSettings(), content);
  EXPECT_NE(out.find("settings not saved: " + file.string() + " could not be read at start-up\n"), std::string::npos)
      << out;
}

TEST_F(EditorStartupTest, StoredFullScreenFlagOpensFullScreen) {
  WriteSettings("[AppWindow]\r\nFullscreen=\"1\"\r\n");
  Start();
  EXPECT_EQ(app().AppFullScreenPending, 1);
  EXPECT_TRUE(platform::IsFullScreen());
}

// The settings keep the window's state and its place and size outside full
// screen and maximize. Quit in a state, the next start opens the window at
// that place and size and puts it in the state; leaving the state gives them
// back, and so does Restore To Default (the start's size). A window the user
// sized to the desktop is in no state, and opens in none. (The shared display
// has no window manager: the program gives the window the screen itself, and
// nobody maximizes it, so the quit keeps the state it is in, none; the
// maximized state is kept under a manager: e2e.window_full_screen_quit.)
TEST_F(EditorStartupTest, TheSettingsKeepTheStateAndTheNormalPlaceAndSize) {
  constexpr int kFullScreenTag = 1003, kMaximizeTag = 1001;
  struct Row {
    const char* what;
    int tag;  // the Window menu's item; 0: the window sized to the desktop
    const char* state;
    const char* fullscreen;
  };
  const Row rows[] = {{"full screen", kFullScreenTag, "fullscreen", "1"},
                      {"Maximize with no manager", kMaximizeTag, "normal", "0"},
                      {"sized to the desktop", 0, "normal", "0"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    WriteSettings("[AppWindow]\r\nWidth=\"1000\"\r\nHeight=\"700\"\r\nXPos=\"30\"\r\nYPos=\"40\"\r\n");
    Start();
    Output([&] {
      if (r.tag != 0) {
        app().EventMenu(0, r.tag, nullptr);
      } else {
        platform::SetWindowShape(0, 0, platform::DesktopWidth(), platform::DesktopHeight());
      }
      HandlePending();
      app().MShutdownIni();
    });
    const TIni file = TIni::FromText(ReadSettings());
    const auto key = [&](const char* name) { return file.GetKey("AppWindow", name, "?"); };
    if (r.tag != 0) {
      EXPECT_EQ(std::tuple(key("XPos"), key("YPos"), key("Width"), key("Height")),
                std::tuple("30", "40", "1000", "700"));
    }
    EXPECT_EQ(key("WindowState"), r.state);
    EXPECT_EQ(key("Fullscreen"), r.fullscreen);
    Stop();

    Start();
    const platform::WindowMode mode =
        r.tag == kFullScreenTag ? platform::WindowMode::kFullScreen : platform::WindowMode::kNormal;
    EXPECT_EQ(platform::CurrentWindowMode(), mode);
    if (r.tag == 0) {
      Stop();
      continue;
    }
    EXPECT_EQ(std::tuple(app().AppDefaultWidth, app().AppDefaultHeight), std::tuple(1000, 700));
    Output([&] {
      if (r.tag == kFullScreenTag) app().EventMenu(0, kFullScreenTag, nullptr);
      HandlePending();
    });
    if (r.tag == kFullScreenTag) {
      EXPECT_FALSE(platform::IsFullScreen());
      EXPECT_EQ(std::tuple(platform::WindowX(), platform::WindowY(), platform::WindowWidth(), platform::WindowHeight()),
                std::tuple(30, 40, 1000, 700));
    }
    Output([&] {
      app().EventMenu(0, 1002, nullptr);  // Restore To Default
      HandlePending();
    });
    EXPECT_EQ(platform::CurrentWindowMode(), platform::WindowMode::kNormal);
    EXPECT_EQ(std::tuple(platform::WindowWidth(), platform::WindowHeight()), std::tuple(1000, 700));
    Stop();
  }
}

// A settings file of an earlier version keeps no state: it asked for full
// screen by its size, the desktop's, which is no size of the window's own.
// It opens in full screen, and leaving it gives the window of a first run
// at the place stored; a file that asked for none opens as it says.
TEST_F(EditorStartupTest, AnEarlierSettingsFileOpensSensibly) {
  WriteSettings("[AppWindow]\r\nWidth=\"1280\"\r\nHeight=\"1024\"\r\nXPos=\"30\"\r\nYPos=\"40\"\r\n"
                "Fullscreen=\"1\"\r\n");
  Start();
  EXPECT_TRUE(platform::IsFullScreen());
  EXPECT_EQ(std::tuple(app().AppDefaultWidth, app().AppDefaultHeight), std::tuple(-1, -1));
  Output([&] {
    platform::ToggleFullScreen();
    HandlePending();
  });
  EXPECT_EQ(std::tuple(platform::WindowX(), platform::WindowY(), platform::WindowWidth(), platform::WindowHeight()),
            std::tuple(30, 40, 960, 640));
  Stop();

  WriteSettings("[AppWindow]\r\nWidth=\"1000\"\r\nHeight=\"700\"\r\nXPos=\"30\"\r\nYPos=\"40\"\r\n"
                "Fullscreen=\"0\"\r\n");
  Start();
  EXPECT_EQ(platform::CurrentWindowMode(), platform::WindowMode::kNormal);
  EXPECT_EQ(std::tuple(platform::WindowX(), platform::WindowY(), platform::WindowWidth(), platform::WindowHeight()),
            std::tuple(30, 40, 1000, 700));
}

// An earlier version keeps the WindowState key, which it does not know, as
// it found it, and writes Fullscreen by the window's size: a state that
// disagrees with Fullscreen is one it left behind (it ran and quit in a
// window, or in full screen), and the file is read as that version's.
TEST_F(EditorStartupTest, AStateAnEarlierVersionLeftBehindIsNotTrusted) {
  struct Row {
    const char* state;
    const char* fullscreen;
    bool full;  // opens in full screen, with the size of a first start
  };
  const Row rows[] = {{"fullscreen", "0", false}, {"maximized", "1", true}, {"normal", "1", true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.state) + ", Fullscreen " + r.fullscreen);
    WriteSettings(std::string("[AppWindow]\r\nWidth=\"1000\"\r\nHeight=\"700\"\r\nXPos=\"30\"\r\nYPos=\"40\"\r\n") +
                  "WindowState=\"" + r.state + "\"\r\nFullscreen=\"" + r.fullscreen + "\"\r\n");
    Start();
    EXPECT_EQ(platform::IsFullScreen(), r.full);
    EXPECT_EQ(app().AppMaximizedPending, 0);
    if (r.full) {
      EXPECT_EQ(std::tuple(app().AppDefaultWidth, app().AppDefaultHeight), std::tuple(-1, -1));
    } else {
      EXPECT_EQ(std::tuple(platform::WindowX(), platform::WindowY(), platform::WindowWidth(), platform::WindowHeight()),
                std::tuple(30, 40, 1000, 700));
    }
    Stop();
  }
}

TEST_F(EditorStartupTest, ScriptedRunEndsOnWindowCloseAndShutsDownInOrder) {
  Start();
  EXPECT_EQ(CurrentAudioDriver, nullptr);
  EXPECT_FALSE(platform::AudioSystemStarted());
  // Xvfb has no window manager to give focus: the resume comes from here,
  // and the close once both are handled.
  platform::Event e;
  for (uint32_t id : {platform::kEventAppResume, platform::kEventMouseMove}) {
    e.id = id;
    e.x = 300;
    e.y = 300;
    platform::PostEvent(e);
  }
  int result = -1;
  std::string out;
  {
    qvtest::DryClose close;
    out = Output([&] { result = app().ProgMain(); });
  }
  EXPECT_EQ(result, 0);
  EXPECT_EQ(app().AppActive, 1);
  EXPECT_EQ(app().AppStatusHeight, 18);
  EXPECT_EQ(app().StatusRed, 120);

  // The frame the run left on the canvas, for a person to look at.
  platform::SetGraphics(platform::MainCanvas());
  const platform::Pixmap shot = platform::GrabPixmap(0, 0, 960, 640);
  ASSERT_EQ(shot.width, 960);
  qvtest::WritePng((saved_cwd_ / "editor_startup.png").string(), shot);
  // The background is grey 68 where no control lies, the status band grey 120.
  EXPECT_EQ(shot.ReadPixel(959, 630) >> 8, 0x787878u);

  out += Output([&] { EditorShutdown(app()); });
  const size_t ini = out.find("..shutdown ini\n");
  const size_t down = After(out, "..shutdown\n", ini + 1);
  const size_t exit = After(out, "..exit\n", down);
  EXPECT_NE(ini, std::string::npos) << out;
  EXPECT_NE(down, std::string::npos) << out;
  EXPECT_NE(exit, std::string::npos) << out;
  EXPECT_TRUE(out.ends_with("..shutdown ini\nShutdown ini\nShutdown OK\n..shutdown\n..exit\n")) << out;
  // The audio drivers were registered and never used: no device opened.
  EXPECT_EQ(AudioDrivers(), (std::vector<std::string>{"Tarnell", "Tarnell CoreAudio", "Null"}));
  EXPECT_EQ(CurrentAudioDriver, nullptr);
  EXPECT_FALSE(tn_IsOpen());
  EXPECT_FALSE(platform::AudioSystemStarted());
  const std::string settings = ReadSettings();
  EXPECT_NE(settings.find("Width=\"960\""), std::string::npos) << settings;
  EXPECT_NE(settings.find("Fullscreen=\"0\""), std::string::npos) << settings;
}

TEST_F(EditorStartupTest, MissingShaderSourceEndsTheRunWithAFailureAndNoSettingsWritten) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Start();
        SetShaders("nothing.c", "shaderFrag2.c");
        dup2(STDERR_FILENO, STDOUT_FILENO);  // the line goes where the test matches it
        LoadTempShader();
      },
      testing::ExitedWithCode(EXIT_FAILURE), " Vertex file '.*nothing.c' Not Exist!");
  // Start-up leaves an empty settings file; only the shutdown fills it.
  EXPECT_EQ(ReadSettings().find("Width="), std::string::npos) << ReadSettings();
}

// Threads of this process, counted before each fork it makes.
int g_most_threads_at_fork = 0;
void CountThreadsBeforeFork() {
  int threads = 0;
  for ([[maybe_unused]] const auto& task : fs::directory_iterator("/proc/self/task")) ++threads;
  g_most_threads_at_fork = std::max(g_most_threads_at_fork, threads);
}

// SDL's video start may fork (D-Bus launching a session bus when none runs).
// A child forked while another thread holds the allocator's lock hangs for
// good, holding the parent's output pipes: nothing forks while start-up's
// picture threads run. A picture that is a pipe nobody writes keeps its
// decoding thread running through the whole start.
TEST_F(EditorStartupTest, NothingForksWhileAnotherThreadRuns) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        const fs::path folder = config_ / "pictures";
        fs::create_directories(folder / "resources");
        if (mkfifo((folder / "resources" / "zoom.png").c_str(), 0600) != 0) _exit(2);
        fs::current_path(folder);
        pthread_atfork(CountThreadsBeforeFork, nullptr, nullptr);
        NewApp();
        Output([&] {
          EditorStartup(app(), [](const char* step) {
            if (std::string(step) != "window and context") return;
            std::fprintf(stderr, "most threads at a fork: %d\n", g_most_threads_at_fork);
            _exit(g_most_threads_at_fork <= 1 ? 0 : 1);  // the pipe's reader is never joined
          });
        });
        _exit(3);
      },
      testing::ExitedWithCode(0), "most threads at a fork: [01]\n");
}

}  // namespace
