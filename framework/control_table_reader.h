// T3dData: builds the control list from the control table (control_table.h).
//
// Every control record becomes one control on page 0, in table order, through
// AddControl; then the record's code fixes up the behaviour kind, the draw
// kind and a few fields, reading the code's extras from the table.
//
//   ReadControls()            build all controls from the built-in table
//   ReadControl(code)         read the rest of one control record and append it
//   ReadControlTable(values)  the same walk over any table of this layout
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "framework/control_table.h"
#include "framework/ostrel2.h"

class T3dData : public TOstrel2 {
 public:
  int Layer = 1;          // layer mask given to the controls being read
  int IsDataVisible = 1;  // 0: controls read now start 500 columns to the left
  int showControls = 1;

  virtual int ReadControl(int code);
  virtual int ReadControls();

  int ReadControlTable(std::span<const TControlValue> values);

  // Index of the next value the reader would take.
  std::size_t TableCursor() const { return cursor_; }

 private:
  int ReadInt();
  float ReadNumber();
  std::string ReadText();
  void FixUp(int code, TMControl& c);

  std::span<const TControlValue> table_;
  std::size_t cursor_ = 0;
};
