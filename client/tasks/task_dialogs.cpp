/*
 * Collects one answer per modal dialog and leaves it in public members, which the caller reads
 * after DoModal returns IDOK. OnInitDialog fills the controls; OnOK checks them where a check is
 * needed, and either shows a warning box and stays open or stores the result and ends the dialog.
 * CEditConditionsDlg differs in holding a reference to the caller's task, so its Reset changes
 * that task at once. The wording comes from string resources through TaskText, and a run of names
 * such as the months is a first id plus an index.
 */
#include "task_dialogs.h"

#include <cstdio>
#include <cstdlib>

#include "boxes.h"
#include "resource.h"

namespace {

const int kMaxSearchText = 79;

class CTaskQuestionDlg : public CDialog {
 public:
  CTaskQuestionDlg(CWnd* parent, UINT textId) : CDialog("TASKS_CONFIRM_BOX", parent), textId_(textId) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_TASK_CONFIRM_TEXT, TaskText(textId_).c_str());
    return TRUE;
  }

 private:
  UINT textId_;
};

std::string DlgText(const CWnd* dialog, int id) {
  CString text;
  dialog->GetDlgItemText(id, text);
  return text.str();
}

// atoi gives 0 for empty text or letters and drops leading zeros, so "05" becomes 5.
int DlgNumber(const CWnd* dialog, int id) { return std::atoi(DlgText(dialog, id).c_str()); }

}  // namespace

std::string TaskText(UINT id) {
  CString text;
  text.LoadString(id);
  return text.str();
}

INT_PTR AskTaskQuestion(CWnd* parent, UINT textId) {
  CTaskQuestionDlg question(parent, textId);
  return question.DoModal();
}

CSpecifyTimeDlg::CSpecifyTimeDlg(CWnd* parent) : CDialog("SPECIFY_TIME", parent) {}

BOOL CSpecifyTimeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CheckDlgButton(IDC_TASK_EVERY, BST_CHECKED);
  SetDlgItemInt(IDC_TASK_MINUTES, 10);
  SYSTEMTIME now;
  ::GetLocalTime(&now);
  SetDlgItemInt(IDC_TASK_HOUR, now.wHour);
  SetDlgItemInt(IDC_TASK_MINUTE, now.wMinute);
  SetDlgItemInt(IDC_TASK_SECOND, now.wSecond);
  return TRUE;
}

// Numbers are joined without padding: 9, 5 and 0 give "At 9:5:0".
void CSpecifyTimeDlg::OnOK() {
  if (IsDlgButtonChecked(IDC_TASK_AT)) {
    m_eventText = "At " + std::to_string(DlgNumber(this, IDC_TASK_HOUR)) + ":" +
                  std::to_string(DlgNumber(this, IDC_TASK_MINUTE)) + ":" +
                  std::to_string(DlgNumber(this, IDC_TASK_SECOND));
  } else {
    m_eventText = TaskText(IDS_TASK_EVERY) + " " + std::to_string(DlgNumber(this, IDC_TASK_MINUTES)) + " " +
                  TaskText(IDS_TASK_MINUTES);
  }
  EndDialog(IDOK);
}

CConditionDlg::CConditionDlg(CWnd* parent, int match, bool askAndOr)
    : CDialog(match == kMatchDate ? "SPECIFY_DATE" : "SPECIFY_SEARCH", parent), match_(match), askAndOr_(askAndOr) {}

BOOL CConditionDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (match_ == kMatchDate) {
    SYSTEMTIME today;
    ::GetLocalTime(&today);
    // A month's place in the list is its number less one, which OnOK relies on when it adds 1 to
    // the selection, so the box must keep the order of insertion.
    for (int month = 0; month < 12; ++month)
      SendDlgItemMessage(IDC_TASK_MONTH, CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(TaskText(IDS_TASK_MONTH_FIRST + month).c_str()));
    SendDlgItemMessage(IDC_TASK_MONTH, CB_SETCURSEL, today.wMonth - 1);
    SetDlgItemInt(IDC_TASK_DAY, today.wDay);
    SetDlgItemInt(IDC_TASK_YEAR, today.wYear);
    CheckDlgButton(IDC_TASK_IS_EQUAL, BST_CHECKED);
  } else {
    SetWindowText(TaskText(IDS_TASK_SEARCH_FOR).c_str());
    SetDlgItemText(IDC_TASK_FIELD_LABEL, (TaskText(IDS_TASK_MATCH_FIRST + match_) + " : ").c_str());
    SendDlgItemMessage(IDC_TASK_SEARCH_TEXT, EM_LIMITTEXT, kMaxSearchText);
    CheckDlgButton(IDC_TASK_CONTAINS, BST_CHECKED);
  }
  CheckDlgButton(IDC_TASK_AND, BST_CHECKED);
  // The first condition has nothing to join, so both buttons are greyed; And stays checked and
  // m_andOr still gets its text.
  GetDlgItem(IDC_TASK_AND)->EnableWindow(askAndOr_);
  GetDlgItem(IDC_TASK_OR)->EnableWindow(askAndOr_);
  return TRUE;
}

// The operator is the checked button's text without its mnemonic mark.
std::string CConditionDlg::CheckedText(int firstId, int lastId) const {
  // Needs the ids of a button group to be consecutive, first to last.
  for (int id = firstId; id <= lastId; ++id) {
    if (!IsDlgButtonChecked(id)) continue;
    std::string text = DlgText(this, id), plain;
    for (char c : text)
      if (c != '&') plain += c;
    return plain;
  }
  return std::string();
}

