// The editor's start-up and shutdown around the event loop.
//
//   EditorUnitsStartup()     process-wide set-up of the units, once, before the application object
//   EditorStartup(app, step) settings, titles, window (then the line "Video driver: <name>"), grid,
//                            browser, pointers, controls, editor state, shader names; 0 when ready,
//                            -1 when no window could be opened. step (may be empty) is called after
//                            each stage with its name, for the start-up benchmark's timings
//   EditorWindowShown()      true when the window can be seen; else one line "Error: the video
//                            driver <name> shows no window (the display could not be reached)"
//                            and false: the program stops rather than run invisibly
//   EditorShutdown(app)      write the settings, end the framework and shut the current audio
//                            driver down (none in this program), with the progress lines
#pragma once

#include <functional>

class T3dEditor;

using StartupStep = std::function<void(const char* name)>;

void EditorUnitsStartup();
int EditorStartup(T3dEditor& app, const StartupStep& step = {});
bool EditorWindowShown();
int EditorShutdown(T3dEditor& app);
