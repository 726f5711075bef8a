// The tests' data dialog: every kind of data exchange and check the framework has.
#pragma once
#include "framework.h"
#include "test_ids.h"

class CDataDialog : public CDialog {
 public:
  explicit CDataDialog(CWnd* parent = nullptr) : CDialog(IDD_DATA, parent) {}
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, IDC_NAME, name);
    DDV_MaxChars(dx, name, 8);
    DDX_Text(dx, IDC_COUNT, count);
    DDV_MinMaxInt(dx, count, 1, 16);
    DDX_Text(dx, IDC_AMOUNT, size);
    DDX_Text(dx, IDC_TOTAL, total);
    DDX_Check(dx, IDC_KEEP, keep);
    DDX_Radio(dx, IDC_DAILY, period);
  }

  CString name = "Ann";
  int count = 8;
  UINT size = 4000000000u;
  long total = -70000;
  int keep = 1;
  int period = 1;
};
