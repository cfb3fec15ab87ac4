// The check, in the builds with assertions on (NDEBUG unset), that a held
// picture drawn after a run is the redraw a pass stood in for: the pass
// (TVUIDraw2::PreDrawPage: each shown control's pre-draw and what its
// painter works out, PaintedState) has already worked out everything that
// redraw works out, so whatever drawing the picture changes it changes to
// what the pass left. A painter that works out something the pass does not
// (a value a later event or the picture reads) shows here the first time a
// test or the soak draws such a picture, not as a queued run that ends
// unlike one at a time.
//
//   Passed()     at the end of a pass that stands in for a held redraw:
//                what it left: the application object's bytes (the
//                drawing's own bookkeeping left out: TVUIDraw2::UnpaintedState),
//                every control's fields (numbers exactly, texts whole), and
//                the readings of what painters write outside those bytes
//                (TVUIDraw2::PaintedOuterState: texts, the browser's slots,
//                the application's globals such as the particles born)
//   Begin()      as the held picture's redraw starts: the same, as it finds them
//   Drawn(c)     after control c was pre-drawn and painted: when the object's
//                bytes changed since the last control, notes which, to name it
//   End(step)    after the page's controls (and after its 3D frame): every
//                byte, field and reading the redraw changed holds what the
//                pass left
//   Report(...)  a difference found elsewhere (the alpha a held picture is
//                painted with: app_redraw.cpp)
// What it does not see: data behind a pointer that no reading names, and
// state a painter writes and puts back within its own drawing.
// A difference prints the control, the value and both readings on stderr,
// then aborts, as the kept selection box's check does; a test may take the
// message instead (OnFailure).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class TMControl;
class TVUIDraw2;

class PaintedCheck {
 public:
  explicit PaintedCheck(TVUIDraw2& ui) : ui_(ui) {}
  void Passed();
  void Begin();
  void Drawn(const TMControl& c);
  void End(const char* step);
  // What a painter's value differs in: what the pass left against what the
  // redraw drew.
  static void Report(const std::string& what, const std::string& passed, const std::string& drawn);
  // Tests: each difference goes to `take` instead of stopping the program
  // (nullptr: back to stopping it).
  static void OnFailure(std::function<void(const std::string&)> take);

  // One reading of state outside the object's bytes: a name, and the value
  // as text (numbers in full) or bytes.
  struct Reading {
    std::string name;
    std::string value;
  };
  static Reading Number(std::string name, double value);

  // What a pre-draw or a painter may write of a control: its fields.
  struct Fields {
    static constexpr size_t kNumbers = 33, kTexts = 3;
    std::array<double, kNumbers> numbers{};
    std::array<std::string, kTexts> texts;
  };
  static Fields FieldsOf(const TMControl& c);
  // The name of field k: numbers first, then texts.
  static const char* FieldName(size_t k);
  static std::string FieldText(const Fields& f, size_t k);

 private:
  struct State {
    std::vector<unsigned char> bytes;
    std::vector<Fields> controls;
    std::vector<Reading> outer;
  };
  State Now() const;
  std::vector<unsigned char> Bytes() const;

  TVUIDraw2& ui_;
  State passed_, begun_;
  std::vector<unsigned char> last_;  // the bytes after the last step drawn
  std::vector<int> stepOf_;          // per byte: the control whose step last changed it, -1 none
  std::vector<unsigned char> painted_;  // per byte: 1 where a painter's change counts
};
