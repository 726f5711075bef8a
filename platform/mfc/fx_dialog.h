// CDialog: a dialog from a template of the running module, modal (through the modal seam) or modeless.
#pragma once
#include "fx_wnd.h"

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  explicit CDialog(const char* templateName, CWnd* parent = nullptr);

  virtual INT_PTR DoModal();  // the code given to EndDialog, or -1 when the dialog could not be made
  BOOL Create(UINT templateId, CWnd* parent = nullptr) { return Create(MAKEINTRESOURCEA(templateId), parent); }
  BOOL Create(const char* templateName, CWnd* parent = nullptr);  // modeless
  void EndDialog(int result) { ::EndDialog(m_hWnd, result); }

  virtual BOOL OnInitDialog();  // fills the controls (UpdateData(FALSE)); TRUE: focus to the first control
  virtual void OnOK();          // reads and checks the controls; ends with IDOK when they pass
  virtual void OnCancel();      // ends with IDCANCEL

  void GotoDlgCtrl(CWnd* control);
  void NextDlgCtrl() const { ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
  void PrevDlgCtrl() const { ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
  void SetDefID(UINT id) { ::SendMessageA(m_hWnd, DM_SETDEFID, id, 0); }
  DWORD GetDefID() const { return static_cast<DWORD>(::SendMessageA(m_hWnd, DM_GETDEFID, 0, 0)); }
  void MapDialogRect(LPRECT rect) const { ::MapDialogRect(m_hWnd, rect); }

  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL PreTranslateMessage(MSG* msg) override;

  const char* m_lpszTemplateName = nullptr;
  UINT m_nIDHelp = 0;
  CWnd* m_pParentWnd = nullptr;

 private:
  static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  HWND OwnerWindow() const;

  DECLARE_MESSAGE_MAP()
};
