// Dialog data exchange: DDX_ routines move a value between a member and a control, in the direction the
// exchange says; DDV_ routines check a value read from a control. A failed read or check shows the
// framework's message, puts the focus back on the control and ends the exchange (UpdateData gives FALSE).
#pragma once
#include "fx_string.h"
#include "fx_wnd.h"

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

  HWND PrepareCtrl(int id);      // the control, remembered for a following check
  HWND PrepareEditCtrl(int id);  // the same, for an edit control, whose text is selected on failure
  [[noreturn]] void Fail();

  BOOL m_bSaveAndValidate;  // TRUE: controls to members, with checks
  CWnd* m_pDlgWnd;
  HWND m_hWndLastControl = nullptr;
  BOOL m_bEditLastControl = FALSE;
};

void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
void DDX_Radio(CDataExchange* dx, int firstId, int& index);  // -1: none of the group
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);
void DDV_MinMaxLong(CDataExchange* dx, long value, long minValue, long maxValue);
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minValue, UINT maxValue);
