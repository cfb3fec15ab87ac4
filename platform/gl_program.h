// A GL program made of a vertex and a fragment shader's source, for the
// drawing layer's small programs.
#pragma once

#include <cstdint>

namespace platform {

// The linked program, or 0 when GL cannot compile or link it (the caller then
// draws without it). `before_link`, when given, binds what must be bound
// before the link (attribute places). The shaders are deleted either way.
uint32_t LinkGLProgram(const char* vertex_source, const char* fragment_source,
                       void (*before_link)(uint32_t program) = nullptr);

}  // namespace platform
