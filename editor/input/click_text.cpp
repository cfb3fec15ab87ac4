// Text object commands. A text object ("Font", kind 11) names, for each of
// the 96 characters (codes 32..127), a polygon object drawn as it and one
// for its bold form; its own two vertices and one face only mark it.
//
//   attach / detach   array    value                 selection at the character
//   1103 Add Visible  model    first visible polygon 1   (nothing without one)
//   1113 Add Visible  bold     first visible polygon 1
//   1104 Remove       model    -1                    0
//   1114 Remove       bold     -1                    0
// The character is the font grid's current one (its nPos); one outside
// 0..95 changes nothing. Add Visible looks for the object first, which
// clears the text object's own selection whatever it then finds.
#include "editor/input/click_text.h"

#include <array>
#include <memory>

#include "core/core3d.h"
#include "framework/control_ids.h"
#include "model/store.h"

namespace cmds {

namespace {

using Glyphs = std::array<int32_t, TFontDefine::kGlyphs>;

TFontDefine* CurrentFont(T3dCore& core) {
  TModel* m = CurrentOfKind(core, ModelType::Text);
  return m ? m->FontDefs.get() : nullptr;
}

// The font grid's current character, -1 when it names none.
int CurrentCharacter(T3dCore& core) {
  const TMControl* grid = core.Control(core.FindControl(core.CurrentPage, ID_LIST_FONT_FONT));
  if (!grid || grid->nPos < 0 || grid->nPos >= TFontDefine::kGlyphs) return -1;
  return grid->nPos;
}

void Attach(T3dCore& core, Glyphs TFontDefine::*form) {
  TFontDefine* font = CurrentFont(core);
  if (!font) return;
  const int object = core.GetFirstVisibleModel();
  if (object < 0) return;
  const int c = CurrentCharacter(core);
  if (c < 0) return;
  (font->*form)[size_t(c)] = object;
  font->selection[size_t(c)] = 1;
}

void Detach(T3dCore& core, Glyphs TFontDefine::*form) {
  TFontDefine* font = CurrentFont(core);
  const int c = CurrentCharacter(core);
  if (!font || c < 0) return;
  (font->*form)[size_t(c)] = -1;
  font->selection[size_t(c)] = 0;
}

}  // namespace

void FontNew(T3dCore& core, const Click&) {
  TModel& font = NewMarkerObject(core, "Font", ModelType::Text);
  font.FontDefs = std::make_shared<TFontDefine>();
  font.FontDefs->Init();
  core.ShowFontGrid = 1;
}

void FontDuplicate(T3dCore& core, const Click&) { core.ObjectFontDuplicate(core.CurrentModel); }

void GlyphAddVisible(T3dCore& core, const Click&) { Attach(core, &TFontDefine::model); }

void GlyphRemove(T3dCore& core, const Click&) { Detach(core, &TFontDefine::model); }

void BoldGlyphAddVisible(T3dCore& core, const Click&) { Attach(core, &TFontDefine::boldModel); }

void BoldGlyphRemove(T3dCore& core, const Click&) { Detach(core, &TFontDefine::boldModel); }

}  // namespace cmds
