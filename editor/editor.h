// T3dEditor: the application object's final class, the editor. Its hook
// overrides are one-line forwarders to the views and the input handlers,
// which take the T3dCore part; for now it reads and writes the settings file.
//
//   MStartupIni(path)   read the settings file under the application-support folder
//   MShutdownIni()      write it back
#pragma once

#include <memory>
#include <string>

#include "core/core3d.h"
#include "framework/settings_file.h"

class T3dEditor final : public T3dCore {
 public:
  TIni IniFile;          // the settings file as read at start-up
  std::string IniPath;   // where MStartupIni read it, and MShutdownIni writes it

  int MStartupIni(const std::string& path);
  int MShutdownIni();
};

// The one application object, made at start-up.
extern std::unique_ptr<T3dEditor> editor3d;
