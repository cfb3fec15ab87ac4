// The picture shown by the file preview controls, cached for one file.
//
//   LoadPreview(app, name)      makes app.IconImage the picture of name, loading it only
//                               when name differs from app.IconImageFile; a failed or
//                               refused load is remembered (IconImage none, IconImageFile
//                               = name), so a redraw does not try the same file again.
//                               Returns the image, or none.
//   PreviewTooLarge(path)       true when the file's header announces more than
//                               kMaxPreviewPixels pixels (PNG, JPEG and BMP headers
//                               are read; other files are left to the decoder)
#pragma once

#include <cstdint>
#include <string>

#include "framework/vuidraw2.h"

// 4096 x 4096: past this a preview would cost more memory than it is worth.
inline constexpr int64_t kMaxPreviewPixels = int64_t(4096) * 4096;

platform::ImageRef LoadPreview(TVUIDraw2& app, const std::string& name);
bool PreviewTooLarge(const std::string& path);
