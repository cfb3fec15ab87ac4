/*
 * Stands in for OpenGL by turning each call into a record and keeping just enough state to answer
 * queries. Nearly every method goes through Record, which appends to one list that the readers
 * (Count, Of, Lines, Vertices, UniformValues, DrawnVertices) search afterwards. Vertices and
 * buffer draws also carry the index of a modelview snapshot, taken only when the matrix has
 * changed since the last one. Names come from counters, compile and link results from queues of
 * planned failures, and uniform locations from a list of the names asked for. Buffer contents are
 * kept by name, so a recorded draw can be turned back into vertices.
 */
#include "gltoolkit/gl_recorder.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace gltk {

// Joins the op's name, the text in quotes if there is one, then the arguments: 1, 2.5 and 0 add "
// 1 2.5 0". %g keeps six significant digits, so larger names and counts are shown rounded here
// while args holds more.
std::string GLCall::ToString() const {
  std::string s = GLOpName(op);
  if (!text.empty()) s += " \"" + text + "\"";
  char buf[32];
  for (float v : args) {
    std::snprintf(buf, sizeof buf, " %g", double(v));
    s += buf;
  }
  return s;
}

namespace {
// Shared by all recorders and atomic, so two built at the same moment on different threads still
// get different generations.
std::atomic<unsigned> g_next_generation{0x40000000u};
}  // namespace

// The version is the one string set here; GetString answers an empty string for a name that
// strings_ lacks.
RecordingGL::RecordingGL() : generation_(++g_next_generation) {
  strings_[kVersion] = "2.1";
}

// ---------------------------------------------------------------- records

GLCall& RecordingGL::Record(GLOp op, std::initializer_list<float> args, std::string text) {
  // The reference lets callers add arguments or a snapshot index after the record is made. It must
  // be used before the next Record, as appending may move the elements. Enums, names and counts
  // are stored as floats, which hold whole numbers exactly up to 16,777,216.
  GLCall& c = calls_.emplace_back();
  c.op = op;
  c.args.assign(args.begin(), args.end());
  c.text = std::move(text);
  return c;
}

// Calls and snapshots go together because calls hold indices into modelviews_. The flag must be
// set again: otherwise the next vertex would take no snapshot and get index -1. Objects, bindings
// and other state stay as they were, so a test can set up, clear, and then watch only what
// follows.
void RecordingGL::Clear() {
  calls_.clear();
  modelviews_.clear();
  modelview_changed_ = true;
}

size_t RecordingGL::Count(GLOp op) const {
  return size_t(std::count_if(calls_.begin(), calls_.end(), [op](const GLCall& c) { return c.op == op; }));
}

// The copies outlive Clear, but their modelview index does not: after Clear it points at nothing
// or at a later snapshot.
std::vector<GLCall> RecordingGL::Of(GLOp op) const {
  std::vector<GLCall> out;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out), [op](const GLCall& c) { return c.op == op; });
  return out;
}

std::vector<std::string> RecordingGL::Lines() const {
  std::vector<std::string> out;
  out.reserve(calls_.size());
  for (const GLCall& c : calls_) out.push_back(c.ToString());
  return out;
}

// Finds immediate-mode vertices only, in the coordinates they were given in; for buffer draws use
// DrawnVertices.
std::vector<Vec3> RecordingGL::Vertices() const {
  std::vector<Vec3> out;
  for (const GLCall& c : calls_) {
    if (c.op == GLOp::Vertex) out.push_back({c.args[0], c.args[1], c.args[2]});
  }
  return out;
}

// Each vertex is transformed by the modelview in force when it was sent, not by the present one,
// so matrix changes between vertices show in the result.
std::vector<Vec3> RecordingGL::EyeVertices() const {
  std::vector<Vec3> out;
  for (const GLCall& c : calls_) {
    if (c.op == GLOp::Vertex) out.push_back(Transform(ModelViewAt(c), c.args[0], c.args[1], c.args[2]));
  }
  return out;
}

