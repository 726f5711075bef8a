#pragma once
#include <string>

// Output file names on DOS rules.

// Where the file name part of a path begins: after the last '\' ('/' counts as well outside Windows); with a
// drive and no separator, after the ':'; otherwise at 0.
size_t file_name_start(const std::string& path);
std::string file_name_part(const std::string& path);

// A DOS name from a Mac file name: up to 8 ASCII letters or digits from its start, then "." and `extension`
// when one is given, else "." and up to 3 letters or digits after the last '.' of the rest of the name (when
// the rest holds one). "Read Me.txt" gives "Read.txt".
std::string dos_name(const std::string& mac_name, const char* extension = nullptr);

// The resource fork's path: the input path with its file name part replaced by the DOS name with "RSR".
std::string resource_fork_path(const std::string& input_path, const std::string& mac_name);

// Whether the file name part of a path names a DOS device (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, in any
// letter case, with or without an extension).
bool names_device(const std::string& path);
