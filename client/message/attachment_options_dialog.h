// CAttachmentOptionsDlg: how a file attached to a message being composed is sent (dialog 1600): its data
// included, its file name only, or automatic; Delete removes the attachment.
#pragma once

#include "framework.h"

class CAttachmentOptionsDlg : public CDialog {
 public:
  // Results besides OK (1) and Cancel (2).
  static const int kDelete = 8;

  CAttachmentOptionsDlg(const char* fileName, LONG method, CWnd* parent);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;
  void OnInclude() { method_ = 3; }
  void OnNameOnly() { method_ = 4; }
  void OnAutomatic() { method_ = 2; }
  void OnDelete() { EndDialog(kDelete); }
  void OnHelp();

  LONG method_;
  CString fileName_;

  DECLARE_MESSAGE_MAP()
};