// A call without a valid snapshot index gets the identity. The reference may point into
// modelviews_, so copy the matrix if more drawing or a Clear comes before its use.
const Mat4& RecordingGL::ModelViewAt(const GLCall& call) const {
  static const Mat4 identity = Mat4::Identity();
  if (call.modelview < 0 || size_t(call.modelview) >= modelviews_.size()) return identity;
  return modelviews_[size_t(call.modelview)];
}

// Searches from the newest call back, so the last value set wins, whichever program was in use.
// The range test needs the uniform ops to stay together in GLOp, from Uniform1f to
// UniformMatrix4fv. The first argument is the location and is left out: {3, 0.5, 1} gives {0.5,
// 1}. A uniform never set gives an empty list.
std::vector<float> RecordingGL::UniformValues(const std::string& name) const {
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
    if (it->op >= GLOp::Uniform1f && it->op <= GLOp::UniformMatrix4fv && it->text == name) {
      return std::vector<float>(it->args.begin() + 1, it->args.end());
    }
  }
  return {};
}

// ---------------------------------------------------------------- immediate mode

void RecordingGL::Begin(GLEnum mode) { Record(GLOp::Begin, {float(mode)}); }
void RecordingGL::End() { Record(GLOp::End, {}); }

// Stores the matrix only on the first draw or vertex after a change. With no snapshots yet, three
// vertices after one matrix call all get 0; another modelview call makes the next vertex store a
// second matrix and get 1.
int RecordingGL::ModelViewSnapshot() {
  if (modelview_changed_) {
    modelviews_.push_back(Matrix(kModelView));
    modelview_changed_ = false;
  }
  return int(modelviews_.size()) - 1;
}

void RecordingGL::Vertex(float x, float y, float z) {
  const int modelview = ModelViewSnapshot();
  Record(GLOp::Vertex, {x, y, z}).modelview = modelview;
}

void RecordingGL::Color(float r, float g, float b, float a) { Record(GLOp::Color, {r, g, b, a}); }
void RecordingGL::TexCoord(float s, float t) { Record(GLOp::TexCoord, {s, t}); }
void RecordingGL::MultiTexCoord(int set, float s, float t, float r, float q) {
  Record(GLOp::MultiTexCoord, {float(set), s, t, r, q});
}
void RecordingGL::FogCoord(float f) { Record(GLOp::FogCoord, {f}); }
void RecordingGL::Normal(float x, float y, float z) { Record(GLOp::Normal, {x, y, z}); }

// ---------------------------------------------------------------- fixed state

void RecordingGL::Enable(GLEnum cap) {
  enabled_.insert(cap);
  Record(GLOp::Enable, {float(cap)});
}

void RecordingGL::Disable(GLEnum cap) {
  enabled_.erase(cap);
  Record(GLOp::Disable, {float(cap)});
}

// The question is a record too, so Count(GLOp::IsEnabled) tells how often state was asked for.
bool RecordingGL::IsEnabled(GLEnum cap) {
  Record(GLOp::IsEnabled, {float(cap)});
  return enabled_.count(cap) > 0;
}

void RecordingGL::BlendFunc(GLEnum src, GLEnum dst) { Record(GLOp::BlendFunc, {float(src), float(dst)}); }
void RecordingGL::CullFace(GLEnum face) { Record(GLOp::CullFace, {float(face)}); }
void RecordingGL::AlphaFunc(GLEnum func, float ref) { Record(GLOp::AlphaFunc, {float(func), ref}); }
void RecordingGL::DepthFunc(GLEnum func) { Record(GLOp::DepthFunc, {float(func)}); }
void RecordingGL::DepthMask(bool write) { Record(GLOp::DepthMask, {write ? 1.0f : 0.0f}); }
void RecordingGL::ClearDepth(double depth) { Record(GLOp::ClearDepth, {float(depth)}); }
void RecordingGL::ClearColor(float r, float g, float b, float a) { Record(GLOp::ClearColor, {r, g, b, a}); }
void RecordingGL::Clear(GLEnum mask) { Record(GLOp::Clear, {float(mask)}); }

// Kept as whole numbers for GetInteger(kViewport), besides the record.
void RecordingGL::Viewport(int x, int y, int w, int h) {
  viewport_[0] = x, viewport_[1] = y, viewport_[2] = w, viewport_[3] = h;
  Record(GLOp::Viewport, {float(x), float(y), float(w), float(h)});
}

