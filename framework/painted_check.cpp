/*
 * Compares three snapshots of the application object's bytes, its controls' fields and some named
 * readings: what the pass left, what the redraw found and what it ended with. Passed and Begin
 * store the first two, Drawn then records which control touched which byte, and End takes the
 * third, so they must run in that order. A value counts as a difference only when it departs from
 * both stored snapshots. The first one found goes to Report, which hands it to a taker or ends the
 * program. The TVUIDraw2 methods at the end supply the bytes, exclusions, names and readings.
 */
#include "framework/painted_check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "framework/vuidraw2.h"

namespace {

// The order must match the numbers and then the texts in FieldsOf, because FieldName looks names
// up by position alone. A field added there needs its name at the same place here and a higher
// count in Fields.
constexpr const char* kFieldNames[PaintedCheck::Fields::kNumbers + PaintedCheck::Fields::kTexts] = {
    "bPage",    "nID",     "nDrawType", "nType",   "bStyle",  "bTextStyle", "bAlign",    "bXPos",  "bXCount",
    "bYPos",    "bYCount", "nX",        "nY",      "nWidth",  "nHeight",    "bIndent",   "nThumbX", "nThumbY",
    "nImage",   "nImage2", "Col",       "bCheck",  "nUser1",  "bSelected",  "bOver",     "bEnabled", "bShown",
    "bLive",    "nMin",    "nMax",      "nPos",    "nRange",  "Midi",       "strText",   "strText2", "strTipText"};

// Two digits a byte from `from` up to but not including `to`, cut at the end of b: the bytes 10
// and 255 give "0aff".
std::string Hex(const std::vector<unsigned char>& b, size_t from, size_t to) {
  std::string s;
  char cell[4];
  for (size_t i = from; i < to && i < b.size(); ++i) {
    std::snprintf(cell, sizeof cell, "%02x", b[i]);
    s += cell;
  }
  return s;
}

// One taker for the whole program, built on first use; while it is empty, Report stops the
// program.
std::function<void(const std::string&)>& FailureTaker() {
  static std::function<void(const std::string&)> take;
  return take;
}

// Exactly equal, bit for bit (a NaN equals itself, 0 and -0 differ).
bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Null stands for a byte that no Drawn call put down to a control, so the change is laid to the
// redraw as a whole.
std::string ControlName(const TMControl* c) {
  if (!c) return "the page's redraw";
  return "control " + std::to_string(c->nArrayPos) + " (number " + std::to_string(c->nID) + ", draw kind " +
         std::to_string(c->nDrawType) + ", \"" + c->strText + "\")";
}

}  // namespace

// Numbers go in as doubles so one loop can compare them all. Col enters only as set or not set, 1
// or 0.
PaintedCheck::Fields PaintedCheck::FieldsOf(const TMControl& c) {
  Fields f;
  f.numbers = {double(c.bPage),     double(c.nID),      double(c.nDrawType), double(c.nType),     double(c.bStyle),
               double(c.bTextStyle), double(c.bAlign),  double(c.bXPos),     double(c.bXCount),   double(c.bYPos),
               double(c.bYCount),   double(c.nX),       double(c.nY),        double(c.nWidth),    double(c.nHeight),
               double(c.bIndent),   double(c.nThumbX),  double(c.nThumbY),   double(c.nImage),    double(c.nImage2),
               c.Col ? 1.0 : 0.0,   double(c.bCheck),   double(c.nUser1),    double(c.bSelected), double(c.bOver),
               double(c.bEnabled),  double(c.bShown),   double(c.bLive),     double(c.nMin),      double(c.nMax),
               double(c.nPos),      double(c.nRange),   double(c.Midi)};
  f.texts = {c.strText, c.strText2, c.strTipText};
  return f;
}

const char* PaintedCheck::FieldName(size_t k) { return kFieldNames[k]; }

std::string PaintedCheck::FieldText(const Fields& f, size_t k) {
  if (k < Fields::kNumbers) {
    char text[40];
    // Seventeen significant digits tell any two different finite doubles apart, so a reported pair
    // never looks equal.
    std::snprintf(text, sizeof text, "%.17g", f.numbers[k]);
    return text;
  }
  return "\"" + f.texts[k - Fields::kNumbers] + "\"";
}

