// What the transport calls by name. The module has no SetDetails: the transport's SetDetails skips it.
#include "pop2_module.h"
#include "pop2_resource.h"
#include "reception_exports.h"
#include "reception_setup_dialog.h"

namespace {

constexpr DWORD kSetupHelpContext = 960;

// clang-format off
const SetupDialogLayout kSetupLayout = {
    IDD_POP2_SETUP,
    IDC_POP2_HOST, IDC_POP2_LOGIN, IDC_POP2_PASSWORD, IDC_POP2_LEAVE_MAIL, IDC_POP2_POLL_TIME,
    IDC_POP2_MIME, IDC_POP2_HELP,
    1,  // LeaveMail as the logon reads it: mail stays on the host unless the section says otherwise
    kSetupHelpContext};
// clang-format on

}  // namespace

extern "C" CReception* WINAPI ConstructReception(CXportSupport* support, const char* section) {
  return ConstructModule<CPOP2>(support, section);
}

// The module's setup dialog, run from the transport's setup.
extern "C" void WINAPI Setup(const char* userName, const char* section, const char* profileFile, CXportDLL*,
                             CWnd* parent) {
  RunSetupDialog<CReceptionSetupDlg>(kSetupLayout, userName, section, profileFile, parent);
}
