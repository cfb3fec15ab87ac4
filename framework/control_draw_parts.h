// Inside the control painter: the painters of the framework's draw kinds.
// Each takes the application object, the control and its focus flag.
#pragma once

#include <string>

#include "framework/vuidraw2.h"

// [SECTION] Kinds of the control table (control_draw.cpp)
void DrawLabel(TMControl& c);
void DrawTextField(TVUIDraw2& ui, TMControl& c);
void DrawGLView(TVUIDraw2& ui, TMControl& c);

// [SECTION] Browser kinds (control_draw_browser.cpp)
void SelectFolderSlot(TVUIDraw2& ui, TMControl& c);
void DrawPathBar(TVUIDraw2& ui, TMControl& c);
void DrawFileNameLine(TVUIDraw2& ui, TMControl& c);
void DrawFileSizeLine(TVUIDraw2& ui, TMControl& c, bool exact);
void DrawFilePreview(TVUIDraw2& ui, TMControl& c, bool reflection);
void DrawRightAlignedPath(TVUIDraw2& ui, TMControl& c);
// "1.5 MB", and with exact "1.5 MB  ( 1572864 bytes )".
std::string FileSizeText(long long size, bool exact);
// The picture a preview shows for a file: itself, a model's thumbnail, or "".
std::string PreviewImageName(const std::string& dir, const std::string& file);
// Frame of the big type icon strip for an entry.
int BigIconFrame(int currType, const std::string& file);

// [SECTION] The framework's other kinds (control_draw_faders.cpp)
void DrawOtherKind(TVUIDraw2& ui, TMControl& c, int kind, int focused);

// The control's page's keyboard focus is this control: 1, else 0.
int FocusFlag(const TVUIDraw2& ui, const TMControl& c);
