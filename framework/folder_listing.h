// TMFolder: the listing behind one slot of the file browser: the folder
// shown, its entries (names, display names, extensions, sizes, type codes)
// and the entry the user has chosen.
//
//   GetFolderPosition(name)   index of the folder-like entry with that name (any case), 0 none
//   ResetDir()                clears the current entry when CurrDir is empty
//   CheckSoundHandled()       sound flag of CurrFile's type
//   OpenDir(name)             opens the current entry: 1 folder/disk image (tried), -1 not openable
//   SetFile(name, alias, size, type)  makes an entry the current one
//   ForceReload()             lists CurrDir again
//   SetIMDDir(path)           lists the voices of the open disk image under path
//   SetDir(path)              changes to the folder of path; returns CurrDir
//   DirChanged()              1 once after each new listing
//   GetPrevDir(folder)        remembers folder in PrevDir, returns its parent
//   CheckDirectoryCount(i)    grows the entry arrays when i reaches their length
//   GetFileAlias(path, alias, type)  display name (read from sampler files)
//   GetDir(folder)            builds the listing; 0 listed, -1 folder unreadable
//   StepUp()                  lists the parent folder (callers use this to go up)
//
// Entry i (0..FCount-1) is slot i of each array; the arrays grow in steps of
// 100 and never shrink. A folder that cannot be read leaves the folder shown
// and its listing as they were.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// 1: display names are read from inside sampler files while listing.
extern int PrefLoadFileAlias;

class TMFolder {
 public:
  static constexpr int kGrowStep = 100;

  TMFolder();
  virtual ~TMFolder() = default;

  int DirChange = 1;             // 1 after a listing was built, until DirChanged
  std::string CurrentDirectory;  // working folder + "/", taken for an empty first SetDir
  std::string CurrDir;           // folder listed, ending in "/" (or image path + "/")
  std::string CurrFile;          // current entry's name, "" none
  std::string CurrAlias;         // its display name without extension
  std::string CurrExtension;     // extension of the display name
  int64_t CurrSize = 0;          // bytes
  int CurrType = 0;              // type code (-1 none, 1 folder, 30 disk image)
  std::string PrevDir;           // folder left by the last step up; read once by the file list
  int Selected = 0;              // highlighted entry, written by the file list
  int FCount = 0;
  std::vector<std::string> FName;
  std::vector<std::string> FAlias;
  std::vector<std::string> FExtension;
  std::vector<int64_t> FSize;
  std::vector<int> FSectorStart;  // kept with the others; nothing uses it
  std::vector<int> FType;

  virtual int GetFolderPosition(const std::string& name);
  virtual int ResetDir();
  virtual int CheckSoundHandled();
  virtual int OpenDir(const std::string& name);
  virtual int SetFile(const std::string& name, const std::string& alias, int64_t size, int type);
  virtual int ForceReload();
  virtual std::string SetIMDDir(const std::string& path);
  virtual std::string SetDir(const std::string& path);
  virtual int DirChanged();
  virtual std::string GetPrevDir(const std::string& folder);
  virtual int CheckDirectoryCount(int index);
  virtual std::string GetFileAlias(const std::string& path, const std::string& alias, int type);
  virtual int GetDir(const std::string& folder);

  // Lists the parent of CurrDir, remembering CurrDir in PrevDir so the file
  // list selects it there. When the parent cannot be listed, nothing changes
  // (PrevDir is cleared) and the result is 0; 1 when it moved.
  int StepUp();

  // Length of the entry arrays (all six alike).
  int Capacity() const { return static_cast<int>(FName.size()); }
};
