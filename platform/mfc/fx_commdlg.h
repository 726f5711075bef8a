// The common dialogs. Each runs a modal loop of its own, so DoModal asks the modal seam first: under a test
// the script's answer stands in for the user (for the file dialog its text is the path chosen, for the
// font dialog the face name).
#pragma once
#include <windows.h>
#include <commdlg.h>

#include "fx_gdi.h"
#include "fx_string.h"
#include "fx_wnd.h"

class CFileDialog {
 public:
  // The filter's parts are separated by '|' and the whole ends with "||".
  CFileDialog(BOOL openFileDialog, const char* defaultExt = nullptr, const char* fileName = nullptr,
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
              CWnd* parent = nullptr);
  virtual ~CFileDialog() = default;
  virtual INT_PTR DoModal();

  CString GetPathName() const { return fileName_; }
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;

  OPENFILENAMEA m_ofn;

 private:
  BOOL open_;
  char fileName_[MAX_PATH] = {};
  char fileTitle_[MAX_PATH] = {};
  CString filter_, defaultExt_;
};

class CFontDialog {
 public:
  // With CF_PRINTERFONTS or CF_BOTH the printer DC lists the printer's fonts.
  explicit CFontDialog(const LOGFONTA* initial = nullptr, DWORD flags = CF_EFFECTS | CF_SCREENFONTS,
                       CDC* printerDC = nullptr, CWnd* parent = nullptr);
  virtual ~CFontDialog() = default;
  virtual INT_PTR DoModal();

  void GetCurrentFont(LOGFONTA* font) const { *font = m_lf; }
  CString GetFaceName() const { return m_lf.lfFaceName; }
  int GetSize() const { return m_cf.iPointSize; }  // tenths of a point
  int GetWeight() const { return m_lf.lfWeight; }
  BOOL IsBold() const { return m_lf.lfWeight >= FW_SEMIBOLD; }
  BOOL IsItalic() const { return m_lf.lfItalic; }
  COLORREF GetColor() const { return m_cf.rgbColors; }

  CHOOSEFONTA m_cf;
  LOGFONTA m_lf;
};

class CPrintDialog {
 public:
  explicit CPrintDialog(BOOL printSetupOnly,
                        DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                      PD_NOSELECTION,
                        CWnd* parent = nullptr);
  virtual ~CPrintDialog() = default;
  virtual INT_PTR DoModal();
  BOOL GetDefaults();  // the default printer, without a dialog
  HDC CreatePrinterDC();

  CString GetDeviceName() const;
  CString GetDriverName() const;
  CString GetPortName() const;
  DEVMODEA* GetDevMode() const;

  PRINTDLGA m_pd;
};