void RecordingGL::LineWidth(float width) { Record(GLOp::LineWidth, {width}); }

// ---------------------------------------------------------------- matrices

void RecordingGL::MatrixCall(GLOp op, std::span<const float> args) {
  // Only sets a flag; the matrix itself is read at the next vertex or draw, so a run of modelview
  // calls costs one snapshot. Calls in another matrix mode leave the current snapshot in use.
  if (CurrentMatrixMode() == kModelView) modelview_changed_ = true;
  // Record takes an initializer list, which cannot be made from a span, so the arguments are
  // copied in afterwards.
  GLCall& c = Record(op, {});
  c.args.assign(args.begin(), args.end());
}

void RecordingGL::ActiveTextureCall(GLEnum unit) { Record(GLOp::ActiveTexture, {float(unit)}); }

// ---------------------------------------------------------------- textures

void RecordingGL::BindTexture(GLEnum target, uint32_t name) {
  // Bindings are kept per texture unit, so ActiveTexture must come first for the name to land in
  // the right one. Other targets are recorded but not tracked.
  if (target == kTexture2D) bound_[ActiveUnit()] = name;
  Record(GLOp::BindTexture, {float(target), float(name)});
}

// The name counts as a texture for IsTexture at once, without the first bind that GL waits for.
uint32_t RecordingGL::GenTexture() {
  const uint32_t name = next_texture_++;
  textures_.insert(name);
  Record(GLOp::GenTexture, {float(name)});
  return name;
}

void RecordingGL::DeleteTexture(uint32_t name) {
  textures_.erase(name);
  // Goes through all units, as the texture may be bound in several, not just the active one.
  for (uint32_t& b : bound_) {
    if (b == name) b = 0;  // as GL: deleting a bound texture unbinds it
  }
  Record(GLOp::DeleteTexture, {float(name)});
}

bool RecordingGL::IsTexture(uint32_t name) {
  Record(GLOp::IsTexture, {float(name)});
  return textures_.count(name) > 0;
}

void RecordingGL::TexParameter(GLEnum target, GLEnum pname, int value) {
  Record(GLOp::TexParameter, {float(target), float(pname), float(value)});
}

// The pixels are neither read nor kept; only the seven describing values are recorded.
void RecordingGL::TexImage2D(GLEnum target, int level, GLEnum internal, int w, int h, GLEnum format, GLEnum type,
                             const void*) {
  Record(GLOp::TexImage2D,
         {float(target), float(level), float(internal), float(w), float(h), float(format), float(type)});
}

void RecordingGL::PixelStore(GLEnum pname, int value) {
  // Only the two alignments can be read back through GetInteger; other settings are just recorded.
  if (pname == kUnpackAlignment) unpack_alignment_ = value;
  if (pname == kPackAlignment) pack_alignment_ = value;
  Record(GLOp::PixelStore, {float(pname), float(value)});
}

// ---------------------------------------------------------------- programs

bool RecordingGL::LoadEntryPoints() {
  Record(GLOp::LoadEntryPoints, {});
  return true;
}

// Programs and shaders share one counter and one map, as they share one name space in GL, so a
// name is never both. The program flag tells them apart.
uint32_t RecordingGL::CreateProgram() {
  const uint32_t name = next_object_++;
  objects_[name].program = true;
  Record(GLOp::CreateProgram, {float(name)});
  return name;
}

uint32_t RecordingGL::CreateShader(GLEnum kind) {
  const uint32_t name = next_object_++;
  objects_[name].program = false;
  Record(GLOp::CreateShader, {float(kind), float(name)});
  return name;
}

void RecordingGL::ShaderSource(uint32_t shader, const std::string& text) {
  Record(GLOp::ShaderSource, {float(shader)}, text);
}

