/*
 * Turns picture files into RGBA pixmaps, picking the decoder by the leading bytes, not the file
 * name. PrefetchPixmaps puts an empty entry per path into a shared map and starts a thread that
 * fills them. LoadPixmap takes an entry out, waiting while it is empty, and decodes on the calling
 * thread when there is none.
 */
#include "platform/image_decode.h"

#include "platform/filesys.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

DecodedPixmap DecodeImage(std::span<const uint8_t> bytes) {
  if (bytes.size() >= 8 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G') {
    return DecodePNG(bytes);
  }
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return DecodeJPEG(bytes);
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return DecodeBMP(bytes);
  DecodedPixmap r;
  r.error = "unknown picture format";
  return r;
}

namespace {

DecodedPixmap DecodeFile(const std::string& path);

// Pictures decoded ahead, each taken once by the LoadPixmap that wants it.
struct Prefetched {
  std::mutex lock;
  std::condition_variable done;
  std::map<std::string, std::optional<DecodedPixmap>> pictures;  // empty: not decoded yet
  std::vector<std::jthread> workers;  // joined at exit, before the map goes

  ~Prefetched() { workers.clear(); }
};

Prefetched& Ahead() {
  static Prefetched p;
  return p;
}

}  // namespace

void PrefetchPixmaps(std::vector<std::string> paths) {
  Prefetched& p = Ahead();
  {
    std::lock_guard<std::mutex> hold(p.lock);
    // Entries go in before the thread starts, so a LoadPixmap called right afterwards finds one
    // and waits instead of decoding the file again.
    for (const std::string& path : paths) p.pictures.try_emplace(path);
  }
  p.workers.emplace_back([&p, paths = std::move(paths)] {
    for (const std::string& path : paths) {
      // Decoded without holding the lock, so loads of other pictures are not held up meanwhile.
      DecodedPixmap picture = DecodeFile(path);
      std::lock_guard<std::mutex> hold(p.lock);
      auto it = p.pictures.find(path);
      // For a path listed twice, the second result is dropped if the entry is already filled or
      // taken.
      if (it != p.pictures.end() && !it->second) it->second = std::move(picture);
      // Waiters for different paths share this condition variable, so all are woken and each
      // checks its own entry.
      p.done.notify_all();
    }
  });
}

DecodedPixmap LoadPixmap(const std::string& path) {
  Prefetched& p = Ahead();
  std::unique_lock<std::mutex> hold(p.lock);
  auto it = p.pictures.find(path);
  if (it == p.pictures.end()) {
    hold.unlock();
    return DecodeFile(path);
  }
  // A failed decode fills the entry too, so the wait ends and the caller gets the error text.
  p.done.wait(hold, [&] { return it->second.has_value(); });
  DecodedPixmap picture = std::move(*it->second);
  p.pictures.erase(it);
  return picture;
}

namespace {

DecodedPixmap DecodeFile(const std::string& path) {
  // Files larger than this are not pictures we would ever draw.
  constexpr int64_t kMaxFileSize = int64_t(1) << 30;
  DecodedPixmap r;
  if (FileSize(path) > kMaxFileSize) {
    r.error = "cannot read " + path;
    return r;
  }
  const std::optional<std::vector<uint8_t>> bytes = LoadBytes(path);
  if (!bytes) {
    r.error = "cannot open " + path;
    return r;
  }
  r = DecodeImage(*bytes);
  if (!r.ok) r.error = path + ": " + r.error;
  return r;
}

}  // namespace

}  // namespace platform
