// SetDetails, called by an installer: a user's details handed to the transport named first in the
// profile, whose digest is then made again with the given password.
#include <windows.h>

#include <sys/stat.h>

#include "config_app.h"
#include "config_dialog.h"
#include "logon_dialog.h"
#include "profile_password.h"
#include "profile_strings.h"
#include "program_directory.h"
#include "provider_module.h"

namespace {

// The transport's SetDetails: user, section, profile, parent, then the six values the applet passes on.
using TransportSetDetailsProc = void(WINAPI*)(const char*, const char*, const char*, CWnd*, const char*, const char*,
                                              const char*, const char*, const char*, DWORD_PTR);

// The details of one SetDetails call, passed on unchanged.
struct Details {
  const char* realName;
  const char* mailAddress;
  const char* loginName;
  const char* password;
  const char* hostName;
  DWORD_PTR deliveryValue;
};

bool HandOn(const char* login, const char* password, bool skipCheck, const Details& details) {
  const std::string& program = TheConfigApp().ProgramDirectory();
  CLogonDlg logon(program, nullptr);
  profile::UsersFile users("");
  if (!logon.LocateUsersFile(users)) return false;
  std::string directory = users.DirectoryOf(login ? login : "");
  if (directory.empty()) return false;
  std::string profilePath = users.ProfileIn(directory);
  struct _stat status;
  if (_stat(profilePath.c_str(), &status) != 0) return false;
  profile::PasswordFailure failure;
  if (!skipCheck && !profile::CheckProfilePassword(profilePath, password ? password : "", failure)) {
    if (!failure.text.empty()) AppletBox(nullptr, failure.text, MB_OK | MB_ICONEXCLAMATION, failure.caption.c_str());
    return false;
  }

  CSubsystemConfigDlg config(login, password ? password : "", profilePath, false, &logon);
  std::string section = profile::ReadProfileString(profilePath, "Transports", "Transport1", "");
  std::string library = profile::ReadProfileString(profilePath, section.c_str(), "DLLName", "");
  profile::ProviderModule transport;
  if (!transport.Load(program, library)) return false;
  auto setDetails = profile::ExportAs<TransportSetDetailsProc>(transport.Find("SetDetails"));
  if (!setDetails) return true;
  setDetails(login, section.c_str(), profilePath.c_str(), &config, details.realName, details.mailAddress,
             details.loginName, details.password, details.hostName, details.deliveryValue);
  transport.Free();
  if (profile::SetProfilePassword(profilePath, password ? password : "", failure)) return true;
  AppletBox(nullptr, failure.text, MB_OK | MB_ICONEXCLAMATION, failure.caption.c_str());
  return false;
}

}  // namespace

// The twelve 16-bit words of the original call are, on Win32, five text pointers and one value.
extern "C" BOOL WINAPI SetDetails(const char* login, const char* password, WORD skipCheck, const char* realName,
                                  const char* mailAddress, const char* loginName, const char* modulePassword,
                                  const char* hostName, DWORD_PTR deliveryValue) try {
  profile::ProgramDirectorySwitch inProgramDirectory(TheConfigApp().ProgramDirectory());
  return HandOn(login, password, skipCheck != 0,
                {realName, mailAddress, loginName, modulePassword, hostName, deliveryValue});
} catch (...) {
  AfxReportCaughtException();
  return FALSE;
}