// The call is recorded whatever the name, but only a known shader takes an entry from the failure
// queue. An empty queue means success.
void RecordingGL::CompileShader(uint32_t shader) {
  Record(GLOp::CompileShader, {float(shader)});
  auto it = objects_.find(shader);
  if (it == objects_.end() || it->second.program) return;
  // An empty optional taken from the queue is a planned success. Because of it a failure with an
  // empty log still counts as a failure.
  std::optional<std::string> failure;
  if (!compile_failures_.empty()) {
    failure = compile_failures_.front();
    compile_failures_.pop_front();
  }
  it->second.status = failure ? 0 : 1;
  it->second.log = failure.value_or("");
}

// Lets that many compiles pass, then fails one with this log. With an empty queue and after = 2,
// the first two compiles succeed, the third fails and the fourth succeeds again. Plans add up: a
// second call counts from the end of what is already queued.
void RecordingGL::FailNextCompile(const std::string& log, int after) {
  for (int i = 0; i < after; ++i) compile_failures_.push_back(std::nullopt);
  compile_failures_.push_back(log);
}

void RecordingGL::AttachObject(uint32_t program, uint32_t shader) {
  Record(GLOp::AttachObject, {float(program), float(shader)});
}

void RecordingGL::DeleteObject(uint32_t object) {
  Record(GLOp::DeleteObject, {float(object)});
  auto it = objects_.find(object);
  // The entry stays in the map but Find no longer returns it, so status, log and IsProgram queries
  // answer as for an unknown name.
  if (it != objects_.end()) it->second.live = false;
}

// Only the queue of link failures decides the result; attached shaders and their compile status
// are not looked at. A success clears the log of an earlier failed link.
void RecordingGL::LinkProgram(uint32_t program) {
  Record(GLOp::LinkProgram, {float(program)});
  auto it = objects_.find(program);
  if (it == objects_.end() || !it->second.program) return;
  if (link_failures_.empty()) {
    it->second.status = 1;
    it->second.log.clear();
  } else {
    it->second.status = 0;
    it->second.log = link_failures_.front();
    link_failures_.pop_front();
  }
}

void RecordingGL::UseProgram(uint32_t program) {
  program_ = program;
  Record(GLOp::UseProgram, {float(program)});
}

// Unknown and deleted names both give null, so the queries built on this need one test for the
// two.
const RecordingGL::Object* RecordingGL::Find(uint32_t name) const {
  auto it = objects_.find(name);
  return it == objects_.end() || !it->second.live ? nullptr : &it->second;
}

bool RecordingGL::IsProgram(uint32_t name) {
  Record(GLOp::IsProgram, {float(name)});
  const Object* o = Find(name);
  return o && o->program;
}

// A program's name answers 0 here, as a shader's does in GetProgramiv.
int RecordingGL::GetShaderiv(uint32_t shader, GLEnum pname) {
  Record(GLOp::GetShaderiv, {float(shader), float(pname)});
  const Object* o = Find(shader);
  if (!o || o->program) return 0;
  if (pname == kCompileStatus) return o->status;
  // The length counts the closing zero, as in GL: a log of "bad" gives 4, an empty log 0. A caller
  // can use it directly as the buffer size.
  if (pname == kInfoLogLength) return o->log.empty() ? 0 : int(o->log.size()) + 1;
  return 0;
}

int RecordingGL::GetProgramiv(uint32_t program, GLEnum pname) {
  Record(GLOp::GetProgramiv, {float(program), float(pname)});
  const Object* o = Find(program);
  if (!o || !o->program) return 0;
  if (pname == kLinkStatus) return o->status;
  if (pname == kInfoLogLength) return o->log.empty() ? 0 : int(o->log.size()) + 1;
  return 0;
}

// Takes shaders and programs alike, but answers only the log length; any other pname gives 0.
int RecordingGL::GetObjectParameteriv(uint32_t object, GLEnum pname) {
  Record(GLOp::GetObjectParameteriv, {float(object), float(pname)});
  const Object* o = Find(object);
  if (!o || pname != kInfoLogLength) return 0;
  return o->log.empty() ? 0 : int(o->log.size()) + 1;
}

