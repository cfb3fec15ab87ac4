// Printed lines of shader loading, shared by the toolkit's and the
// renderer's tests.
#pragma once

#include <string>
#include <vector>

namespace qvtest {

// A captured output split at its line breaks (no empty last line).
inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// The eleven lines a program wrapper prints for a good load and link.
inline std::vector<std::string> GoodShaderLoad(const std::string& vert, const std::string& frag, int program) {
  return {"Loading vertex file " + vert,
          "Loading fragment file " + frag,
          " compile Create ProgramObject",
          "loading vertex...",
          "compiling vertex...",
          "loading fragment...",
          "compiling fragment...",
          "compile ok",
          "  Linking\xE2\x80\xA6 Program=" + std::to_string(program),
          "link 2",
          " Shader linked OK"};
}

}  // namespace qvtest