void CConditionDlg::OnOK() {
  if (match_ == kMatchDate) {
    int day = DlgNumber(this, IDC_TASK_DAY), year = DlgNumber(this, IDC_TASK_YEAR);
    // CB_GETCURSEL gives -1 without a selection, so the month passed to the check is then 0.
    int month = static_cast<int>(SendDlgItemMessage(IDC_TASK_MONTH, CB_GETCURSEL)) + 1;
    if (!ValidTaskDate(day, month, year)) {
      WarningBox(IDS_TASK_INVALID_DATE, IDS_MODULE_TASKS, 6);
      return;
    }
    m_value = std::to_string(day) + " " + TaskText(IDS_TASK_MONTH_FIRST + month - 1) + " " + std::to_string(year);
    m_op = CheckedText(IDC_TASK_IS_EQUAL, IDC_TASK_IS_GREATER);
  } else {
    // EM_LIMITTEXT limits typing but not text set by code, so the length is cut again here.
    m_value = DlgText(this, IDC_TASK_SEARCH_TEXT).substr(0, kMaxSearchText);
    m_op = CheckedText(IDC_TASK_CONTAINS, IDC_TASK_NOT_EQUAL_TO);
  }
  m_andOr = TaskText(IsDlgButtonChecked(IDC_TASK_OR) ? IDS_TASK_OR : IDS_TASK_AND);
  EndDialog(IDOK);
}

BEGIN_MESSAGE_MAP(CEditConditionsDlg, CDialog)
ON_BN_CLICKED(IDC_TASK_RESET, OnReset)
ON_LBN_DBLCLK(IDC_TASK_CONDITIONS, OnOK)
END_MESSAGE_MAP()

CEditConditionsDlg::CEditConditionsDlg(CWnd* parent, CTaskData& task)
    : CDialog("EDIT_CONDITIONS", parent), task_(task) {}

BOOL CEditConditionsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  Fill();
  return TRUE;
}

// Rows follow the order of the conditions array, because OnOK uses the selected row as the index
// into it.
void CEditConditionsDlg::Fill() {
  SendDlgItemMessage(IDC_TASK_CONDITIONS, LB_RESETCONTENT);
  for (int i = 0; i < task_.conditionCount && i < kMaxTaskConditions; ++i) {
    const CTaskCondition& c = task_.conditions[i];
    std::string row = c.label + " " + c.op + " \"" + c.value + "\"";
    SendDlgItemMessage(IDC_TASK_CONDITIONS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
  }
}

void CEditConditionsDlg::OnReset() {
  // These are the caller's own conditions: leaving with Cancel afterwards does not bring them
  // back.
  for (CTaskCondition& c : task_.conditions) c = CTaskCondition();
  task_.conditionCount = 0;
  task_.andOr = 0;
  Fill();
}

void CEditConditionsDlg::OnOK() {
  int chosen = static_cast<int>(SendDlgItemMessage(IDC_TASK_CONDITIONS, LB_GETCURSEL));
  // LB_GETCURSEL gives -1 when no row is selected, as after a reset.
  if (chosen < 0 || chosen >= task_.conditionCount) {
    WarningBox(IDS_TASK_NO_SUCH_CONDITION, IDS_MODULE_TASKS, 4);
    return;
  }
  m_chosen = chosen;
  EndDialog(IDOK);
}

CConfirmDeletesDlg::CConfirmDeletesDlg(CWnd* parent, int confirm)
    : CDialog("CONFIRM_DELETES", parent), m_confirm(confirm) {}

// CDialog runs this when the dialog opens and again on OK, so Cancel leaves m_confirm as the
// constructor set it.
void CConfirmDeletesDlg::DoDataExchange(CDataExchange* dx) { DDX_Check(dx, IDC_TASK_CONFIRM_DELETES, m_confirm); }

BEGIN_MESSAGE_MAP(CSpecifyDllExeDlg, CDialog)
ON_BN_CLICKED(IDC_TASK_BROWSE, OnBrowse)
END_MESSAGE_MAP()

CSpecifyDllExeDlg::CSpecifyDllExeDlg(CWnd* parent, bool exe) : CDialog("SPECIFY_DLLEXE", parent), exe_(exe) {}

BOOL CSpecifyDllExeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (exe_) {
    SetWindowText(TaskText(IDS_TASK_SPECIFY_EXE).c_str());
    SetDlgItemText(IDC_TASK_PATH_LABEL, TaskText(IDS_TASK_EXE_PATH).c_str());
  }
  return TRUE;
}

void CSpecifyDllExeDlg::OnBrowse() {
  const char* filter =
      exe_ ? "Executable Files (*.exe)|*.exe|All Files (*.*)|*.*||" : "DLL Files (*.*)|*.dll|All Files (*.*)|*.*||";
  CFileDialog browse(TRUE, exe_ ? "exe" : "dll", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter, this);
  if (browse.DoModal() == IDOK) SetDlgItemText(IDC_TASK_PATH, browse.GetPathName());
}

void CSpecifyDllExeDlg::OnOK() {
  GetDlgItemText(IDC_TASK_PATH, m_path);
  DWORD attributes = ::GetFileAttributesA(m_path);
  // Browse already insists on an existing file, but a path can also be typed; a folder has valid
  // attributes and needs its own test.
  if (m_path.IsEmpty() || attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    WarningBox(IDS_TASK_FILE_NOT_FOUND, IDS_MODULE_TASKS, 5);
    return;
  }
  EndDialog(IDOK);
}

bool ChooseTaskTextFile(CWnd* parent, CString& path) {
  // No OFN_FILEMUSTEXIST here: the name of a file yet to be created is accepted.
  CFileDialog choose(TRUE, "txt", nullptr, OFN_HIDEREADONLY, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", parent);
  if (choose.DoModal() != IDOK) return false;
  path = choose.GetPathName();
  return true;
}
