// StoreArray<T>: the growable, index-addressed array every scene table uses.
//
//   StoreArray(n)      n default entries
//   operator[](i)      entry i; an index outside 0..Length()-1 stops the program
//   Length()           current number of entries
//   GrowTo(n)          lengthens to n entries (never shortens), old entries kept
//   Reset(n)           drops every entry and makes n fresh ones (test reset only)
//   ForEach(f, n)      f(i, entry) for the first n entries (all by default), in
//                      order; a walk without the index arithmetic of operator[]
//   Walk(first, last)  an iterator at entry first, the range first..last checked
//                      once: steps through parallel arrays in order (a draw of
//                      100k faces) without operator[]'s arithmetic per entry
//   CopyInside(first, last, out)  the entries of first..last that lie inside the
//                      array, in order, into out (cleared, capacity kept); answers
//                      the index out[0] stands for
//
// Entries live in a deque, so a reference to an entry stays valid when the
// array grows: code may hold `TVertexSel& v = Vertexes[i]` across AddVertex.
// An index outside the array is always a programming error in the caller;
// stopping with a message beats silently writing into someone else's memory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>

[[noreturn]] inline void StoreIndexFault(const char* what, int64_t i, int64_t len) {
  std::fprintf(stderr, "store index fault: %s[%lld] outside 0..%lld\n", what,
               static_cast<long long>(i), static_cast<long long>(len) - 1);
  std::abort();
}

template <class T>
class StoreArray {
 public:
  explicit StoreArray(const char* name, int32_t n = 0) : name_(name), items_(n) {}

  T& operator[](int64_t i) {
    if (i < 0 || i >= static_cast<int64_t>(items_.size())) StoreIndexFault(name_, i, items_.size());
    return items_[static_cast<size_t>(i)];
  }
  const T& operator[](int64_t i) const {
    if (i < 0 || i >= static_cast<int64_t>(items_.size())) StoreIndexFault(name_, i, items_.size());
    return items_[static_cast<size_t>(i)];
  }

  int32_t Length() const { return static_cast<int32_t>(items_.size()); }
  bool InRange(int64_t i) const { return i >= 0 && i < static_cast<int64_t>(items_.size()); }

  template <class F>
  void ForEach(F&& f, int64_t n = INT64_MAX) const {
    int64_t i = 0;
    for (auto it = items_.begin(); it != items_.end() && i < n; ++it, ++i) f(i, *it);
  }

  typename std::deque<T>::const_iterator Walk(int64_t first, int64_t last) const {
    if (last < first) return items_.begin();  // nothing to walk
    if (first < 0) StoreIndexFault(name_, first, items_.size());
    if (last >= static_cast<int64_t>(items_.size())) StoreIndexFault(name_, last, items_.size());
    return items_.begin() + first;
  }

  template <class Vector>
  int64_t CopyInside(int64_t first, int64_t last, Vector& out) const {
    out.clear();
    first = first < 0 ? 0 : first;
    last = last < Length() ? last : Length() - 1;
    if (first > last) return first;
    out.reserve(static_cast<size_t>(last - first + 1));
    auto it = items_.begin() + first;
    for (int64_t i = first; i <= last; ++i, ++it) out.push_back(*it);
    return first;
  }

  void GrowTo(int32_t n) {
    if (n > Length()) items_.resize(static_cast<size_t>(n));
  }
  void Reset(int32_t n) {
    items_.clear();
    items_.resize(static_cast<size_t>(n));
  }

 private:
  const char* name_;
  std::deque<T> items_;
};
