// The small dialogs of the task editor: the question box, the time period, a date or a search condition,
// the list of conditions, the confirm-deletes choice and the DLL or program path.
#pragma once

#include <string>

#include "framework.h"
#include "task_file.h"

std::string TaskText(UINT id);

// TASKS_CONFIRM_BOX with a question: IDOK or IDCANCEL.
INT_PTR AskTaskQuestion(CWnd* parent, UINT textId);

class CSpecifyTimeDlg : public CDialog {
 public:
  explicit CSpecifyTimeDlg(CWnd* parent);
  BOOL OnInitDialog() override;
  void OnOK() override;
  std::string m_eventText;  // "Every n Minutes" or "At h:m:s"
};

// A condition of a field: the date dialog for Date, the search dialog for the others. And or Or is asked
// from the second condition on.
class CConditionDlg : public CDialog {
 public:
  CConditionDlg(CWnd* parent, int match, bool askAndOr);
  BOOL OnInitDialog() override;
  void OnOK() override;
  std::string m_op, m_value, m_andOr;

 private:
  std::string CheckedText(int firstId, int lastId) const;
  int match_;
  bool askAndOr_;
};

class CEditConditionsDlg : public CDialog {
 public:
  CEditConditionsDlg(CWnd* parent, CTaskData& task);
  BOOL OnInitDialog() override;
  void OnOK() override;
  int m_chosen = -1;

 private:
  void OnReset();
  void Fill();
  CTaskData& task_;
  DECLARE_MESSAGE_MAP()
};

class CConfirmDeletesDlg : public CDialog {
 public:
  CConfirmDeletesDlg(CWnd* parent, int confirm);
  void DoDataExchange(CDataExchange* dx) override;
  int m_confirm;
};

class CSpecifyDllExeDlg : public CDialog {
 public:
  CSpecifyDllExeDlg(CWnd* parent, bool exe);
  BOOL OnInitDialog() override;
  void OnOK() override;
  CString m_path;

 private:
  void OnBrowse();
  bool exe_;
  DECLARE_MESSAGE_MAP()
};

// The open-file dialog for the text file of Save To Text File: false on Cancel.
bool ChooseTaskTextFile(CWnd* parent, CString& path);
