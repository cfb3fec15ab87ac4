#include "model/store_marks.h"

#include <algorithm>
#include <utility>

#include "model/store.h"

namespace {

// One counter for every kind of mark: a mark is always above every earlier one.
uint64_t g_lastMark = 0;
uint64_t g_storeMark = 0;
uint64_t g_selectionMark = 0;
std::vector<uint64_t> g_objectMarks;

// The object marks in order, the oldest dropped in halves past twice the
// length kept; marks up to g_journalFloor are no longer all there.
constexpr size_t kJournalKept = 65536;
std::vector<std::pair<uint64_t, int32_t>> g_journal;
uint64_t g_journalFloor = 0;

void Journal(uint64_t mark, int64_t i) {
  // The builder marks a new object five times in a row (its record, its
  // vertex and face ranges): one entry, moved up to the newest mark, names
  // it just as well. An import of 36k voxels made 183k entries and overran
  // the journal, which then no longer reached back to the import's start.
  if (!g_journal.empty() && g_journal.back().second == int32_t(i)) {
    g_journal.back().first = mark;
    return;
  }
  if (g_journal.size() >= 2 * kJournalKept) {
    g_journalFloor = g_journal[kJournalKept - 1].first;
    g_journal.erase(g_journal.begin(), g_journal.begin() + kJournalKept);
  }
  // Its most at once, so it never grows by copies; pages untouched cost nothing.
  if (g_journal.capacity() == 0) g_journal.reserve(2 * kJournalKept);
  g_journal.push_back({mark, int32_t(i)});
}

}  // namespace

void MarkStoreChanged() { g_storeMark = ++g_lastMark; }

void MarkObjectChanged(int64_t i) {
  if (!Models.InRange(i)) {
    MarkStoreChanged();
    return;
  }
  // As long as Models at once: an import sizes Models for all it builds.
  if (size_t(i) >= g_objectMarks.size()) g_objectMarks.resize(size_t(Models.Length()), 0);
  g_objectMarks[size_t(i)] = ++g_lastMark;
  Journal(g_lastMark, i);
}

uint64_t ObjectChangeMark(int64_t i) {
  const uint64_t own = i >= 0 && size_t(i) < g_objectMarks.size() ? g_objectMarks[size_t(i)] : 0;
  return std::max(own, g_storeMark);
}

void MarkSelectionChanged() { g_selectionMark = ++g_lastMark; }

uint64_t SelectionChangeMark() { return g_selectionMark; }

uint64_t MarkCount() { return g_lastMark; }

bool ObjectsMarkedSince(uint64_t n, std::vector<int32_t>& out) {
  out.clear();
  if (n < g_storeMark || n < g_journalFloor) return false;
  auto it = std::upper_bound(g_journal.begin(), g_journal.end(), std::pair<uint64_t, int32_t>{n, INT32_MAX});
  for (; it != g_journal.end(); ++it) out.push_back(it->second);
  return true;
}