// Excluded ranges are zeroed in the copy, so they match in every snapshot and End needs no mask of
// its own.
std::vector<unsigned char> PaintedCheck::Bytes() const {
  const std::span<const unsigned char> object = ui_.ObjectBytes();
  std::vector<unsigned char> b(object.begin(), object.end());
  for (const TVUIDraw2::ByteRange& r : ui_.UnpaintedState()) {
    for (size_t i = r.from; i < r.to && i < b.size(); ++i) b[i] = 0;
  }
  return b;
}

PaintedCheck::State PaintedCheck::Now() const {
  State s{Bytes(), {}, {}};
  // ControlCount is the last index, not a count: 4 means five controls, 0 to 4. The max keeps a
  // value below -1 from becoming a huge unsigned size.
  s.controls.reserve(size_t(std::max(ui_.ControlCount + 1, 0)));
  for (int i = 0; i <= ui_.ControlCount; ++i) {
    const TMControl* c = ui_.Control(i);
    // A missing control still takes a place with default fields, so entry k stays control k when
    // End compares by index.
    s.controls.push_back(c ? FieldsOf(*c) : Fields{});
  }
  ui_.PaintedOuterState(s.outer);
  return s;
}

// Since the text keeps full precision, comparing readings as strings is as good as comparing their
// numbers.
PaintedCheck::Reading PaintedCheck::Number(std::string name, double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return {std::move(name), text};
}

void PaintedCheck::Passed() { passed_ = Now(); }

void PaintedCheck::Begin() {
  begun_ = Now();
  last_ = begun_.bytes;
  // -1 everywhere forgets the controls noted in an earlier redraw.
  stepOf_.assign(last_.size(), -1);
  // The bytes whose changes count, worked out once: Drawn runs after every
  // control, and a copy of the whole object each time cost a test build
  // more than the drawing it checks.
  painted_.assign(last_.size(), 1);
  for (const TVUIDraw2::ByteRange& r : ui_.UnpaintedState()) {
    for (size_t i = r.from; i < r.to && i < painted_.size(); ++i) painted_[i] = 0;
  }
}

void PaintedCheck::Drawn(const TMControl& c) {
  const std::span<const unsigned char> now = ui_.ObjectBytes();
  // The smallest of the three sizes bounds every index used below.
  const size_t n = std::min({now.size(), last_.size(), painted_.size()});
  const unsigned char* live = now.data();
  unsigned char* last = last_.data();
  // Most controls change nothing: one comparison of the whole, the bytes
  // walked only when it differs.
  if (std::memcmp(live, last, n) == 0) return;
  const unsigned char* painted = painted_.data();
  for (size_t i = 0; i < n; ++i) {
    // The mask is needed because last_ holds zeros in the excluded ranges while the live object
    // holds real values there; without it those bytes would be put down to a control.
    if (live[i] != last[i] && painted[i] != 0) {
      // The latest writer wins: if controls 3 and 5 both change a byte, 5 is named. Updating last_
      // as well keeps the next control from being blamed for this change.
      stepOf_[i] = c.nArrayPos;
      last[i] = live[i];
    }
  }
}

