// A click trace for the input tests: while it lives, every kind action, every
// command and every list click the click hook runs is logged in order,
// besides what the press log hears, each with the redraw requests made by
// then: "kind 100178", "cmd 611", "list".
#pragma once

#include <string>

#include "editor/input/click.h"
#include "press_log.h"

namespace qvtest {

class ClickLog : public PressLog {
 public:
  explicit ClickLog(const T3dCore& core) : PressLog(core) {
    trace_.kind = [this](int kind) { Add("kind " + std::to_string(kind)); };
    trace_.command = [this](int id) { Add("cmd " + std::to_string(id)); };
    trace_.list = [this] { Add("list"); };
    cmds::SetClickTrace(&trace_);
  }
  ~ClickLog() { cmds::SetClickTrace(nullptr); }
  ClickLog(const ClickLog&) = delete;
  ClickLog& operator=(const ClickLog&) = delete;

 private:
  cmds::ClickTrace trace_;
};

}  // namespace qvtest
