// The task editor: a rule of an event, up to three conditions and an action, kept as a ".tsk" file in the
// mail directory. Nothing in the program opens it.
#pragma once

#include "framework.h"
#include "task_file.h"

class CTasksDlg : public CDialog {
 public:
  // New mode without a path; edit mode with the task file's.
  explicit CTasksDlg(CWnd* parent = nullptr, const char* editPath = nullptr);
  // Edit mode reads the task file first: its boxes come before the dialog.
  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  // Enter or OK: runs the button of the list that has the focus, saves on the OK button, else nothing.
  void OnOK() override;

  CTaskData m_task;
  CString m_path;  // the task file: edit mode's, or the one a save in new mode wrote

 private:
  void OnSetEvent();
  void OnAddCondition();
  void OnEditConditions();
  void OnSetAction();
  void OnActivate();
  void OnHelp();

  void ReadTask();
  bool AskCondition(int match, int index, CTaskCondition& condition);
  bool ChooseSaveName(CString& path);
  void Save();
  void UpdateSummary();
  int Selection(int listId) const;

  bool editMode_;
  DECLARE_MESSAGE_MAP()
};
