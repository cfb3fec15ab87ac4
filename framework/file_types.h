// File-type codes and the path texts of the file browser.
//
//   GetFileType(name, default)  type code by the name's extension; sets SoundHandled
//   SoundHandled                sound flag of the last GetFileType call
//   GetFirstDir(path)           text up to the first "/" ("" when path starts with "/")
//   GetLastDir(path)            last component, one final "/" ignored
//   GetPreviousDir(path)        parent folder with its final "/"
//
// A type code is also the frame of the entry's icon in the file-type icon
// strip ("file.png"); the big strip uses the code less one. Codes the
// listing adds itself: 1 folder, 23 application bundle, 8 plain file with an
// unknown extension, -1 an entry that vanished or has no extension.
// The three path functions give "/" for "/" and for the empty text. Paths of
// any length are taken apart normally.
#pragma once

#include <string>

extern int SoundHandled;

int GetFileType(const std::string& name, int defaultCode);
std::string GetFirstDir(const std::string& path);
std::string GetLastDir(const std::string& path);
std::string GetPreviousDir(const std::string& path);
