// Path texts taken apart and put together, without touching the disk
// (except RealPath, which reads the working folder). Case is kept.
//
//   ExtractExt(path)   text after the last "." when no "/" follows it, else ""
//   StripExt(path)     path without that "." and extension
//   StripDir(path)     text after the last "/" (the whole path when none)
//   ExtractDir(path)   text before the last "/"; "/" for "/" and "/name"; "" when no "/"
//   StripAll(path)     StripDir(StripExt(path)): the bare name
//   RealPath(path)     absolute path with "." and ".." folded, no final "/"
#pragma once

#include <string>

namespace platform {

std::string ExtractExt(const std::string& path);
std::string StripExt(const std::string& path);
std::string StripDir(const std::string& path);
std::string ExtractDir(const std::string& path);
std::string StripAll(const std::string& path);
std::string RealPath(const std::string& path);

}  // namespace platform
