/*
 * Converts between entry numbers and a grid filled column by column, using integer division by
 * cell size and rows per column.
 */
#include "framework/file_list_geometry.h"

int FileListFirstEntry(int s, int kept, int columns, int rows, int count) {
  const int page = columns * rows;
  if (s < 0 || rows <= 0) return 0;
  if (kept >= 0 && kept < count && kept <= s && s < kept + page) return kept;
  if (s < page) return 0;
  // With 3 columns of 10 rows, s = 34 gives (4 / 10 + 1) * 10 = 10, showing entries 10 to 39.
  return ((s - page) / rows + 1) * rows;
}

int FileListEntryAt(const TMControl& list, int x, int y) {
  return list.nUser1 + (y - list.nY - 1) / kFileCellHeight +
         ((x - list.nX - 3) / kFileCellWidth) * (list.nHeight / kFileCellHeight);
}