void PaintedCheck::End(const char* step) {
  const State now = Now();
  const State& was = begun_;
  // All three sizes bound the loop, so a snapshot not yet taken, being empty, leaves nothing to
  // compare.
  for (size_t i = 0; i < now.bytes.size() && i < was.bytes.size() && i < passed_.bytes.size(); ++i) {
    // Say the redraw found 5 and the pass left 7: ending at 7 agrees with the pass, ending at 5
    // means the redraw did not touch it, and only something else, such as 9, is reported.
    if (now.bytes[i] == was.bytes[i] || now.bytes[i] == passed_.bytes[i]) continue;
    const int by = i < stepOf_.size() ? stepOf_[i] : -1;
    // Up to eight bytes from the first difference are shown, enough for a whole pointer or double
    // that starts there.
    const size_t to = std::min(now.bytes.size(), i + 8);
    Report(ControlName(by >= 0 ? ui_.Control(by) : nullptr) + " (" + step + ") changed " + ui_.NameOfStateByte(i),
           Hex(passed_.bytes, i, to), Hex(now.bytes, i, to));
    // Report comes back when a taker is set, so this return keeps it to one message for each End.
    return;
  }
  // Fields come after the bytes because controls are reached through Control(i), and their
  // contents need not lie within the object's own bytes. Only indexes present in all three
  // snapshots are compared.
  for (size_t k = 0; k < now.controls.size() && k < was.controls.size() && k < passed_.controls.size(); ++k) {
    const Fields &a = was.controls[k], &b = now.controls[k], &p = passed_.controls[k];
    for (size_t f = 0; f < Fields::kNumbers; ++f) {
      // The bitwise test keeps an unchanged NaN from being reported, which == would do.
      if (Same(b.numbers[f], a.numbers[f]) || Same(b.numbers[f], p.numbers[f])) continue;
      Report(std::string(step) + " changed " + ControlName(ui_.Control(int(k))) + "'s " + FieldName(f), FieldText(p, f),
             FieldText(b, f));
      return;
    }
    for (size_t t = 0; t < Fields::kTexts; ++t) {
      if (b.texts[t] == a.texts[t] || b.texts[t] == p.texts[t]) continue;
      // Text names follow the numbers in the name table, so text 1 is field 34.
      const size_t f = Fields::kNumbers + t;
      Report(std::string(step) + " changed " + ControlName(ui_.Control(int(k))) + "'s " + FieldName(f), FieldText(p, f),
             FieldText(b, f));
      return;
    }
  }
  // Readings are matched by name: a slot made or dropped by the redraw is
  // a change as well.
  auto find = [](const std::vector<Reading>& in, const std::string& name) -> const Reading* {
    // The first match is taken, so each reading needs a name of its own within a snapshot.
    for (const Reading& r : in) {
      if (r.name == name) return &r;
    }
    return nullptr;
  };
  for (const Reading& r : now.outer) {
    const Reading* a = find(was.outer, r.name);
    const Reading* p = find(passed_.outer, r.name);
    // A reading absent from both stored snapshots passes neither test and is reported against
    // "nothing", which is how a browser slot made by the redraw shows up.
    if ((a && a->value == r.value) || (p && p->value == r.value)) continue;
    Report(std::string(step) + " changed " + r.name, p ? "\"" + p->value + "\"" : "nothing",
           "\"" + r.value + "\"");
    return;
  }
}

void PaintedCheck::Report(const std::string& what, const std::string& passed, const std::string& drawn) {
  const std::string message = "a held picture's redraw worked out what the pass that stood in for it did not: " +
                              what + " (the pass left " + passed + ", the redraw " + drawn +
                              "); the painter must work it out in a step PaintedState runs too "
                              "(framework/control_draw.cpp, the application's MPaintedState)";
  // The taker returns to the caller, so code after a Report call must be ready to go on.
  if (FailureTaker()) {
    FailureTaker()(message);
    return;
  }
  std::fprintf(stderr, "%s\n", message.c_str());
  std::abort();
}

void PaintedCheck::OnFailure(std::function<void(const std::string&)> take) { FailureTaker() = std::move(take); }

// [SECTION] What the check reads of the application object

std::span<const unsigned char> TVUIDraw2::ObjectBytes() const {
  // Reading through unsigned char is allowed for any object. The size is that of TVUIDraw2 itself,
  // so members a derived class adds lie past the end of this span.
  return {reinterpret_cast<const unsigned char*>(this), sizeof(TVUIDraw2)};
}

namespace {

// The member must lie inside ui itself, not behind one of its pointers, or the offset means
// nothing. A string or smart pointer is covered only as a handle, not for what it owns on the
// heap. The range is half open: a 4-byte member at offset 16 gives 16 to 20.
template <typename T>
TVUIDraw2::ByteRange RangeOf(const TVUIDraw2& ui, const T& member) {
  const auto* start = ui.ObjectBytes().data();
  const size_t from = size_t(reinterpret_cast<const unsigned char*>(&member) - start);
  return {from, from + sizeof(T)};
}

}  // namespace

// Both Bytes and Begin use this list, so a member added here leaves the snapshots and the naming
// of controls together. Leave out only what no event or picture depends on, since changes to it go
// unnoticed.
std::vector<TVUIDraw2::ByteRange> TVUIDraw2::UnpaintedState() const {
  return {RangeOf(*this, RedrawUIRequests), RangeOf(*this, RedrawGLRequests), RangeOf(*this, RedrawUIDrawn),
          RangeOf(*this, RedrawGLDrawn),    RangeOf(*this, AppRedrawingUI),   RangeOf(*this, AppGLDraw),
          RangeOf(*this, UIUpdate),         RangeOf(*this, pageMs_),          RangeOf(*this, glMs_),
          RangeOf(*this, heldSince_),       RangeOf(*this, glPresented_),     RangeOf(*this, standInDrawn_),
          RangeOf(*this, checkPainted_),    RangeOf(*this, paintedCheck_),    RangeOf(*this, IconImage),
          RangeOf(*this, asksSincePreDraw_), RangeOf(*this, enabledFoundStale_),
          RangeOf(*this, IconImageFile)};
}

