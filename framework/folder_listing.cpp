/*
 * Builds and holds the entry list of one browser slot, either from a real folder or from the
 * voices of a disk image. SetDir, ForceReload and StepUp all end in GetDir, which reads the names,
 * sorts them and fills the parallel arrays; OpenDir chooses between SetDir and SetIMDDir by the
 * current entry's type. Each new listing raises DirChange, which lets SetFile clear the current
 * entry until DirChanged resets it. Folder texts must end in "/", since entry paths are made by
 * plain joining.
 */
#include "framework/folder_listing.h"

#include <algorithm>
#include <cstdio>

#include "framework/file_types.h"
#include "framework/imd_disk.h"
#include "platform/filesys.h"
#include "platform/paths.h"
#include "platform/stream.h"
#include "platform/text_convert.h"

int PrefLoadFileAlias = 1;

namespace {

constexpr int kVoiceSize = 16384;  // every voice of a disk image shows this size

// An empty text becomes "/", whereas FolderOf leaves an empty folder empty.
std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// The folder a path names: the part before its last "/", with "/" appended.
std::string FolderOf(const std::string& path) {
  std::string folder = platform::ExtractDir(path);
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

bool CanList(const std::string& folder) { return platform::ReadDir(folder) != nullptr; }

void ReportNotFound(const std::string& folder) {
  std::printf("path %s Not found.\n", folder.c_str());
}

// The names of a folder, hidden ones left out, in a stable order that does
// not depend on the file system: by name, any case, then exact.
std::vector<std::string> VisibleNames(platform::Dir& dir) {
  std::vector<std::string> names;
  for (std::string n = platform::NextFile(dir); !n.empty(); n = platform::NextFile(dir)) {
    // Also drops "." and "..". Moving n out is fine because the loop step assigns it a new value.
    if (n[0] != '.') names.push_back(std::move(n));
  }
  // Types are not known yet, so folders and files end up mixed in one order by name.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string la = platform::ToLower(a), lb = platform::ToLower(b);
    return la != lb ? la < lb : a < b;
  });
  return names;
}

// Bytes [from, from + count) of a file, fewer when it ends first.
std::string ReadFileBytes(const std::string& path, int64_t from, int64_t count, bool* opened) {
  platform::StreamPtr s = platform::ReadStream(path);
  *opened = s != nullptr;
  if (!s || from >= s->Size() || !s->Seek(from)) return {};
  // The count is cut to what remains: 12 bytes asked from offset 467 of a 470-byte file give 3.
  std::string bytes(static_cast<size_t>(std::min(count, s->Size() - from)), '\0');
  // A short read shrinks the text, so no zero padding is left at its end.
  bytes.resize(s->Read(bytes.data(), bytes.size()));
  platform::CloseStream(s);
  return bytes;
}

}  // namespace

// Leaves CurrDir empty and lists nothing; the first SetDir with an empty path does that.
TMFolder::TMFolder() : CurrentDirectory(WithSlash(platform::CurrentDir())) {
  TMFolder::CheckDirectoryCount(0);  // the first kGrowStep entries
}

int TMFolder::GetFolderPosition(const std::string& name) {
  if (name.empty()) return 0;
  const std::string wanted = platform::ToLower(name);
  int found = 0;
  for (int i = 0; i < FCount; ++i) {
    const int t = FType[static_cast<size_t>(i)];
    const bool folderLike = (t >= 1 && t <= 7) || (t >= 10 && t <= 13);
    // The loop runs on after a hit, so when names differ only in case the last one wins. A result
    // of 0 can mean either no match or a match at entry 0.
    if (folderLike && platform::ToLower(FName[static_cast<size_t>(i)]) == wanted) found = i;
  }
  return found;
}

int TMFolder::ResetDir() {
  if (CurrDir.empty()) {
    CurrFile.clear();
    CurrAlias.clear();
    CurrExtension.clear();
    CMIDisk.clear();
    // Type 1 makes OpenDir, which calls this first, take the folder branch and ask SetDir for "/".
    CurrType = 1;
  }
  return 0;
}

