/*
 * Feeds LoadPreview an oversized PNG header, three bytes of junk and, where it exists, a real
 * picture, then checks the result and the state left in the TVUIDraw2 it was given. IconImageFile
 * takes the requested name even when loading fails. The order of calls therefore matters, because
 * a repeat of the last name is answered from that state.
 */
#include "framework/browser_preview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/filesys.h"
#include "platform/stream.h"
#include "support/temp_dir.h"

namespace {

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  platform::StreamPtr s = platform::WriteStream(path);
  s->WriteBytes(bytes.data(), bytes.size());
  platform::CloseStream(s);
}

// The start of a PNG file announcing a w x h picture (no pixel data).
std::vector<uint8_t> PngHeader(uint32_t w, uint32_t h) {
  std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  // PNG stores width and height with the top byte first: 20000 is 0x4E20 and goes out as 00 00 4E
  // 20.
  for (uint32_t v : {w, h})
    for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(v >> s));
  b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
  return b;
}

TEST(BrowserPreview, FailedAndHugePicturesAreRememberedNotRetried) {
  qvtest::TempDir tmp;
  TVUIDraw2 ui;
  const std::string good = std::string(QV_SOURCE_DIR) + "/resources/file.png";
  const std::string broken = tmp / "broken.png";
  const std::string huge = tmp / "huge.png";
  WriteBytes(broken, {1, 2, 3});
  WriteBytes(huge, PngHeader(20000, 20000));

  EXPECT_TRUE(PreviewTooLarge(huge));
  EXPECT_FALSE(PreviewTooLarge(broken));
  EXPECT_EQ(LoadPreview(ui, huge), nullptr);
  EXPECT_EQ(ui.IconImageFile, huge);

  EXPECT_EQ(LoadPreview(ui, broken), nullptr);
  EXPECT_EQ(ui.IconImageFile, broken);
  // The same name again is not decoded again, even once the file is fine.
  if (platform::FileType(good) == platform::FILETYPE_FILE) {
    // The path stays the same while its content becomes loadable, so the null below can only come
    // from the remembered name.
    WriteBytes(broken, platform::LoadBytes(good).value());
    EXPECT_EQ(LoadPreview(ui, broken), nullptr);
    const platform::ImageRef image = LoadPreview(ui, good);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(LoadPreview(ui, good), image);  // cached
  }
}

}  // namespace