// Size includes the closing zero, while the result does not: with size 4 and the log "error", it
// writes "err" and a zero and returns 3. A size of 0 or less, or a null buffer, writes nothing. An
// unknown object gives an empty string.
int RecordingGL::LogInto(uint32_t object, int size, char* log) const {
  if (size <= 0 || !log) return 0;
  const Object* o = Find(object);
  const std::string text = o ? o->log : std::string();
  const int n = std::min(size - 1, int(text.size()));
  std::memcpy(log, text.data(), size_t(n));
  log[n] = '\0';
  return n;
}

int RecordingGL::GetInfoLog(uint32_t object, int size, char* log) {
  Record(GLOp::GetInfoLog, {float(object), float(size)});
  return LogInto(object, size, log);
}

int RecordingGL::GetProgramInfoLog(uint32_t program, int size, char* log) {
  Record(GLOp::GetProgramInfoLog, {float(program), float(size)});
  return LogInto(program, size, log);
}

// A location is the name's index in one list shared by all programs, so the same name has the same
// location everywhere. That is what lets RecordUniform turn a location back into a name without
// knowing the program. Any name asked of a linked program gets a location, since shader text is
// not parsed.
int RecordingGL::GetUniformLocation(uint32_t program, const std::string& name) {
  Record(GLOp::GetUniformLocation, {float(program)}, name);
  const Object* o = Find(program);
  if (!o || !o->program || o->status == 0) return -1;  // GL: no uniforms before a good link
  auto it = std::find(uniform_names_.begin(), uniform_names_.end(), name);
  if (it != uniform_names_.end()) return int(it - uniform_names_.begin());
  uniform_names_.push_back(name);
  return int(uniform_names_.size()) - 1;
}

// Records the location first, then the values, with the uniform's name as text. A location outside
// the list, such as -1, is still recorded but without a name.
void RecordingGL::RecordUniform(GLOp op, int location, std::initializer_list<float> values) {
  std::string name;
  if (location >= 0 && size_t(location) < uniform_names_.size()) name = uniform_names_[size_t(location)];
  GLCall& c = Record(op, {float(location)}, name);
  c.args.insert(c.args.end(), values.begin(), values.end());
}

void RecordingGL::Uniform1f(int location, float v0) { RecordUniform(GLOp::Uniform1f, location, {v0}); }
void RecordingGL::Uniform2f(int location, float v0, float v1) { RecordUniform(GLOp::Uniform2f, location, {v0, v1}); }
void RecordingGL::Uniform3f(int location, float v0, float v1, float v2) {
  RecordUniform(GLOp::Uniform3f, location, {v0, v1, v2});
}
void RecordingGL::Uniform4f(int location, float v0, float v1, float v2, float v3) {
  RecordUniform(GLOp::Uniform4f, location, {v0, v1, v2, v3});
}
void RecordingGL::Uniform1i(int location, int v0) { RecordUniform(GLOp::Uniform1i, location, {float(v0)}); }
void RecordingGL::Uniform2i(int location, int v0, int v1) {
  RecordUniform(GLOp::Uniform2i, location, {float(v0), float(v1)});
}
void RecordingGL::Uniform3i(int location, int v0, int v1, int v2) {
  RecordUniform(GLOp::Uniform3i, location, {float(v0), float(v1), float(v2)});
}
void RecordingGL::Uniform4i(int location, int v0, int v1, int v2, int v3) {
  RecordUniform(GLOp::Uniform4i, location, {float(v0), float(v1), float(v2), float(v3)});
}

void RecordingGL::Uniform1fv(int location, int count, const float* values) {
  RecordUniform(GLOp::Uniform1fv, location, {});
  // The count is known only at run time, so the values are added to the record just made, which is
  // the last one. Null values or a count of 0 or less leave the location alone.
  if (values && count > 0) calls_.back().args.insert(calls_.back().args.end(), values, values + count);
}

void RecordingGL::UniformMatrix4fv(int location, int count, bool transpose, const float* values) {
  RecordUniform(GLOp::UniformMatrix4fv, location, {});
  // Sixteen floats to a matrix, in the order given whatever transpose says: two matrices make 33
  // arguments with the location.
  if (values && count > 0) calls_.back().args.insert(calls_.back().args.end(), values, values + 16 * size_t(count));
  (void)transpose;
}

// ---------------------------------------------------------------- queries

