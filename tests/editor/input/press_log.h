// A press trace for the input tests: while it lives, every command the
// press frame runs and every kind handler it enters is logged in order,
// each with the redraw requests made by then.
#pragma once

#include <string>
#include <vector>

#include "core/core3d.h"
#include "editor/input/press_frame.h"

namespace qvtest {

class PressLog {
 public:
  explicit PressLog(const T3dCore& core) : core_(core) {
    trace_.command = [this](int id, cmds::Ending e) { Add("cmd " + std::to_string(id) + " " + Name(e)); };
    trace_.kind = [this](int kind) { Add("kind " + std::to_string(kind)); };
    cmds::SetPressTrace(&trace_);
  }
  ~PressLog() { cmds::SetPressTrace(nullptr); }
  PressLog(const PressLog&) = delete;
  PressLog& operator=(const PressLog&) = delete;

  struct Entry {
    std::string what;
    int redraws;  // RedrawUI requests made when it was heard
  };
  std::vector<Entry> entries;

  // "cmd 846 Through; kind 100138".
  std::string Text() const {
    std::string all;
    for (const Entry& e : entries) all += (all.empty() ? "" : "; ") + e.what;
    return all;
  }
  bool Has(const std::string& what) const {
    for (const Entry& e : entries) {
      if (e.what == what) return true;
    }
    return false;
  }
  // Redraw requests when the first entry starting with `prefix` was heard; -1 when none was.
  int RedrawsAt(const std::string& prefix) const {
    for (const Entry& e : entries) {
      if (e.what.rfind(prefix, 0) == 0) return e.redraws;
    }
    return -1;
  }
  void Clear() { entries.clear(); }

  static std::string Name(cmds::Ending e) {
    switch (e) {
      case cmds::Ending::Return: return "Return";
      case cmds::Ending::Handled: return "Handled";
      case cmds::Ending::Through: return "Through";
    }
    return "?";
  }

 protected:
  void Add(const std::string& what) { entries.push_back({what, core_.RedrawUIRequests}); }

 private:
  const T3dCore& core_;
  cmds::PressTrace trace_;
};

}  // namespace qvtest
