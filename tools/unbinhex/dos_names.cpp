/*
 * Works on names as plain strings, without touching the disk. Path questions go through
 * file_name_start, which finds the split between directory and name; dos_name builds the new name,
 * and resource_fork_path joins the two.
 */
#include "dos_names.h"

#include <cctype>

namespace {

bool is_separator(char c) {
#ifdef _WIN32
  return c == '\\';
#else
  return c == '\\' || c == '/';
#endif
}

// Compares ranges instead of calling isalnum, so the result does not depend on the locale and
// bytes above 127 are refused.
bool is_ascii_alnum(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

bool has_drive(const std::string& path) {
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

}  // namespace

size_t file_name_start(const std::string& path) {
  // Searches backwards and returns the index after the separator: "C:\DIR\X" gives 7, and a path
  // ending in a separator gives its size, an empty name.
  for (size_t i = path.size(); i > 0; --i)
    if (is_separator(path[i - 1])) return i;
  return has_drive(path) ? 2 : 0;
}

std::string file_name_part(const std::string& path) { return path.substr(file_name_start(path)); }

std::string dos_name(const std::string& mac_name, const char* extension) {
  size_t base_end = 0;
  while (base_end < mac_name.size() && base_end < 8 && is_ascii_alnum(mac_name[base_end])) ++base_end;
  std::string name = mac_name.substr(0, base_end);
  if (extension) return name + "." + extension;
  size_t dot = mac_name.rfind('.');
  if (dot == std::string::npos) return name;  // the base holds no '.', so any '.' lies in the rest
  name += '.';
  // Stops at the first character that is not a letter or digit: "Notes.t-t" ends as "Notes.t", and
  // "name." keeps its bare dot.
  for (size_t i = dot + 1; i < mac_name.size() && i <= dot + 3 && is_ascii_alnum(mac_name[i]); ++i) name += mac_name[i];
  return name;
}

std::string resource_fork_path(const std::string& input_path, const std::string& mac_name) {
  return input_path.substr(0, file_name_start(input_path)) + dos_name(mac_name, "RSR");
}

bool names_device(const std::string& path) {
  std::string base = file_name_part(path);
  // The extension goes first and then the blanks before it, so "CON .txt" is compared as "CON".
  base = base.substr(0, base.find('.'));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (char& c : base) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
  return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) && base[3] >= '1' &&
         base[3] <= '9';
}