void RecordingGL::GetInteger(GLEnum pname, int* values) {
  Record(GLOp::GetInteger, {float(pname)});
  switch (pname) {
    // The one answer of four integers, so the caller's array must have room for them; the other
    // cases write a single one.
    case kViewport: std::copy(viewport_, viewport_ + 4, values); return;
    case kUnpackAlignment: *values = unpack_alignment_; return;
    case kPackAlignment: *values = pack_alignment_; return;
    case kCurrentProgram: *values = int(program_); return;
    // GL reports the unit as an enum, not an index: unit 2 gives kTexture0 + 2.
    case kActiveTexture: *values = int(kTexture0) + ActiveUnit(); return;
    case kTextureBinding2D: *values = int(bound_[ActiveUnit()]); return;
    case kMatrixMode: *values = int(CurrentMatrixMode()); return;
    case kModelViewStackDepth:
    case kProjectionStackDepth: *values = 1; return;  // GL's own stacks never grow through the layer
    case kMaxTextureCoords: *values = kTexCoordSets; return;
    case kMaxColorAttachments: *values = max_color_attachments_; return;
    case kFramebufferBinding: *values = int(framebuffer_); return;
    default: *values = 0; return;
  }
}

std::string RecordingGL::GetString(GLEnum name) {
  Record(GLOp::GetString, {float(name)});
  auto it = strings_.find(name);
  return it == strings_.end() ? std::string() : it->second;
}

void RecordingGL::ReadPixels(int x, int y, int w, int h, GLEnum format, GLEnum type, void* out) {
  Record(GLOp::ReadPixels, {float(x), float(y), float(w), float(h), float(format), float(type)});
  // The call is already recorded, even when there is nothing to write.
  if (!out || w <= 0 || h <= 0) return;
  const size_t channels = format == kRGBA ? 4 : format == kRGB ? 3 : 1;
  const size_t bytes = type == kFloat ? 4 : 1;
  // Rows are counted without padding: 2 by 3 pixels of kRGBA in kFloat clear 2 * 3 * 4 * 4 = 96
  // bytes, and out must have room for that.
  std::memset(out, 0, size_t(w) * size_t(h) * channels * bytes);  // nothing is drawn: all zero
}

// ---------------------------------------------------------------- frame-buffer objects

uint32_t RecordingGL::GenFramebuffer() {
  const uint32_t name = next_framebuffer_++;
  Record(GLOp::GenFramebuffer, {float(name)});
  return name;
}

void RecordingGL::BindFramebuffer(GLEnum target, uint32_t name) {
  // Only this target changes what GetInteger(kFramebufferBinding) answers; other targets are
  // recorded alone.
  if (target == kFramebuffer) framebuffer_ = name;
  Record(GLOp::BindFramebuffer, {float(target), float(name)});
}

void RecordingGL::FramebufferTexture2D(GLEnum target, GLEnum attachment, GLEnum textarget, uint32_t texture,
                                       int level) {
  Record(GLOp::FramebufferTexture2D, {float(target), float(attachment), float(textarget), float(texture), float(level)});
}

GLEnum RecordingGL::CheckFramebufferStatus(GLEnum target) {
  Record(GLOp::CheckFramebufferStatus, {float(target)});
  // A value held by the recorder, not worked out from the attachments made.
  return framebuffer_status_;
}

void RecordingGL::BindRenderbuffer(GLEnum target, uint32_t name) {
  Record(GLOp::BindRenderbuffer, {float(target), float(name)});
}

void RecordingGL::DrawBuffer(GLEnum mode) { Record(GLOp::DrawBuffer, {float(mode)}); }
void RecordingGL::ReadBuffer(GLEnum mode) { Record(GLOp::ReadBuffer, {float(mode)}); }

void RecordingGL::DrawBuffers(std::span<const GLEnum> buffers) {
  // The count, then the list.
  GLCall& c = Record(GLOp::DrawBuffers, {float(buffers.size())});
  for (GLEnum b : buffers) c.args.push_back(float(b));
}

// ---------------------------------------------------------------- older fixed-function state

