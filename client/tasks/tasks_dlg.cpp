/*
 * Edits one CTaskData, m_task, and turns it into a file or hands it to RunTask. In edit mode
 * DoModal loads the record before the dialog exists, and OnInitDialog then fills the lists and the
 * summary. Each Set or Add handler takes the selected list row as an index, asks for the details
 * in a further dialog and changes m_task only once that is accepted, then redraws the summary.
 * Save and OnActivate are the two ways to end with IDOK. Name entry, name check, path test and
 * folder chooser are reached through TaskServices, whose pointers must be tested before a call.
 */
#include "tasks_dlg.h"

#include <string>

#include "boxes.h"
#include "client_state.h"
#include "main_window.h"
#include "resource.h"
#include "task_dialogs.h"
#include "task_runner.h"
#include "task_services.h"

TaskDialogServices TaskServices;

namespace {

std::string EventName(int i) { return TaskText(IDS_TASK_EVENT_FIRST + i); }
std::string MatchName(int i) { return TaskText(IDS_TASK_MATCH_FIRST + i); }
std::string ActionName(int i) { return TaskText(IDS_TASK_ACTION_FIRST + i); }

// The field of a condition from its label (" And " or " Or " before the match name from the second on).
int MatchOfLabel(const std::string& label) {
  // For " Or Date" the second space is at 3 and the name starts at 4, giving "Date"; "Message
  // Text" does not begin with a space and is kept whole.
  size_t start = label.empty() || label[0] != ' ' ? 0 : label.find(' ', 1);
  std::string name = start == 0 ? label : label.substr(start + 1);
  for (int i = 0; i < kTaskMatchCount; ++i)
    if (name == MatchName(i)) return i;
  // OnEditConditions takes -1 as a field it cannot ask about and leaves the condition alone.
  return -1;
}

void AddItem(CWnd* dialog, int listId, const std::string& name, bool more) {
  std::string item = more ? name + TaskText(IDS_TASK_ELLIPSIS) : name;
  dialog->SendDlgItemMessage(listId, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

}  // namespace

BEGIN_MESSAGE_MAP(CTasksDlg, CDialog)
ON_BN_CLICKED(IDC_TASK_SET_EVENT, OnSetEvent)
ON_LBN_DBLCLK(IDC_TASK_EVENTS, OnSetEvent)
ON_BN_CLICKED(IDC_TASK_ADD, OnAddCondition)
ON_LBN_DBLCLK(IDC_TASK_MATCHES, OnAddCondition)
ON_BN_CLICKED(IDC_TASK_EDIT, OnEditConditions)
ON_BN_CLICKED(IDC_TASK_SET_ACTION, OnSetAction)
ON_LBN_DBLCLK(IDC_TASK_ACTIONS, OnSetAction)
ON_BN_CLICKED(IDC_TASK_ACTIVATE, OnActivate)
ON_BN_CLICKED(IDHELP, OnHelp)
END_MESSAGE_MAP()

CTasksDlg::CTasksDlg(CWnd* parent, const char* editPath)
    : CDialog("TASKS", parent), m_path(editPath ? editPath : ""), editMode_(editPath != nullptr) {}

BOOL CTasksDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(TaskText(editMode_ ? IDS_TASK_EDIT : IDS_TASK_NEW).c_str());
  for (int id : {IDC_TASK_EVENTS, IDC_TASK_MATCHES, IDC_TASK_ACTIONS, IDC_TASK_NAME, IDC_TASK_SUMMARY})
    if (FixedFont.m_hObject) GetDlgItem(id)->SetFont(&FixedFont);
  // Rows are added in index order, and the handlers read the selected row back as that index, so
  // the lists must not be sorted.
  for (int i = 0; i < kTaskEventCount; ++i) AddItem(this, IDC_TASK_EVENTS, EventName(i), i == kEventTimePeriod);
  for (int i = 0; i < kTaskMatchCount; ++i) AddItem(this, IDC_TASK_MATCHES, MatchName(i), true);
  for (int i = 0; i < kTaskActionCount; ++i)
    AddItem(this, IDC_TASK_ACTIONS, ActionName(i), i == kActionResend || i >= kActionSaveToTextFile);
  UpdateSummary();
  return TRUE;
}

INT_PTR CTasksDlg::DoModal() {
  if (editMode_) ReadTask();
  return CDialog::DoModal();
}

void CTasksDlg::ReadTask() {
  HANDLE file = ::CreateFileA(m_path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    ErrorBox(IDS_CANT_OPEN_FILE, IDS_MODULE_TASKS, 2);
    // m_task keeps its initial values and DoModal still opens the dialog.
    return;
  }
  std::string bytes(kTaskFileSize, '\0');
  DWORD read = 0;
  BOOL ok = ::ReadFile(file, &bytes[0], static_cast<DWORD>(bytes.size()), &read, nullptr);
  ::CloseHandle(file);
  // Keeps the true length, so a short file does not reach ReadTaskFile padded with zeros to the
  // full size.
  bytes.resize(ok ? read : 0);
  if (ReadTaskFile(bytes, m_task) != TaskFileFault::kNone) ErrorBox(IDS_TASK_FILE_DAMAGED, IDS_MODULE_TASKS, 2);
}

int CTasksDlg::Selection(int listId) const { return static_cast<int>(SendDlgItemMessage(listId, LB_GETCURSEL)); }

void CTasksDlg::OnOK() {
  // Enter sends IDOK while the focus stays in a list, whereas a click on OK moves it to the
  // button; the focus therefore tells which was meant. CDialog::OnOK is not called, so the dialog
  // stays open unless Save ends it.
  CWnd* focus = GetFocus();
  switch (focus ? focus->GetDlgCtrlID() : 0) {
    case IDC_TASK_EVENTS:
      OnSetEvent();
      break;
    case IDC_TASK_MATCHES:
      OnAddCondition();
      break;
    case IDC_TASK_ACTIONS:
      OnSetAction();
      break;
    case IDOK:
      Save();
      break;
    default:
      break;
  }
}

void CTasksDlg::OnSetEvent() {
  int event = Selection(IDC_TASK_EVENTS);
  if (event < 0) return;
  if (event == kEventTimePeriod) {
    CSpecifyTimeDlg time(this);
    if (time.DoModal() != IDOK) return;
    m_task.eventText = time.m_eventText;
  } else {
    if (AskTaskQuestion(this, IDS_TASK_SET_EVENT) != IDOK) return;
    m_task.eventText = EventName(event);
  }
  // Reached only after an accepted dialog, so Cancel keeps the earlier event's index and text
  // together.
  m_task.eventIndex = event;
  UpdateSummary();
}

bool CTasksDlg::AskCondition(int match, int index, CTaskCondition& condition) {
  CConditionDlg ask(this, match, index > 0);
  if (ask.DoModal() != IDOK) return false;
  condition.label = ConditionLabel(index, MatchName(match), ask.m_andOr);
  condition.op = ask.m_op;
  condition.value = ask.m_value;
  return true;
}

void CTasksDlg::OnAddCondition() {
  int match = Selection(IDC_TASK_MATCHES);
  if (match < 0) return;
  // Must come before the next call, which hands out the slot just past the used ones: with two
  // conditions that is conditions[2], the last of three.
  if (m_task.conditionCount >= kMaxTaskConditions) {
    WarningBox(IDS_TASK_NO_MORE_CONDITIONS, IDS_MODULE_TASKS, 1);
    return;
  }
  if (!AskCondition(match, m_task.conditionCount, m_task.conditions[m_task.conditionCount])) return;
  ++m_task.conditionCount;
  m_task.matchIndex = match;
  m_task.andOr = 1;
  UpdateSummary();
}

void CTasksDlg::OnEditConditions() {
  CEditConditionsDlg edit(this, m_task);
  if (edit.DoModal() == IDOK) {
    CTaskCondition& condition = m_task.conditions[edit.m_chosen];
    int match = MatchOfLabel(condition.label);
    if (match >= 0) AskCondition(match, edit.m_chosen, condition);
  }
  // Needed after Cancel too, since a reset in the list dialog has already changed m_task.
  UpdateSummary();
}

void CTasksDlg::OnSetAction() {
  int action = Selection(IDC_TASK_ACTIONS);
  if (action < 0) return;
  CString parameter;
  switch (action) {
    case kActionResend:
      if (!TaskServices.enterText || !TaskServices.enterText(this, 0, IDS_TASK_FORWARD_TO, parameter)) return;
      break;
    case kActionDelete: {
      CConfirmDeletesDlg confirm(this, m_task.confirmDeletes);
      if (confirm.DoModal() != IDOK) return;
      m_task.confirmDeletes = confirm.m_confirm;
      break;
    }
    case kActionSaveToTextFile:
      if (!ChooseTaskTextFile(this, parameter)) return;
      break;
    case kActionSaveToFolder:
      if (!TaskServices.chooseFolder || !TaskServices.chooseFolder(this, parameter)) return;
      break;
    case kActionCallDll:
    case kActionCallExe: {
      CSpecifyDllExeDlg specify(this, action == kActionCallExe);
      if (specify.DoModal() != IDOK) return;
      parameter = specify.m_path;
      break;
    }
    default:
      if (AskTaskQuestion(this, IDS_TASK_SET_ACTION) != IDOK) return;
      break;
  }
  m_task.actionIndex = action;
  // Both calls show the same word; actionIndex alone tells a DLL from a program.
  m_task.actionText =
      action == kActionCallDll || action == kActionCallExe ? TaskText(IDS_TASK_CALL) : ActionName(action);
  m_task.actionParameter = parameter.str();
  UpdateSummary();
}

void CTasksDlg::UpdateSummary() {
  SetDlgItemText(IDC_TASK_SUMMARY, TaskSummary(m_task, TaskText(IDS_TASK_ON), TaskText(IDS_TASK_WHEN)).c_str());
}

// New mode: the name field, or the name entry when it is empty, until the name check accepts one; then the
// path test and, over an existing file, the question. False ends the save.
bool CTasksDlg::ChooseSaveName(CString& path) {
  CString name;
  GetDlgItemText(IDC_TASK_NAME, name);
  if (!TaskServices.validateFileName || !TaskServices.testPath) return false;
  for (;;) {
    // A refused name is blanked below, so the next pass goes to the entry dialog even if the first
    // name came from the field.
    if (name.IsEmpty() && (!TaskServices.enterText || !TaskServices.enterText(this, IDS_ENTER_FILENAME, 0, name)))
      return false;
    if (TaskServices.validateFileName(name) == 0) break;
    ErrorBox(IDS_INVALID_FILE_NAME, IDS_MODULE_TASKS, 11);
    name = "";
  }
  // No separator is added, so MailDirectory has to end with one.
  path = (MailDirectory.str() + name.str() + ".tsk").c_str();
  if (TaskServices.testPath(path) != 0) {
    ErrorBox(IDS_INVALID_FILE_PATH, IDS_MODULE_TASKS, 12);
    return false;
  }
  if (::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES && ConfirmBox(IDS_REPLACE_FILE) != IDOK) return false;
  return true;
}

// A file that cannot be opened or written whole is reported and the dialog stays.
void CTasksDlg::Save() {
  CString path = m_path;
  if (!editMode_ && !ChooseSaveName(path)) return;
  std::string bytes = WriteTaskFile(m_task);
  // OPEN_ALWAYS writes over the old bytes from the start, while CREATE_ALWAYS empties a file the
  // user agreed to replace.
  HANDLE file = ::CreateFileA(path, GENERIC_WRITE, 0, nullptr, editMode_ ? OPEN_ALWAYS : CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    ErrorBox(IDS_CANT_OPEN_FILE, IDS_MODULE_TASKS, 3);
    return;
  }
  DWORD written = 0;
  BOOL ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  // CloseHandle stands first so that it runs even when the write failed.
  ok = ::CloseHandle(file) && ok && written == bytes.size();
  if (!ok) {
    ErrorBox(IDS_CANT_OPEN_FILE, IDS_MODULE_TASKS, 3);
    return;
  }
  // Set only after a whole write, so a failed save in new mode leaves m_path empty.
  m_path = path;
  EndDialog(IDOK);
}

void CTasksDlg::OnActivate() {
  if (lstrcmpiA(m_task.eventText.c_str(), "User") != 0) {
    AfxMessageBox("Only User Tasks supported at present");
    return;
  }
  // EndDialog only tells the modal loop to stop; this method runs on with m_task intact.
  EndDialog(IDOK);
  if (TheMainWindow) TheMainWindow->OpenDefaultMessageStore();
  // CurrentStoreWindow is read after the store has been asked to open, so the two steps cannot be
  // swapped.
  RunTask(m_task.conditions, m_task.conditionCount, m_task.actionIndex, m_task.confirmDeletes, m_task.spare,
          CurrentStoreWindow);
}

void CTasksDlg::OnHelp() {
  if (CWinApp* app = AfxGetApp()) app->WinHelp(0, HELP_INDEX);
}
