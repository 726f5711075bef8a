/*
 * Opens and closes logons to the address book. Logon takes the container's place from the profile,
 * or from a file dialog when the profile names no section, makes the file if it is missing, and
 * enters the new object in the library's set of live logons. Logoff accepts only objects from that
 * set. The directory and path found are also stored in the shared library state, where the latest
 * logon replaces the earlier one's.
 */
#include "book_logon.h"

#include <io.h>

#include <cstdlib>
#include <cstring>

#include "book_messages.h"
#include "book_record.h"
#include "file_errors.h"
#include "framework.h"

namespace book {

namespace {

constexpr char kContainerName[] = "0.abc";
constexpr DWORD kSectionBuffer = 80;
constexpr DWORD kRootBuffer = 255;
constexpr DWORD kChosenFileBuffer = 255;

std::string ProfileString(const char* profile, const char* section, const char* key, DWORD size) {
  std::string value(size, '\0');
  // The count returned leaves out the terminating null, so a buffer of 80 yields at most 79
  // characters and a longer value is cut.
  value.resize(GetPrivateProfileStringA(section, key, "", &value[0], size, profile));
  return value;
}

// Takes the result of rfind directly; a path without a backslash gives an empty directory.
std::string UpTo(const std::string& path, size_t end) { return end == std::string::npos ? "" : path.substr(0, end); }

std::string ContainerIn(const std::string& directory) {
  bool ends = !directory.empty() && directory.back() == '\\';
  return directory + (ends ? "" : "\\") + kContainerName;
}

// The container file the user chooses when the profile names no section; false when cancelled.
bool ChooseContainer(ULONG_PTR uiParam, std::string* path) {
  CFileDialog dialog(TRUE, "abc", nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Sample AB files|*.abc||");
  dialog.m_ofn.hwndOwner = reinterpret_cast<HWND>(uiParam);
  dialog.m_ofn.lpstrTitle = AfxGetAppName();
  dialog.m_ofn.nMaxFile = kChosenFileBuffer;
  if (dialog.DoModal() != IDOK) return false;
  *path = static_cast<const char*>(dialog.GetPathName());
  return true;
}

// The directory (one level) and the empty container file, when the file is missing.
bool MakeContainer(const std::string& directory, const std::string& path) {
  if (_access(path.c_str(), 0) == 0) return true;
  std::string made = directory;
  if (made.size() > 3 && made.back() == '\\') made.pop_back();
  if (_access(made.c_str(), 0) != 0 && !CreateDirectoryA(made.c_str(), nullptr)) {
    BookMessage("'" + directory + "' : Unable to create directory", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  CFile file;
  CFileException error;
  if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, &error)) {
    BookMessage("'" + path + "' : Unable to create local address book\n" + mime::FileErrorText(error.m_cause),
                MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  file.Close();
  return true;
}

// Also takes a half-built logon: the fields start as zero, and free accepts a null path.
void FreeLogon(BookLogon* logon) {
  if (logon->support != nullptr) logon->support->Release();
  std::free(logon->containerPath);
  std::free(logon);
}

}  // namespace

SCODE Logon(IABSupport* support, ULONG_PTR uiParam, const char* profilePath, BookLogon** out) {
  if (support == nullptr || profilePath == nullptr || out == nullptr) return MAPI_E_INVALID_PARAMETER;
  auto* logon = static_cast<BookLogon*>(std::calloc(1, sizeof(BookLogon)));
  if (logon == nullptr) return MAPI_E_NOT_ENOUGH_MEMORY;
  // Matched by the Release in FreeLogon, which is why each failure from here on goes through that
  // function.
  support->AddRef();
  logon->support = support;
  BookLibrary& library = Library();
  LPALLOCATEBUFFER allocate = nullptr;
  LPALLOCATEMORE more = nullptr;
  LPFREEBUFFER free = nullptr;
  SCODE sc = support->GetMemAllocRoutines(&allocate, &more, &free, nullptr);
  if (sc == S_OK) sc = support->SetProviderUID(const_cast<LPMAPIUID>(&kProviderUid), 0);
  if (sc != S_OK) {
    FreeLogon(logon);
    return sc;
  }

  // The lookup has two steps: AddressBook1 names a section, and that section's AddressRoot names
  // the directory.
  std::string section = ProfileString(profilePath, "AddressBooks", "AddressBook1", kSectionBuffer);
  std::string path;
  if (!section.empty()) {
    library.directory = ProfileString(profilePath, section.c_str(), "AddressRoot", kRootBuffer);
    // Without an AddressRoot the book lies beside the profile: C:\P\ANN.PRF gives C:\P.
    if (library.directory.empty()) library.directory = UpTo(profilePath, std::string(profilePath).rfind('\\'));
    path = ContainerIn(library.directory);
  } else {
    if (!ChooseContainer(uiParam, &path)) {
      FreeLogon(logon);
      return MAPI_E_LOGON_FAILED;
    }
    library.directory = UpTo(path, path.rfind('\\'));
  }
  library.containerPath = path;
  if (!MakeContainer(library.directory, path)) {
    FreeLogon(logon);
    return MAPI_E_LOGON_FAILED;
  }

  // The extra zeroed byte ends the string, as the copy below brings no terminator.
  logon->containerPath = static_cast<char*>(std::calloc(path.size() + 1, 1));
  if (logon->containerPath == nullptr) {
    FreeLogon(logon);
    return MAPI_E_NOT_ENOUGH_MEMORY;
  }
  std::memcpy(logon->containerPath, path.c_str(), path.size());
  // The mark and the entry in the set come last, when nothing is left that returns a failure, so a
  // logon that was given up is never listed.
  logon->self = logon;
  library.logons.insert(logon);
  *out = logon;
  return S_OK;
}

SCODE Logoff(LPABLOGON logon) {
  if (!IsLogon(logon)) return MAPI_E_INVALID_PARAMETER;
  auto* book = static_cast<BookLogon*>(logon);
  // Removed from the set before it is freed, so the set holds no pointer to released memory.
  Library().logons.erase(book);
  FreeLogon(book);
  return S_OK;
}

}  // namespace book