int TMFolder::CheckSoundHandled() {
  // Called for its effect on SoundHandled; the type code is not needed.
  GetFileType(CurrFile, -1);
  return SoundHandled;
}

// Works on CurrFile and CurrType and ignores its argument, so the entry must have been made
// current with SetFile.
int TMFolder::OpenDir(const std::string&) {
  ResetDir();
  if (CurrType == 1) {
    // The final "/" matters: SetDir lists the part up to the last slash, so without it the folder
    // already shown would be meant.
    SetDir(CurrDir + CurrFile + "/");
    return 1;
  }
  if (CurrType == 30) {
    const std::string image = CurrDir + CurrFile;
    if (OpenIMD(image) == 1 && CMIFileCount >= 1) {
      SetIMDDir(image + "/");
      return 1;
    }
    return 0;  // not readable as a disk image: nothing opened
  }
  return -1;
}

int TMFolder::SetFile(const std::string& name, const std::string& alias, int64_t size, int type) {
  // Once DirChange is 0 an empty name is ignored, so repeated clearing calls do not wipe the
  // chosen entry.
  if (DirChange == 0 && name.empty()) return 0;
  const std::string shown = alias.empty() ? name : alias;
  CurrFile = name;
  // Extension and alias are both cut from the display name, while CurrFile keeps the real name
  // that OpenDir needs to build a path.
  CurrExtension = platform::ExtractExt(shown);
  CurrAlias = platform::StripExt(shown);
  CurrType = type;
  CurrSize = size;
  return 0;
}

int TMFolder::ForceReload() {
  const std::string folder = FolderOf(CurrDir);
  if (!CanList(folder)) {
    ReportNotFound(folder);
    return 0;
  }
  // Calls GetDir directly because SetDir returns early when the folder is the one already shown.
  GetDir(folder);
  return 0;
}

std::string TMFolder::SetIMDDir(const std::string& path) {
  // Needs the voices of an opened image; with none, the listing stays as it was and the result is
  // empty.
  if (CMIFileCount < 1) return {};
  std::string target = path;
  if (target == CurrDir) {
    if (!target.empty()) return CurrDir;
    target = CurrentDirectory;
  }
  DirChange = 1;
  CurrDir = target;
  const int count = std::min(CMIFileCount, kCMIMaxFiles);
  for (int i = 0; i < count; ++i) {
    // Must precede the writes below, as it makes slot i exist in each array.
    CheckDirectoryCount(i);
    const TCMISample& voice = CMIFileStructure[static_cast<size_t>(i)];
    const size_t k = static_cast<size_t>(i);
    FName[k] = voice.Name;
    FAlias[k] = platform::StripExt(voice.Name);
    FExtension[k] = platform::ExtractExt(voice.Name);
    FSize[k] = kVoiceSize;
    FType[k] = 8;
  }
  FCount = count;
  return CurrDir;
}

std::string TMFolder::SetDir(const std::string& path) {
  std::string target = path;
  if (target == CurrDir) {
    // Asking for the current folder costs nothing, which lets SettleFileList call this each time.
    // Only an empty path on a slot with an empty CurrDir goes on, to the working folder.
    if (!target.empty()) return CurrDir;
    target = CurrentDirectory;
  }
  CMIDisk.clear();
  const std::string folder = FolderOf(target);
  // A folder that cannot be listed leaves the folder shown and its entries
  // as they were, so nothing stale can be chosen under a new name.
  if (!CanList(folder)) {
    ReportNotFound(folder);
    return CurrDir;
  }
  // A path to a file in the folder shown, such as "/a/x.wav" while CurrDir is "/a/", causes no new
  // listing.
  if (folder != CurrDir) GetDir(folder);
  return CurrDir;
}

