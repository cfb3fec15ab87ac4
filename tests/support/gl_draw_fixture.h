// The GL window of GLFixture with a GL drawing layer of its size made for it
// and set as the current one, so that code drawing through platform::SetGfx
// lands on real pixels.
#pragma once

#include <memory>

#include "platform/draw2d.h"
#include "platform/gl_draw2d.h"
#include "support/gl_fixture.h"

namespace qvtest {

class GLDrawFixture : public GLFixture {
 protected:
  // A subclass calls this first, then returns early when the window could
  // not be made (IsSkipped() or HasFatalFailure()).
  void SetUp() override {
    GLFixture::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    gfx_ = std::make_unique<platform::GlDraw2D>();
    gfx_->SetTargetSize(kWidth, kHeight);
    platform::SetGfx(gfx_.get());
  }
  void TearDown() override {
    platform::SetGfx(nullptr);
    gfx_.reset();
    GLFixture::TearDown();
  }

  std::unique_ptr<platform::GlDraw2D> gfx_;
};

}  // namespace qvtest
