// The merge dialog of the earlier version's personal and automatic address books. Nothing opens it.
#pragma once

#include <string>

#include "framework.h"

// One of the two earlier books: its field, its Browse button and its texts.
struct EarlierBookField {
  int edit;
  int browse;
  const char* fileName;
  const char* title;
  const char* kind;
  const char* missing;
};

class CMergeBooksDlg : public CDialog {
 public:
  CMergeBooksDlg(const std::string& containerPath, CWnd* parent);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnBrowsePersonal();
  void OnBrowseAutomatic();
  DECLARE_MESSAGE_MAP()

 private:
  void Browse(const EarlierBookField& book, int nextControl);
  // The field's path, a directory completed with the file name; false (the field cleared, Browse run)
  // when it names no file.
  bool CheckField(const EarlierBookField& book, int nextControl);
  std::string Field(int edit) const;

  std::string containerPath_;
  std::string lastDirectory_;
};
