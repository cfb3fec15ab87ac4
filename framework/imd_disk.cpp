#include "framework/imd_disk.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/filesys.h"

std::array<TCMISample, kCMIMaxFiles> CMIFileStructure;
int CMIFileCount = 0;
std::vector<uint8_t> CMIRamDisk(kCMIDiskSize, 0);
std::string CMIDisk;
int CMIDiskSize = 0;
int CMIDataStart = 0;
int CMIDataEnd = 0;

namespace {

// No floppy image comes near this; anything larger is not one.
constexpr int64_t kMaxImageFile = 16 * 1024 * 1024;
// The most sectors one track may hold.
constexpr int kMaxTrackSectors = 100;

// Reads a byte buffer front to back; a read past the end gives -1 and marks
// the cursor as overrun, so callers can check once after a run of reads.
class ByteCursor {
 public:
  explicit ByteCursor(const std::vector<uint8_t>& data) : data_(data) {}

  bool AtEnd() const { return pos_ >= data_.size(); }
  bool Overrun() const { return overrun_; }
  int Next() {
    if (pos_ >= data_.size()) {
      overrun_ = true;
      return -1;
    }
    return data_[pos_++];
  }
  void Skip(size_t n) {
    if (data_.size() - pos_ < n) {
      pos_ = data_.size();
      overrun_ = true;
    } else {
      pos_ += n;
    }
  }
  // Reads up to and including the next byte of that value; false at the end.
  bool SkipPast(int value) {
    while (!AtEnd()) {
      if (data_[pos_++] == value) return true;
    }
    return false;
  }

 private:
  const std::vector<uint8_t>& data_;
  size_t pos_ = 0;
  bool overrun_ = false;
};

std::optional<std::vector<uint8_t>> LoadImageFile(const std::string& path) {
  if (platform::FileType(path) != platform::FILETYPE_FILE) return std::nullopt;
  const int64_t size = platform::FileSize(path);
  if (size < 0 || size > kMaxImageFile) return std::nullopt;
  return platform::LoadBytes(path);
}

// Appends the directory bytes that are visible characters. 127 counts as
// one: the disk's own directory keeps it in names and extensions.
void AppendNameByte(std::string& text, int byte) {
  if (byte >= 33 && byte <= 127) text += static_cast<char>(byte);
}

// Moves the cursor to the first byte of the voice directory; false when the
// file ends first.
bool FindDirectory(ByteCursor& in) {
  for (;;) {
    if (!in.SkipPast(127)) return false;
    const int a = in.Next();
    const int b = in.Next();
    if (in.Overrun()) return false;
    if (a != 255 || b != 255) return true;
    const int c = in.Next();
    if (c < 0) return false;
    if (c == 1) return true;
    if (c == 252) {
      int z = 0;
      do {
        z = in.Next();
      } while (z == 0);
      return z > 0;
    }
  }
}

bool IsSkipLead(int c) { return (c >= 8 && c <= 15) || (c >= 129 && c <= 254); }

// Reads the directory entries into CMIFileStructure; the number of voices,
// or -1 when the file ends inside the directory.
int ReadDirectory(ByteCursor& in) {
  int voices = 0;
  for (int entry = 0; entry < kCMIMaxFiles; ++entry) {
    int c = in.Next();
    // Filler runs between entries: a count byte 1..7 skips that many bytes,
    // the other lead bytes skip a whole 16-byte slot.
    while (c >= 1 && (c <= 7 || IsSkipLead(c))) {
      if (c <= 7) {
        in.Skip(static_cast<size_t>(c - 1));
      } else {
        in.Skip(15);
      }
      c = in.Next();
    }
    std::string name;
    AppendNameByte(name, c);
    for (int i = 0; i < 7; ++i) AppendNameByte(name, in.Next());
    c = in.Next();
    if (in.Overrun()) return -1;
    if (name == "|") break;
    std::string ext;
    AppendNameByte(ext, c);
    AppendNameByte(ext, in.Next());
    c = in.Next();
    if (in.Overrun()) return -1;
    if (ext == "!" || (!name.empty() && ext.size() < 2)) break;
    const int hi = c;
    const int lo = in.Next();
    in.Skip(4);
    if (in.Overrun()) return -1;
    if (ext == "VC") {
      TCMISample& voice = CMIFileStructure[static_cast<size_t>(voices)];
      voice = TCMISample{};
      voice.Name = name + "." + ext;
      voice.Extension = ext;
      voice.StartSectorHi = hi;
      voice.StartSectorLo = lo;
      ++voices;
    }
  }
  return voices;
}

// Loop settings of each voice, read from its first sectors; false when a
// voice starts where its settings would lie outside the disk.
bool ReadVoiceSettings(int voices) {
  for (int i = 0; i < voices; ++i) {
    TCMISample& voice = CMIFileStructure[static_cast<size_t>(i)];
    const int sector = voice.StartSectorHi * 256 + voice.StartSectorLo;
    const int base = sector * kCMISectorSize;
    if (base + 5505 >= kCMIDiskSize) return false;
    voice.LoopStart = 128 * CMIRamDisk[static_cast<size_t>(base + 5042)];
    voice.LoopEnd = 128 * CMIRamDisk[static_cast<size_t>(base + 5043)];
    voice.LoopEnable = CMIRamDisk[static_cast<size_t>(base + 5050)] != 0 ? 1 : 0;
    voice.vcStart = base + 5505;
  }
  return true;
}

}  // namespace

