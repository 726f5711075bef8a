/*
 * Puts up the client's message boxes and one positioned confirmation dialog. The functions that
 * take a string number load the text and end, like those that take text directly, in
 * modal::ShowMessageBox, with a caption from FaultCaption or ProgramTitle. ConfirmDialog instead
 * runs CConfirmDlg, which sizes itself to its text, and reduces the outcome to 1 or 2.
 */
#include "boxes.h"

#include "modal.h"
#include "resource.h"
#include "window_helpers.h"

namespace {}  // namespace

CString ProgramTitle() { return LoadedString(IDS_PROGRAM_TITLE); }

CString FaultCaption(bool error, UINT moduleId, int number) {
  CString caption;
  // The temporary string from LoadedString lives until the end of this statement, so the pointer
  // stays valid during Format. The cast is needed because a CString object should not be passed
  // for "%s" as it is.
  caption.Format(error ? "Error %d, in module %s" : "Warning %d, in module %s", number,
                 static_cast<const char*>(LoadedString(moduleId)));
  return caption;
}

void ErrorBoxText(const char* text, UINT moduleId, int number) {
  // With no owner window, MB_TASKMODAL is what blocks the thread's other top-level windows while
  // the box is up.
  modal::ShowMessageBox(nullptr, text, FaultCaption(true, moduleId, number), MB_TASKMODAL | MB_ICONSTOP);
}

void ErrorBox(UINT textId, UINT moduleId, int number) { ErrorBoxText(LoadedString(textId), moduleId, number); }

void WarningBox(UINT textId, UINT moduleId, int number) {
  modal::ShowMessageBox(nullptr, LoadedString(textId), FaultCaption(false, moduleId, number),
                        MB_TASKMODAL | MB_ICONEXCLAMATION);
}

int ConfirmBoxText(const char* text) {
  return modal::ShowMessageBox(nullptr, text, ProgramTitle(), MB_TASKMODAL | MB_ICONQUESTION | MB_OKCANCEL);
}

int ConfirmBox(UINT textId) { return ConfirmBoxText(LoadedString(textId)); }

void InfoBox(UINT textId) { modal::ShowMessageBox(nullptr, LoadedString(textId), ProgramTitle(), MB_ICONINFORMATION); }

namespace {

class CConfirmDlg : public CDialog {
 public:
  CConfirmDlg(int x, int y, const CString& text) : CDialog("CONFIRM_BOX"), x_(x), y_(y), text_(text) {}
  int Result() const { return result_; }

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    CRect rect;
    GetWindowRect(rect);
    CPoint at = ClampToScreen(x_, y_, rect.Width(), rect.Height());
    SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    CClientDC dc(this);
    // A new device context holds the system font; the dialog's own font must be selected for the
    // measurement to fit the label.
    CFont* old = dc.SelectObject(GetFont());
    TEXTMETRICA metrics = {};
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(old);
    // An estimate from the average width, not a measurement of the text. With an average of 6, a
    // text of 20 characters gives 7 * 20 = 140, so the dialog becomes 175 pixels wide and the
    // label 165.
    int perCharacter = metrics.tmAveCharWidth + 1;
    SetWindowPos(nullptr, 0, 0, perCharacter * text_.GetLength() + 35, rect.Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (CWnd* label = GetDlgItem(IDC_CONFIRM_TEXT)) {
      CRect place;
      label->GetWindowRect(place);
      ScreenToClient(place);
      label->SetWindowPos(nullptr, 0, 0, perCharacter * text_.GetLength() + 25, 20,
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      label->SetWindowText(text_);
    }
    SetWindowText(ProgramTitle());
    return TRUE;
  }
  void OnOK() override {
    // EndDialog gets the same number that result_ keeps, so DoModal and Result agree.
    result_ = 1;
    EndDialog(1);
  }
  void OnCancel() override {
    result_ = 2;
    EndDialog(2);
  }

 private:
  int x_, y_;
  CString text_;
  // Stands at Cancel until OK is pressed.
  int result_ = 2;
};

}  // namespace

int ConfirmDialog(UINT textId, int x, int y) {
  CConfirmDlg dialog(x, y, LoadedString(textId));
  INT_PTR result = dialog.DoModal();
  // Whatever is not 1 counts as Cancel, including the -1 of a dialog that could not be created.
  return result == 1 ? 1 : 2;
}
