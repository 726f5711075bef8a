// What every module library has alike: its application object, the network object it makes through the
// support object, and its temporary files.
#pragma once
#include <string>

#include "help_path.h"
#include "xport_contract.h"

// The application object of a module library: the help file CORVAN.HLP beside the library, grey dialogs.
class CModuleApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    helpPath_ = HelpFileBeside(m_pszHelpFilePath ? m_pszHelpFilePath : "");
    m_pszHelpFilePath = helpPath_.c_str();
    SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
    return TRUE;
  }

 private:
  std::string helpPath_;
};

// A network object from the network library, initialised; null (and nothing left) when it cannot be made.
inline CNetworkBase* MakeModuleNetwork(CXportSupport* support) {
  CNetworkBase* network = support->m_pfnConstructNetwork(1, support);
  if (network && !network->Initialise()) {
    network->Destroy();
    network = nullptr;
  }
  return network;
}

// A new file in the directory that TMP names (when set), else C:\, made by GetTempFileName, which creates
// it: the run time's temporary-name routine removes the file it made, so two spoolers could be handed one
// name and write into one file. Empty when no file could be made.
inline std::string NewTemporaryFile(const char* prefix) {
  char directory[MAX_PATH] = "C:\\";
  DWORD length = GetEnvironmentVariableA("TMP", directory, sizeof directory);
  if (length == 0 || length >= sizeof directory) lstrcpyA(directory, "C:\\");
  char name[MAX_PATH];
  if (!GetTempFileNameA(directory, prefix, 0, name)) return {};
  return name;
}
