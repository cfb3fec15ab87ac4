/*
 * Checks two kinds of name handling: the type code found from a file name's extension, together
 * with the global flag SoundHandled, and the functions that take a path apart at its slashes. Both
 * tests walk a table, and a failure prints the name or path of its row.
 */
#include "framework/file_types.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/filesys.h"

namespace {

TEST(FileTypes, CodesAndSoundFlags) {
  struct Case {
    const char* name;
    int code;
    int sound;
  };
  const Case cases[] = {
      {"README", -1, 0},          // no extension: -1, not the default
      {"Photo.PNG", 40, 0},       // extensions compare in any case
      {"Movie.IFO", 39, 0},
      {"archive.tar.gz", 77, 0},  // "gz" is unknown: the caller's default
      {"disk.iso.bak", 31, 0},
      {"a.rar", 46, 0},
      {"a.zip", 14, 0},
      {"voice.vc", 28, 0},
      {"voice.vcd", 28, 1},
      {"floppy.imd", 30, 1},
      {"robot.3do", 52, 0},
      {"bank.msmpl_bank", 50, 1},
      {"tone.wav", 0, 1},
      {"Tools.app", 23, 1},
      {"notes.txt", 25, 1},
      {"setup.ini", 26, 1},
      {"folder.d/file", -1, 0},   // a "." before the last "/" is no extension
  };
  for (const Case& c : cases) {
    // The flag is preset to 7, which no row expects, so a lookup that leaves it untouched fails
    // the rows expecting 0 too.
    SoundHandled = 7;
    EXPECT_EQ(GetFileType(c.name, 77), c.code) << c.name;
    EXPECT_EQ(SoundHandled, c.sound) << c.name;
  }
}

// One trailing slash does not count as a part: "/a/b/" and "/a/b" both give "b" and "/a/".
TEST(FileTypes, PathFunctions) {
  struct Case {
    std::string path, first, last, previous;
  };
  const std::string longDir(300, 'x');
  const Case cases[] = {
      {"/a/b/", "", "b", "/a/"},
      {"/a/b", "", "b", "/a/"},
      {"/a/", "", "a", "/"},
      {"a/b", "a", "b", "a/"},
      {"abc", "abc", "abc", "abc"},
      {"/", "/", "/", "/"},
      {"", "/", "/", "/"},
      {"/Users", "", "Users", "/"},
      {"Users/x", "Users", "x", "Users/"},
      // Long paths are taken apart like short ones.
      {"/" + longDir + "/b/", "", "b", "/" + longDir + "/"},
      {longDir + "/c", longDir, "c", longDir + "/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetFirstDir(c.path), c.first) << c.path;
    EXPECT_EQ(GetLastDir(c.path), c.last) << c.path;
    EXPECT_EQ(GetPreviousDir(c.path), c.previous) << c.path;
  }
}

}  // namespace