void RecordingGL::SecondaryColor(float r, float g, float b) { Record(GLOp::SecondaryColor, {r, g, b}); }
void RecordingGL::ClientActiveTexture(GLEnum unit) { Record(GLOp::ClientActiveTexture, {float(unit)}); }
void RecordingGL::BlendEquation(GLEnum mode) { Record(GLOp::BlendEquation, {float(mode)}); }

void RecordingGL::ColorMask(bool r, bool g, bool b, bool a) {
  Record(GLOp::ColorMask, {r ? 1.0f : 0.0f, g ? 1.0f : 0.0f, b ? 1.0f : 0.0f, a ? 1.0f : 0.0f});
}

// ---------------------------------------------------------------- buffer objects
// Records: GenBuffer name; BufferData and IndexData buffer, number of values;
// DrawArrays buffer, mode, first, count, then the layout (stride, position,
// colour, texCoord); DrawElements buffer, indices, mode, count, then the
// layout; DeleteBuffer buffer.

uint32_t RecordingGL::GenBuffer() {
  // Without buffer objects the answer is 0, as in the real layer, and callers go on streaming. The
  // attempt is recorded with name 0.
  const uint32_t name = buffer_objects_ ? next_buffer_++ : 0;
  if (name != 0) vertex_buffers_[name];
  Record(GLOp::GenBuffer, {float(name)});
  return name;
}

namespace {

// One unit to a part, the smallest the real layer may hand out, so a filler
// that loses its place in the whole shows at once.
template <class T, class Parts>
void FillByUnits(std::vector<T>& data, size_t count, size_t unit, const Parts& fill) {
  // With count 10 and unit 4, fill gets 4 values at 0, 4 at 4 and the last 2 at 8. Values that
  // fill leaves alone stay zero. The unit must not be 0, or the loop would never advance; both
  // callers return before that.
  data.assign(count, T{});
  for (size_t first = 0; first < count; first += unit) {
    fill(first, std::span<T>(data).subspan(first, std::min(unit, count - first)));
  }
}

}  // namespace

// The size recorded is in floats, not bytes. A name holds either vertices or indices, so the
// latest upload removes it from the other map. Name 0 is recorded but stores nothing.
void RecordingGL::BufferData(uint32_t buffer, std::span<const float> vertices) {
  Record(GLOp::BufferData, {float(buffer), float(vertices.size())});
  if (buffer == 0) return;
  index_buffers_.erase(buffer);
  vertex_buffers_[buffer].assign(vertices.begin(), vertices.end());
}

void RecordingGL::IndexData(uint32_t buffer, std::span<const uint32_t> indices) {
  Record(GLOp::IndexData, {float(buffer), float(indices.size())});
  if (buffer == 0) return;
  vertex_buffers_.erase(buffer);
  index_buffers_[buffer].assign(indices.begin(), indices.end());
}

// Makes the same record as BufferData, with the whole count, so a test need not know which way the
// data came. The record is made before fill runs.
void RecordingGL::BufferDataByParts(uint32_t buffer, size_t count, size_t unit, const FloatParts& fill) {
  Record(GLOp::BufferData, {float(buffer), float(count)});
  if (buffer == 0 || unit == 0) return;
  index_buffers_.erase(buffer);
  FillByUnits(vertex_buffers_[buffer], count, unit, fill);
}

void RecordingGL::IndexDataByParts(uint32_t buffer, size_t count, size_t unit, const IndexParts& fill) {
  Record(GLOp::IndexData, {float(buffer), float(count)});
  if (buffer == 0 || unit == 0) return;
  // A name that held vertices before becomes an index buffer, as in IndexData.
  vertex_buffers_.erase(buffer);
  FillByUnits(index_buffers_[buffer], count, unit, fill);
}

// Both draws pass four arguments and the layout adds four more; DrawnVertices relies on this total
// of eight and on their order. The snapshot keeps the modelview the buffer was drawn with.
void RecordingGL::RecordDraw(GLOp op, std::initializer_list<float> args, const VertexLayout& layout) {
  const int modelview = ModelViewSnapshot();
  GLCall& c = Record(op, args);
  for (const int v : {layout.stride, layout.position, layout.colour, layout.texCoord}) c.args.push_back(float(v));
  c.modelview = modelview;
}