int TMFolder::DirChanged() {
  const int changed = DirChange;
  // Reading the flag resets it, so only the first caller after a listing sees 1.
  DirChange = 0;
  return changed;
}

std::string TMFolder::GetPrevDir(const std::string& folder) {
  CMIDisk.clear();
  PrevDir = folder;
  return GetPreviousDir(folder);
}

int TMFolder::StepUp() {
  // Taken before GetDir replaces CurrDir, so PrevDir holds the folder being left.
  const std::string parent = GetPrevDir(CurrDir);
  if (GetDir(parent) != 0) {
    ReportNotFound(parent);
    // Otherwise the file list would later look for a folder that was never left.
    PrevDir.clear();
    return 0;
  }
  return 1;
}

int TMFolder::CheckDirectoryCount(int index) {
  if (index >= Capacity()) {
    // With 100 slots, index 99 changes nothing and index 100 grows the arrays to 200. Existing
    // entries keep their values, but references into the arrays do not survive.
    const size_t size = static_cast<size_t>(index) + kGrowStep;
    FName.resize(size);
    FAlias.resize(size);
    FExtension.resize(size);
    FSize.resize(size);
    FSectorStart.resize(size);
    FType.resize(size);
  }
  return 0;
}

// Opens the file only for types 47 and 56, and falls back to the given alias when no name can be
// read from it.
std::string TMFolder::GetFileAlias(const std::string& path, const std::string& alias, int type) {
  if (PrefLoadFileAlias == 0) return alias;
  bool opened = false;
  if (type == 47) {
    // em1 sample files keep their sound's name at bytes 467..478.
    const std::string name = SanitizeDisplayName(ReadFileBytes(path, 467, 12, &opened));
    return name.empty() ? alias : alias + " - " + name;
  }
  if (type == 56) {
    // ebl files keep their name in the first byte of each of 32 pairs from 24.
    const std::string pairs = ReadFileBytes(path, 24, 64, &opened);
    std::string name;
    // Reads offsets 24, 26 and so on up to 86, stopping sooner when the file is shorter.
    for (size_t i = 0; i < pairs.size(); i += 2) {
      const unsigned char c = static_cast<unsigned char>(pairs[i]);
      if (c >= 28 && c <= 126) name += static_cast<char>(c);
    }
    name = SanitizeDisplayName(name);
    return name.empty() ? alias : name;
  }
  return alias;
}

int TMFolder::GetDir(const std::string& folder) {
  platform::DirPtr dir = platform::ReadDir(folder);
  // Returns before any member is changed, so a failed read keeps the old listing whole.
  if (!dir) return -1;
  const std::vector<std::string> names = VisibleNames(*dir);
  platform::CloseDir(dir);

  DirChange = 1;
  CurrDir = folder;
  int n = 0;
  for (const std::string& name : names) {
    CheckDirectoryCount(n);
    const size_t k = static_cast<size_t>(n);
    const std::string full = folder + name;
    FName[k] = name;
    FExtension[k] = platform::ExtractExt(name);
    // A negative size is stored as 0.
    FSize[k] = std::max<int64_t>(0, platform::FileSize(full));
    switch (platform::FileType(full)) {
      case platform::FILETYPE_FILE:
        FType[k] = GetFileType(name, 8);
        break;
      case platform::FILETYPE_DIR:
        // Such a folder is shown as one entry of type 23, which OpenDir does not enter.
        if (platform::ToLower(FExtension[k]) == "app") {
          FType[k] = 23;
        } else {
          FType[k] = 1;
          FSize[k] = 0;
        }
        break;
      default:
        FType[k] = -1;  // vanished, or a link that leads nowhere
        break;
    }
    // Needs FType set above, because the type decides whether the file is opened for its name.
    FAlias[k] = GetFileAlias(full, platform::StripExt(name), FType[k]);
    ++n;
  }
  // Slots from n onward may still hold entries of a longer earlier listing, so readers must stop
  // at FCount.
  FCount = n;
  return 0;
}
