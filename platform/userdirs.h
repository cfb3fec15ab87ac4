// The current user's folders. Each answer is a path that exists now, or the
// empty text; never "/" for a folder that is missing.
//
//   GetAppSupportDir()      $XDG_CONFIG_HOME, else $HOME/.config, WITH a final "/";
//                           made (mode 0700) when missing and its parent exists;
//                           "" when it cannot be named or made (never relative)
//   GetUserHomeDir()        $HOME, without a final "/"
//   GetUserDesktopDir()     XDG_DESKTOP_DIR of the user-dirs file, without a final "/"
//   GetUserDocumentsDir()   XDG_DOCUMENTS_DIR
//   GetUserDownloadsDir()   XDG_DOWNLOAD_DIR
//   GetUserMusicDir()       XDG_MUSIC_DIR
//   GetUserPicturesDir()    XDG_PICTURES_DIR
//   GetUserMoviesDir()      XDG_VIDEOS_DIR
//
// The user-dirs file is $XDG_CONFIG_HOME/user-dirs.dirs (else
// $HOME/.config/user-dirs.dirs). A folder the file does not name is looked
// for under its usual English name in the home folder (Desktop, Documents,
// Downloads, Music, Pictures, Videos); one that the file sets to the home
// folder itself counts as switched off and gives "".
// Environment and file are read on every call; nothing is cached.
#pragma once

#include <string>

namespace platform {

std::string GetAppSupportDir();
std::string GetUserHomeDir();
std::string GetUserDesktopDir();
std::string GetUserDocumentsDir();
std::string GetUserDownloadsDir();
std::string GetUserMusicDir();
std::string GetUserPicturesDir();
std::string GetUserMoviesDir();

}  // namespace platform
