/*
 * Moves values between dialog members and controls and checks them. UpdateData starts a pass by
 * calling DoDataExchange with a CDataExchange; the DDX_ and DDV_ calls made there share its
 * direction and last control. A failure shows its message, then throws a user exception from Fail
 * that skips the remaining calls and makes UpdateData return FALSE. A check therefore has to
 * follow directly after the exchange of its own control.
 */
#include "fx_ddx.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "fx_app.h"
#include "fx_exception.h"
#include "fx_texts.h"

HWND CDataExchange::PrepareCtrl(int id) {
  HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
  m_hWndLastControl = control;
  m_bEditLastControl = FALSE;
  return control;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND control = PrepareCtrl(id);
  // Set after PrepareCtrl, which clears the flag.
  m_bEditLastControl = TRUE;
  return control;
}

void CDataExchange::Fail() {
  if (m_bSaveAndValidate && m_hWndLastControl) {
    ::SendMessageA(m_pDlgWnd->m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_hWndLastControl), TRUE);
    // 0 to -1 selects the whole text, so that typing replaces the rejected entry.
    if (m_bEditLastControl) ::SendMessageA(m_hWndLastControl, EM_SETSEL, 0, -1);
  }
  AfxThrowUserException();
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  try {
    DoDataExchange(&dx);
    return TRUE;
  } catch (CUserException* e) {
    e->Delete();
    return FALSE;
  }
}

namespace {

CString ControlText(HWND control) {
  CString text;
  int length = ::GetWindowTextLengthA(control);
  ::GetWindowTextA(control, text.GetBufferSetLength(length + 1), length + 1);
  text.ReleaseBuffer();
  return text;
}

[[noreturn]] void FailWith(CDataExchange* dx, const CString& message) {
  AfxMessageBox(message, MB_ICONEXCLAMATION);
  dx->Fail();
}

// Reads a whole number that fills the field but for blanks around it, within [low, high].
bool ParseNumber(const CString& text, long long low, long long high, long long* value) {
  CString trimmed = text;
  trimmed.TrimLeft();
  trimmed.TrimRight();
  // Without this test an empty field would pass as 0, since strtoll would stop at the terminator.
  if (trimmed.IsEmpty()) return false;
  // strtoll sets errno on overflow but does not clear it on success, so an old value would reject
  // a good number.
  errno = 0;
  char* end = nullptr;
  long long parsed = std::strtoll(trimmed, &end, 10);
  // *end is the first character not used: "12a" stops at 'a' and is refused, while " 42 " was
  // trimmed and gives 42. On refusal *value stays unchanged.
  if (errno || *end || parsed < low || parsed > high) return false;
  *value = parsed;
  return true;
}

void ExchangeNumber(CDataExchange* dx, int id, long long& value, long long low, long long high, FxTextId error) {
  HWND control = dx->PrepareEditCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    ::SetWindowTextA(control, std::to_string(value).c_str());
    return;
  }
  if (!ParseNumber(ControlText(control), low, high, &value)) FailWith(dx, FxText(error));
}

// The bounds are passed to Format as 64-bit values, so the message text needs two 64-bit
// conversions.
CString RangeMessage(long long low, long long high) {
  CString text;
  text.Format(FxText(FxTextId::rangeInteger), low, high);
  return text;
}

}  // namespace

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate)
    value = ControlText(control);
  else
    ::SetWindowTextA(control, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
  // Works on a wider copy so that range errors show up before narrowing: 3000000000 is parsed,
  // found above INT_MAX and refused. The exception then leaves the member untouched.
  long long wide = value;
  ExchangeNumber(dx, id, wide, INT_MIN, INT_MAX, FxTextId::parseInteger);
  value = static_cast<int>(wide);
}

void DDX_Text(CDataExchange* dx, int id, UINT& value) {
  long long wide = value;
  // The lower bound of 0 is what refuses "-1"; strtoll itself would accept it.
  ExchangeNumber(dx, id, wide, 0, UINT_MAX, FxTextId::parseUnsigned);
  value = static_cast<UINT>(wide);
}

void DDX_Text(CDataExchange* dx, int id, long& value) {
  long long wide = value;
  ExchangeNumber(dx, id, wide, LONG_MIN, LONG_MAX, FxTextId::parseInteger);
  value = static_cast<long>(wide);
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate)
    value = static_cast<int>(::SendMessageA(control, BM_GETCHECK, 0, 0));
  else
    ::SendMessageA(control, BM_SETCHECK, value, 0);
}

// The group runs from the first radio button to the next control that starts a group.
void DDX_Radio(CDataExchange* dx, int firstId, int& index) {
  HWND control = dx->PrepareCtrl(firstId);
  // Stays -1 if no button in the group is checked.
  if (dx->m_bSaveAndValidate) index = -1;
  int position = 0;
  for (HWND button = control; button; button = ::GetWindow(button, GW_HWNDNEXT)) {
    // The first button normally carries WS_GROUP itself, so it is exempt from the test.
    if (button != control && (::GetWindowLongA(button, GWL_STYLE) & WS_GROUP)) break;
    // Other controls inside the group are passed over without counting: radio, label, radio gives
    // positions 0 and 1.
    if (!(::SendMessageA(button, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) continue;
    if (dx->m_bSaveAndValidate) {
      if (::SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED) index = position;
    } else {
      ::SendMessageA(button, BM_SETCHECK, position == index ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    ++position;
  }
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // The first pass attaches the object; later passes, in either direction, find its window set and
  // do nothing.
  if (!control.m_hWnd && !control.SubclassDlgItem(id, dx->m_pDlgWnd)) AfxThrowNotSupportedException();
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
  if (!dx->m_bSaveAndValidate) {
    // While filling the dialog, the limit is handed to the edit control, so that the user cannot
    // type past it.
    if (dx->m_hWndLastControl && dx->m_bEditLastControl)
      ::SendMessageA(dx->m_hWndLastControl, EM_LIMITTEXT, maxChars, 0);
    return;
  }
  if (value.GetLength() <= maxChars) return;
  CString message;
  message.Format(FxText(FxTextId::maxChars), maxChars);
  FailWith(dx, message);
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue) {
  // Both bounds are allowed values: with 1 to 10, 10 passes and 11 fails. Nothing is checked while
  // filling the controls.
  if (dx->m_bSaveAndValidate && (value < minValue || value > maxValue)) FailWith(dx, RangeMessage(minValue, maxValue));
}

void DDV_MinMaxLong(CDataExchange* dx, long value, long minValue, long maxValue) {
  if (dx->m_bSaveAndValidate && (value < minValue || value > maxValue)) FailWith(dx, RangeMessage(minValue, maxValue));
}

void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minValue, UINT maxValue) {
  if (dx->m_bSaveAndValidate && (value < minValue || value > maxValue)) FailWith(dx, RangeMessage(minValue, maxValue));
}