std::string TVUIDraw2::NameOfStateByte(size_t i) const {
  struct Named {
    const char* name;
    ByteRange at;
  };
  const Named named[] = {{"AppGlCanvas (the 3D view's canvas)", RangeOf(*this, AppGlCanvas)},
                         {"GLGfxHandle (the 3D view canvas's trackpad bridge)", RangeOf(*this, GLGfxHandle)},
                         {"CurrentFolder", RangeOf(*this, CurrentFolder)},
                         {"Folder (the browser's slots)", RangeOf(*this, Folder)},
                         {"Favorite (the places)", RangeOf(*this, Favorite)},
                         {"AppTipTxt", RangeOf(*this, AppTipTxt)},
                         {"AppStatusTxt", RangeOf(*this, AppStatusTxt)}};
  // Anything not listed falls through to a plain offset, given with the object's size so that it
  // can be looked up in the class layout.
  for (const Named& n : named) {
    if (i >= n.at.from && i < n.at.to) return n.name;
  }
  return "byte " + std::to_string(i) + " of the application object (of " + std::to_string(ObjectBytes().size()) +
         "; the drawing layer's own members end at " + std::to_string(sizeof(TVUIDraw2)) + ")";
}

// The byte comparison cannot follow a string or pointer to its heap data, so those contents are
// read out here by name. Readings are appended to out, never cleared from it.
void TVUIDraw2::PaintedOuterState(std::vector<PaintedCheck::Reading>& out) const {
  // The first pair spells out its type because the bare braces after it take theirs from it;
  // pointers save copying the texts.
  for (const auto& [name, text] : {std::pair<const char*, const std::string*>{"AppStatusTxt", &AppStatusTxt},
                                   {"AppTipTxt", &AppTipTxt},
                                   {"strCursorText", &strCursorText},
                                   {"strCursorPreText", &strCursorPreText},
                                   {"strMainSubTitle", &strMainSubTitle},
                                   {"App_Version", &App_Version},
                                   {"App_Document", &App_Document},
                                   {"the status alert", &alert_}}) {
    out.push_back({name, *text});
  }
  for (size_t k = 0; k < Folder.size(); ++k) {
    const TMFolder* f = Folder[k].get();
    // An empty slot gives no readings, so the mere presence of its names tells that the slot
    // exists.
    if (!f) continue;
    const std::string slot = "Folder[" + std::to_string(k) + "].";
    for (const auto& [name, text] : {std::pair<const char*, const std::string*>{"CurrentDirectory", &f->CurrentDirectory},
                                     {"CurrDir", &f->CurrDir},
                                     {"CurrFile", &f->CurrFile},
                                     {"CurrAlias", &f->CurrAlias},
                                     {"CurrExtension", &f->CurrExtension},
                                     {"PrevDir", &f->PrevDir}}) {
      out.push_back({slot + name, *text});
    }
    for (const auto& [name, number] : {std::pair<const char*, int>{"DirChange", f->DirChange},
                                       {"CurrType", f->CurrType},
                                       {"Selected", f->Selected},
                                       {"FCount", f->FCount},
                                       {"entries", int(f->FName.size())}}) {
      // The FName list enters by its length alone, as "entries".
      out.push_back(PaintedCheck::Number(slot + name, number));
    }
  }
  if (const TMFavorite* f = Favorite.get()) {
    for (const auto& [name, number] : {std::pair<const char*, int>{"Favorite.Selected", f->Selected},
                                       {"Favorite.FavSelected", f->FavSelected},
                                       {"Favorite.Locale", f->Locale},
                                       {"Favorite.StartUser", f->StartUser},
                                       {"Favorite.MaxUser", f->MaxUser},
                                       {"Favorite.HidePlaces", f->HidePlaces},
                                       {"Favorite.HideFavorites", f->HideFavorites}}) {
      out.push_back(PaintedCheck::Number(name, number));
    }
  }
}
