// Floppy-disk images of the CMI sampler (ImageDisk ".imd" files), opened by
// the file browser as folders of voice files.
//
//   OpenIMD(path)              finds the voice directory and decodes the disk; 1 done, 0 failed
//   ConvertIMDToBinary(path)   decodes the track records into CMIRamDisk; 1 done, 0 failed
//   ResetIMDDisk()             forgets the open image
//   OpenEMU1(path)             scans an "em1" sample file for its data run (no caller)
//   GetFileChrCount(s, lo, hi) length of the next run of bytes in lo..hi longer than 2
//   SanitizeDisplayName(text)  a name read from a file, made safe to show
//
// File layout as read here (bytes unsigned):
//   "IMD " + 4-character version ("1.11", "1.17") + header line and comment, ended by 26
//   track records to the end of the file:
//     mode, cylinder, head (bit 7: cylinder map follows, bit 6: head map follows),
//     sector count n, size code (only 0 = 128-byte sectors),
//     n sector numbers (from 1), [n cylinder bytes], [n head bytes],
//     n sector records: type 1 + 128 data bytes, or type 2 + one fill byte
//   Tracks are laid one after another into the disk; within a track a sector
//   goes to its number's place.
//   The voice directory is found by scanning the raw file (see OpenIMD):
//   16-byte entries, bytes 1-8 name, 9-10 extension, 11-12 start sector (high first).
//
// Images are hostile input: every read stops at the end of the file, every
// write stays inside the disk, and any inconsistency fails the open.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/stream.h"

class TCMISample {
 public:
  std::string Name;       // "PIANO.VC"
  std::string Extension;  // "VC"
  int StartSectorHi = 0;
  int StartSectorLo = 0;
  int vcStart = 0;  // disk offset where the voice's sample data begins
  int LoopEnable = 0;
  int LoopEnd = 0;
  int LoopStart = 0;
  int SampleRate = 0;  // nothing sets these two
  int PCMLength = 0;
};

inline constexpr int kCMIMaxFiles = 160;
inline constexpr int kCMISectorSize = 128;
inline constexpr int kCMIDiskSize = 512512;  // 4004 sectors

extern std::array<TCMISample, kCMIMaxFiles> CMIFileStructure;  // voices in directory order
extern int CMIFileCount;                                       // voices of the open image
extern std::vector<uint8_t> CMIRamDisk;                         // kCMIDiskSize bytes, reused
extern std::string CMIDisk;  // path of the open image, "" none
extern int CMIDiskSize;      // kCMIDiskSize while an image is open
extern int CMIDataStart, CMIDataEnd;

int OpenIMD(const std::string& path);
int ConvertIMDToBinary(const std::string& path);
int ResetIMDDisk();
int OpenEMU1(const std::string& path);
int GetFileChrCount(platform::Stream& stream, int low, int high);

// Bytes outside printable ASCII become spaces; trailing spaces are dropped.
std::string SanitizeDisplayName(const std::string& text);
