// Where the library named for the frame's bitmap is loaded from: always a full path, never the search path.
#pragma once

#include <string>

namespace frame {

// The folder part of a program's full file name (without the trailing separator).
std::string FolderOf(const std::string& programPath);

// A full path stays as it is; any other name is a file in the program's folder.
std::string BitmapLibraryPath(const std::string& programFolder, const std::string& name);

}  // namespace frame
