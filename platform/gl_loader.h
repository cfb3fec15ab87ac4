// Loads the OpenGL entry points for the current context.
//   LoadGLEntryPoints()   true when the context's GL functions are usable
#pragma once

namespace platform {

bool LoadGLEntryPoints();

}  // namespace platform