void RecordingGL::DrawArrays(uint32_t buffer, const VertexLayout& layout, GLEnum mode, int first, int count) {
  RecordDraw(GLOp::DrawArrays, {float(buffer), float(mode), float(first), float(count)}, layout);
}

void RecordingGL::DrawElements(uint32_t buffer, const VertexLayout& layout, uint32_t indices, GLEnum mode,
                               int count) {
  RecordDraw(GLOp::DrawElements, {float(buffer), float(indices), float(mode), float(count)}, layout);
}

void RecordingGL::DeleteBuffer(uint32_t buffer) {
  vertex_buffers_.erase(buffer);
  index_buffers_.erase(buffer);
  Record(GLOp::DeleteBuffer, {float(buffer)});
}

// An index buffer, a deleted one and an unknown name all give an empty list.
std::vector<float> RecordingGL::BufferFloats(uint32_t name) const {
  auto it = vertex_buffers_.find(name);
  return it == vertex_buffers_.end() ? std::vector<float>() : it->second;
}

// Rebuilds the vertices of a recorded draw from the buffers as they are now, not as they were at
// the draw, so call it before they are refilled or deleted. Any other kind of call, or a missing
// buffer, gives an empty list.
std::vector<BufferVertex> RecordingGL::DrawnVertices(const GLCall& draw) const {
  std::vector<BufferVertex> out;
  const bool elements = draw.op == GLOp::DrawElements;
  if ((!elements && draw.op != GLOp::DrawArrays) || draw.args.size() != 8) return out;
  const float* a = draw.args.data();
  auto vertices = vertex_buffers_.find(uint32_t(a[0]));
  if (vertices == vertex_buffers_.end()) return out;
  const std::vector<float>& data = vertices->second;
  // Stride and offsets count floats. With stride 9, position 0, colour 3 and texCoord 7, vertex 2
  // starts at float 18, its colour at 21 and its texture coordinates at 25.
  const int stride = int(a[4]), position = int(a[5]), colour = int(a[6]), texCoord = int(a[7]);
  if (stride <= 0) return out;
  // The count is the fourth argument in both kinds of draw; a negative one is taken as none.
  const size_t count = a[3] > 0 ? size_t(a[3]) : 0;
  const std::vector<uint32_t>* indices = nullptr;
  if (elements) {
    auto it = index_buffers_.find(uint32_t(a[1]));
    if (it == index_buffers_.end()) return out;
    indices = &it->second;
  }
  // Tests that n floats at this offset end within the data. With stride 9 and 27 floats, vertex 2
  // at offset 7 ends at 18 + 7 + 2 = 27 and fits; a position in vertex 3 would end at 30 and does
  // not. A negative offset means the layout lacks the attribute.
  auto inside = [&](size_t vertex, int offset, int n) {
    return offset >= 0 && (vertex * size_t(stride) + size_t(offset) + size_t(n)) <= data.size();
  };
  for (size_t k = 0; k < count; ++k) {
    size_t vertex = 0;
    if (elements) {
      if (k >= indices->size()) break;
      vertex = (*indices)[k];
    } else {
      // The third argument is the first vertex only for DrawArrays; in DrawElements that place
      // holds the mode.
      vertex = size_t(a[2]) + k;
    }
    // Stops at the first vertex outside the data instead of skipping it, so a result shorter than
    // the count shows that the draw reached past its buffer.
    if (!inside(vertex, position, 3)) break;
    const float* v = data.data() + vertex * size_t(stride);
    BufferVertex bv;
    bv.position = {v[position], v[position + 1], v[position + 2]};
    // A missing colour or texture coordinate does not drop the vertex; the field is just left
    // unassigned.
    if (colour >= 0 && inside(vertex, colour, 4)) {
      bv.colour = std::array<float, 4>{v[colour], v[colour + 1], v[colour + 2], v[colour + 3]};
    }
    if (texCoord >= 0 && inside(vertex, texCoord, 2)) {
      bv.texCoord = std::array<float, 2>{v[texCoord], v[texCoord + 1]};
    }
    out.push_back(bv);
  }
  return out;
}

}  // namespace gltk
