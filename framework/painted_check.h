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
//                what it left (the application object's bytes, the
//                drawing's own bookkeeping left out: TVUIDraw2::UnpaintedState;
//                every control's fields)
//   Begin()      as the held picture's redraw starts: the same, as it finds them
//   Drawn(c)     after control c was pre-drawn and painted: notes the bytes
//                its step changed, to name it
//   End(step)    after the page's controls (and after its 3D frame): every
//                byte and field the redraw changed holds what the pass left
// A difference prints the control, the value and both readings on stderr,
// then aborts, as the kept selection box's check does.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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
  };
  State Now() const;
  std::vector<unsigned char> Bytes() const;
  [[noreturn]] void Fail(const std::string& what, const std::string& passed, const std::string& drawn) const;

  TVUIDraw2& ui_;
  State passed_, begun_;
  std::vector<unsigned char> last_;  // the bytes after the last step drawn
  std::vector<int> stepOf_;          // per byte: the control whose step last changed it, -1 none
  std::vector<unsigned char> painted_;  // per byte: 1 where a painter's change counts
};
