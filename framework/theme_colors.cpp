/*
 * Fills the shared theme colours during static initialisation, so static initialisers in other
 * source files cannot count on them being set.
 */
#include "framework/theme_colors.h"

namespace {

TMColor MakeColor(int r, int g, int b) {
  TMColor c;
  c.SetCol(r, g, b);
  return c;
}

}  // namespace

TMColor AppBGCol = MakeColor(70, 70, 70);
TMColor AppBGCol1 = MakeColor(67, 67, 67);
TMColor AppBGCol2 = MakeColor(61, 61, 61);
TMColor AppBGCol3 = MakeColor(51, 51, 51);
TMColor AppBGCol4 = MakeColor(41, 41, 41);
TMColor AppHL = MakeColor(13, 121, 111);
TMColor AppHL2 = MakeColor(53, 171, 161);
TMColor AppCol;
