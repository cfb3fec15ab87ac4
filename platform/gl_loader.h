// Loads the OpenGL entry points for the current context.
//   LoadGLEntryPoints()   true when the context's GL functions are usable
//   GLContextCurrent()    true while this thread has a GL context current
#pragma once

namespace platform {

bool LoadGLEntryPoints();
bool GLContextCurrent();

}  // namespace platform
