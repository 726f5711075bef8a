#include "library_loading.h"

namespace {

bool IsBareFileName(const std::string& name) {
  return !name.empty() && name.find_first_of("\\/:") == std::string::npos && name != "." && name != "..";
}

bool FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string SystemDirectory() {
  char directory[MAX_PATH] = "";
  UINT length = GetSystemDirectoryA(directory, sizeof directory);
  std::string result(directory, length < sizeof directory ? length : 0);
  if (!result.empty() && result.back() != '\\') result += '\\';
  return result;
}

}  // namespace

std::string LibraryPathFor(const char* name, const std::string& providerDirectory) {
  if (!IsBareFileName(name)) return std::string();
  std::string own = providerDirectory + name;
  if (FileExists(own)) return own;
  std::string system = SystemDirectory() + name;
  return FileExists(system) ? system : own;
}

int LoaderErrorFor(DWORD windowsError) {
  switch (windowsError) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_MOD_NOT_FOUND:
      return 2;
    case ERROR_PATH_NOT_FOUND:
      return 3;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return 5;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return 8;
    case ERROR_BAD_EXE_FORMAT:
      return 11;
    case ERROR_DLL_INIT_FAILED:
      return 20;
    default:
      return 0;
  }
}

const char* BuiltInLoaderText(int loaderError) {
  switch (loaderError) {
    case 2:
    case 3:
      return "The file was not found.";
    case 5:
    case 6:
      return "Unable to access the file.";
    default:
      return "The file is corrupt, or there is not enough memory to load it";
  }
}

std::string ModuleDirectory(HMODULE module) {
  char path[MAX_PATH] = "";
  DWORD length = GetModuleFileNameA(module, path, sizeof path);
  std::string directory(path, length < sizeof path ? length : 0);
  size_t slash = directory.find_last_of("\\/");
  return slash == std::string::npos ? std::string(".\\") : directory.substr(0, slash + 1);
}