int OpenIMD(const std::string& path) {
  CMIDisk.clear();
  CMIDiskSize = 0;
  CMIFileCount = 0;

  const std::optional<std::vector<uint8_t>> file = LoadImageFile(path);
  if (!file) return 0;
  ByteCursor in(*file);

  std::string magic;
  for (int i = 0; i < 4; ++i) magic += static_cast<char>(in.Next());
  if (in.Overrun() || magic != "IMD ") return 0;

  std::string version;
  for (int i = 0; i < 4; ++i) version += static_cast<char>(in.Next());
  bool accepted = false;
  if (!in.Overrun() && (version == "1.11" || version == "1.17")) {
    std::printf("imd ver %s\n", version.c_str());
    accepted = true;
  } else {
    std::printf("imd ver not supported\n");
  }
  if (!accepted) return 0;

  // The header and comment end with a 26; the directory search starts two
  // 26-terminated runs further on, past the first track data.
  for (int pass = 0; pass < 3; ++pass) in.SkipPast(26);
  in.Next();
  in.Skip(8 + 100);
  if (in.Overrun()) return 0;

  if (!FindDirectory(in)) return 0;
  const int voices = ReadDirectory(in);
  if (voices < 0) return 0;

  if (ConvertIMDToBinary(path) == 0) return 0;
  if (!ReadVoiceSettings(voices)) return 0;

  CMIFileCount = voices;
  CMIDiskSize = kCMIDiskSize;
  CMIDisk = path;
  return 1;
}

int ConvertIMDToBinary(const std::string& path) {
  const std::optional<std::vector<uint8_t>> file = LoadImageFile(path);
  if (!file) return 0;
  ByteCursor in(*file);
  if (!in.SkipPast(26)) return 0;

  std::array<int, kMaxTrackSectors> numbers{};
  int64_t base = 0;
  while (!in.AtEnd()) {
    in.Next();  // mode
    in.Next();  // cylinder
    const int head = in.Next();
    const int count = in.Next();
    const int sizeCode = in.Next();
    if (in.Overrun() || sizeCode != 0 || count > kMaxTrackSectors) return 0;
    for (int i = 0; i < count; ++i) numbers[static_cast<size_t>(i)] = in.Next();
    if (head & 64) in.Skip(static_cast<size_t>(count));
    if (head & 128) in.Skip(static_cast<size_t>(count));
    if (in.Overrun()) return 0;
    for (int i = 0; i < count; ++i) {
      const int number = numbers[static_cast<size_t>(i)];
      const int64_t place = base + static_cast<int64_t>(number - 1) * kCMISectorSize;
      if (number < 1 || place + kCMISectorSize > kCMIDiskSize) return 0;
      uint8_t* sector = CMIRamDisk.data() + place;
      const int type = in.Next();
      if (type == 1) {
        for (int b = 0; b < kCMISectorSize; ++b) sector[b] = static_cast<uint8_t>(in.Next());
      } else if (type == 2) {
        const int fill = in.Next();
        for (int b = 0; b < kCMISectorSize; ++b) sector[b] = static_cast<uint8_t>(fill);
      } else {
        return 0;
      }
      if (in.Overrun()) return 0;
    }
    base += static_cast<int64_t>(count) * kCMISectorSize;
  }
  return 1;
}

int ResetIMDDisk() {
  CMIFileCount = 0;
  CMIDisk.clear();
  CMIDiskSize = 0;
  return 0;
}

int GetFileChrCount(platform::Stream& stream, int low, int high) {
  int run = 0;
  do {
    run = 0;
    int byte = -1;
    // Skip bytes outside the range.
    while (!stream.Eof()) {
      byte = stream.ReadByte();
      if (byte >= low && byte <= high) break;
      byte = -1;
    }
    if (byte < 0) break;
    run = 1;
    while (!stream.Eof()) {
      byte = stream.ReadByte();
      if (byte < low || byte > high) break;
      ++run;
    }
  } while (run <= 2 && !stream.Eof());
  return run;
}

int OpenEMU1(const std::string& path) {
  CMIDisk.clear();
  CMIDiskSize = 0;
  std::printf("Open Em1=%s\n", path.c_str());
  platform::StreamPtr file = platform::ReadStream(path);
  if (!file) return 0;
  file->Seek(std::min<int64_t>(479, file->Size()));
  int64_t start = 0;
  int64_t last = 0;
  int64_t pos = 0;
  for (;;) {
    while (GetFileChrCount(*file, 0, 0) <= 47 && !file->Eof()) {
    }
    pos = file->Pos();
    int64_t gap = pos - last;
    if (pos < 500000 && gap > 100000) {
      gap = 90000;
      pos = last;
    }
    if (start == 0 && gap > 36000) start = last;
    if (gap > 100000 || file->Eof()) break;
    last = pos;
  }
  platform::CloseStream(file);
  CMIDataStart = static_cast<int>(start);
  CMIDataEnd = static_cast<int>(pos);
  return 1;
}

std::string SanitizeDisplayName(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    out += (c >= 32 && c <= 126) ? ch : ' ';
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}
