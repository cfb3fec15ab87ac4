// What a recorded stream puts on the screen, vertex by vertex, whichever way
// it was sent: immediate-mode streams and buffer draws are replayed into one
// list of drawn vertices, each with every value GL and the model program read
// at it (position, the model-view matrix, colour, every texture-coordinate
// set, fog coordinate, normal, blending and culling). Two recordings whose
// replays are equal draw the same picture with the same program.
//
//   Replay(rec)    the drawn vertices in order: triangle fans split as GL splits
//                  them (first vertex, each next pair), lines and points kept as
//                  sent, then the current values left at the end
#pragma once

#include <array>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "gltoolkit/gl_recorder.h"

namespace rendertest {

struct DrawnVertex {
  int mode = 0;           // kTriangles for every triangle, else the stream's primitive
  std::vector<float> at;  // position, model-view, attributes and state, as floats

  bool operator==(const DrawnVertex& o) const {
    return mode == o.mode && at.size() == o.at.size() &&
           std::memcmp(at.data(), o.at.data(), at.size() * sizeof(float)) == 0;
  }
};

class Replayer {
 public:
  explicit Replayer(const gltk::RecordingGL& rec) : rec_(rec) {
    for (auto& set : sets_) set = {0, 0, 0, 1};
  }

  std::vector<DrawnVertex> Run() {
    for (const gltk::GLCall& c : rec_.Calls()) Step(c);
    DrawnVertex end;  // the current values left behind
    end.mode = -1;
    AppendState(end.at);
    out_.push_back(end);
    return out_;
  }

 private:
  void Step(const gltk::GLCall& c) {
    using gltk::GLOp;
    const std::vector<float>& a = c.args;
    switch (c.op) {
      case GLOp::Begin: open_ = true, mode_ = int(a[0]), stream_.clear(); break;
      case GLOp::End: Flush(); open_ = false; break;
      case GLOp::Vertex: stream_.push_back(Snapshot({a[0], a[1], a[2]}, c)); break;
      case GLOp::Color: colour_ = {a[0], a[1], a[2], a[3]}; break;
      case GLOp::TexCoord: sets_[0] = {a[0], a[1], 0, 1}; break;
      case GLOp::MultiTexCoord: sets_[size_t(a[0])] = {a[1], a[2], a[3], a[4]}; break;
      case GLOp::FogCoord: fog_ = a[0]; break;
      case GLOp::Normal: normal_ = {a[0], a[1], a[2]}; break;
      case GLOp::Enable: enabled_.insert(int(a[0])); break;
      case GLOp::Disable: enabled_.erase(int(a[0])); break;
      case GLOp::BlendFunc: blend_ = {a[0], a[1]}; break;
      case GLOp::CullFace: cull_ = a[0]; break;
      case GLOp::DrawArrays:
      case GLOp::DrawElements: BufferDraw(c); break;
      default: break;
    }
  }

  void BufferDraw(const gltk::GLCall& c) {
    const bool elements = c.op == gltk::GLOp::DrawElements;
    mode_ = int(c.args[elements ? 2 : 1]);
    stream_.clear();
    const auto colour = colour_;
    const auto uv = sets_[0];
    for (const gltk::BufferVertex& v : rec_.DrawnVertices(c)) {
      if (v.colour) colour_ = *v.colour;
      if (v.texCoord) sets_[0] = {(*v.texCoord)[0], (*v.texCoord)[1], 0, 1};
      stream_.push_back(Snapshot(v.position, c));
    }
    Flush();
    // GL leaves the arrayed values undefined; the renderers send them after.
    colour_ = colour;
    sets_[0] = uv;
  }

  void Flush() {
    if (mode_ == gltk::kTriangleFan) {
      for (size_t k = 1; k + 1 < stream_.size(); ++k) {
        for (size_t i : {size_t(0), k, k + 1}) out_.push_back({gltk::kTriangles, stream_[i]});
      }
    } else {
      for (auto& v : stream_) out_.push_back({mode_, v});
    }
    stream_.clear();
  }

  std::vector<float> Snapshot(const gltk::Vec3& p, const gltk::GLCall& c) const {
    std::vector<float> at = {p.x, p.y, p.z};
    const gltk::Mat4& mv = rec_.ModelViewAt(c);
    at.insert(at.end(), mv.m.begin(), mv.m.end());
    AppendState(at);
    return at;
  }

  void AppendState(std::vector<float>& at) const {
    at.insert(at.end(), colour_.begin(), colour_.end());
    for (const auto& set : sets_) at.insert(at.end(), set.begin(), set.end());
    at.push_back(fog_);
    at.insert(at.end(), normal_.begin(), normal_.end());
    for (int cap : {int(gltk::kBlend), int(gltk::kCullFace), int(gltk::kNormalize), int(gltk::kDepthTest)}) {
      at.push_back(enabled_.count(cap) ? 1.0f : 0.0f);
    }
    at.insert(at.end(), blend_.begin(), blend_.end());
    at.push_back(cull_);
  }

  const gltk::RecordingGL& rec_;
  bool open_ = false;
  int mode_ = 0;
  std::vector<std::vector<float>> stream_;
  std::vector<DrawnVertex> out_;
  std::array<float, 4> colour_ = {1, 1, 1, 1};
  std::array<std::array<float, 4>, gltk::kTexCoordSets> sets_{};
  float fog_ = 0;
  std::array<float, 3> normal_ = {0, 0, 1};
  std::set<int> enabled_;
  std::array<float, 2> blend_ = {1, 0};
  float cull_ = float(gltk::kBack);
};

inline std::vector<DrawnVertex> Replay(const gltk::RecordingGL& rec) { return Replayer(rec).Run(); }

// "" when both replays are equal, else where they first part.
inline std::string FirstDifference(const std::vector<DrawnVertex>& a, const std::vector<DrawnVertex>& b) {
  auto show = [](const DrawnVertex& d) {
    std::string s = "mode " + std::to_string(d.mode) + ":";
    for (float f : d.at) s += " " + std::to_string(f);
    return s;
  };
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] == b[i]) continue;
    std::string where;
    for (size_t k = 0; k < a[i].at.size() && k < b[i].at.size(); ++k) {
      if (std::memcmp(&a[i].at[k], &b[i].at[k], sizeof(float)) != 0) {
        where += " [" + std::to_string(k) + "] " + std::to_string(a[i].at[k]) + " / " + std::to_string(b[i].at[k]);
      }
    }
    return "vertex " + std::to_string(i) + ", values" + where + "\n  " + show(a[i]) + "\n  " + show(b[i]);
  }
  if (a.size() != b.size()) return "lengths " + std::to_string(a.size()) + " and " + std::to_string(b.size());
  return "";
}

}  // namespace rendertest
