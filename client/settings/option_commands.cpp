#include "option_commands.h"

#include "client_state.h"
#include "compose_options_dialog.h"
#include "mail_app.h"
#include "main_window.h"
#include "option_dialogs.h"
#include "resource.h"
#include "selection_dialog.h"
#include "settings_file.h"
#include "window_helpers.h"

BEGIN_MESSAGE_MAP(COptionCommands, CCmdTarget)
ON_COMMAND(ID_COMPOSE_OPTIONS, OnComposeOptions)
ON_COMMAND(ID_READ_OPTIONS, OnReadOptions)
ON_COMMAND(ID_REPLY_OPTIONS, OnReplyOptions)
ON_COMMAND(ID_FORWARD_OPTIONS, OnForwardOptions)
ON_COMMAND(ID_ENVIRONMENT, OnEnvironment)
ON_COMMAND(ID_SIGNATURES, OnSignatures)
ON_COMMAND(ID_FORMS, OnForms)
END_MESSAGE_MAP()

namespace {

const int kOptionsOffsetX = 280, kOptionsOffsetY = 22;
const int kChooserOffsetX = 200, kChooserOffsetY = 22;
// The modes the choosers give the signature and form windows they open.
const int kNewWindowMode = 27, kEditWindowMode = 25;

COptionCommands g_optionCommands;

template <typename Dialog, typename... Arguments>
void RunOptionsDialog(Arguments... arguments) {
  Dialog dialog(arguments...);
  RunBesideMainWindow(dialog, kOptionsOffsetX, kOptionsOffsetY);
}

}  // namespace

void COptionCommands::OnComposeOptions() { RunOptionsDialog<CComposeOptionsDlg>(CComposeOptionsDlg::kGlobal); }
void COptionCommands::OnReadOptions() { RunOptionsDialog<CReadOptionsDlg>(); }
void COptionCommands::OnReplyOptions() { RunOptionsDialog<CReplyOptionsDlg>(); }
void COptionCommands::OnForwardOptions() { RunOptionsDialog<CForwardOptionsDlg>(); }
void COptionCommands::OnEnvironment() { RunOptionsDialog<CEnvironmentDlg>(); }

void COptionCommands::OnSignatures() {
  CSelectionDlg chooser(CSelectionDlg::kSignatures);
  int result = RunBesideMainWindow(chooser, kChooserOffsetX, kChooserOffsetY);
  auto* app = dynamic_cast<CMailApp*>(AfxGetApp());
  if (result == CSelectionDlg::kNewChosen && app) {
    CDocument* signature = app->NewSignature();
    if (signature && app->Parts().startSignature) app->Parts().startSignature(signature, kNewWindowMode);
  } else if (result == CSelectionDlg::kEditChosen && app) {
    CDocument* signature = app->OpenSignature(chooser.resultPath_);
    if (signature && app->Parts().startSignature) app->Parts().startSignature(signature, kEditWindowMode);
  } else if (result == CSelectionDlg::kUseChosen) {
    WriteSettingString("default_compose_options", "default_signature", chooser.resultPath_);
    WriteSettingString("default_compose_options", "default_signature_nameonly", chooser.resultName_);
  }
  if (chooser.changed_ && TheMainWindow) BroadcastSignaturesChanged(TheMainWindow);
}

// Use starts a compose window from the form, once the program has one.
void COptionCommands::OnForms() {
  CSelectionDlg chooser(CSelectionDlg::kForms);
  int result = RunBesideMainWindow(chooser, kChooserOffsetX, kChooserOffsetY);
  auto* app = dynamic_cast<CMailApp*>(AfxGetApp());
  if (!app) return;
  const ClientParts& parts = app->Parts();
  if (result == CSelectionDlg::kNewChosen) {
    CDocument* form = app->NewForm();
    if (form && parts.startForm) parts.startForm(form, kNewWindowMode);
  } else if (result == CSelectionDlg::kEditChosen) {
    CDocument* form = app->OpenForm(chooser.resultPath_);
    if (form && parts.startForm) parts.startForm(form, kEditWindowMode);
  } else if (result == CSelectionDlg::kUseChosen) {
    CDocument* compose = app->OpenCompose(chooser.resultPath_);
    if (compose && parts.startFromForm) parts.startFromForm(compose, compose->GetPathName());
  }
}

CString ChooseMessageStore(CWnd* parent, int x, int y) {
  CSelectionDlg chooser(CSelectionDlg::kMessageStores, parent);
  chooser.x_ = x;
  chooser.y_ = y;
  return chooser.DoModal() == CSelectionDlg::kStoreChosen ? chooser.chosenStoreName_ : CString();
}

void AddSettingsParts(ClientParts& parts) {
  parts.chooseMessageStore = ChooseMessageStore;
  parts.commandTargets.push_back(&g_optionCommands);
}
