// A click trace for the input tests: while it lives, every kind action, every
// command and every list click the click hook runs, and every handler not
// built yet, is logged in order, each with the redraw requests made by then.
#pragma once

#include <string>
#include <vector>

#include "core/core3d.h"
#include "editor/input/click.h"
#include "editor/input/press_frame.h"

namespace qvtest {

class ClickLog {
 public:
  explicit ClickLog(const T3dCore& core) : core_(core) {
    trace_.kind = [this](int kind) { Add("kind " + std::to_string(kind)); };
    trace_.command = [this](int id) { Add("cmd " + std::to_string(id)); };
    trace_.list = [this] { Add("list"); };
    stubs_.notBuilt = [this] { Add("stub"); };
    cmds::SetClickTrace(&trace_);
    cmds::SetPressTrace(&stubs_);
  }
  ~ClickLog() {
    cmds::SetClickTrace(nullptr);
    cmds::SetPressTrace(nullptr);
  }
  ClickLog(const ClickLog&) = delete;
  ClickLog& operator=(const ClickLog&) = delete;

  struct Entry {
    std::string what;
    int redraws;  // RedrawUI requests made when it was heard
  };
  std::vector<Entry> entries;

  // "kind 100178; stub", in the order heard; without the stubs when asked.
  std::string Text(bool stubs = true) const {
    std::string all;
    for (const Entry& e : entries) {
      if (stubs || e.what != "stub") all += (all.empty() ? "" : "; ") + e.what;
    }
    return all;
  }
  bool Has(const std::string& what) const {
    for (const Entry& e : entries) {
      if (e.what == what) return true;
    }
    return false;
  }

 private:
  void Add(const std::string& what) { entries.push_back({what, core_.RedrawUIRequests}); }
  const T3dCore& core_;
  cmds::ClickTrace trace_;
  cmds::PressTrace stubs_;
};

}  // namespace qvtest
