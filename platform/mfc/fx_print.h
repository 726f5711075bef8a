// Printing: what one print run knows (CPrintInfo), where its pages go (a printer, or enhanced metafiles in
// memory or on disk), and reading a recorded page back.
#pragma once
#include <windows.h>

#include <memory>
#include <vector>

#include "fx_gdi.h"
#include "fx_geometry.h"
#include "fx_string.h"

class CPrintDialog;

// The pages of one run. The attribute DC measures; each page has a DC of its own between StartPage and EndPage.
class FxPrintTarget {
 public:
  virtual ~FxPrintTarget() = default;
  virtual CDC& AttributeDC() = 0;
  virtual CRect PageRect() = 0;  // the printable area in the page DC's units
  virtual BOOL StartDoc(const char* title) = 0;
  virtual CDC* StartPage() = 0;
  virtual BOOL EndPage() = 0;
  virtual void EndDoc() = 0;
  virtual void AbortDoc() = 0;
};

// A printer's DC (taken over; deleted with the target).
std::unique_ptr<FxPrintTarget> FxNewPrinterTarget(HDC printer);

// Pages recorded as enhanced metafiles, measured on a printer's DC (taken over) or else on the screen at the
// size of a letter page (8.5 by 11 inches). With a base path each page is also written as <base><n>.emf, n
// from 1.
class FxMetafilePrinter : public FxPrintTarget {
 public:
  explicit FxMetafilePrinter(const char* basePath = nullptr, HDC reference = nullptr);
  ~FxMetafilePrinter() override;

  CDC& AttributeDC() override { return reference_; }
  CRect PageRect() override { return CRect(0, 0, size_.cx, size_.cy); }
  BOOL StartDoc(const char* title) override;
  CDC* StartPage() override;
  BOOL EndPage() override;
  void EndDoc() override {}
  void AbortDoc() override {}

  int GetPageCount() const { return static_cast<int>(pages_.size()); }
  HENHMETAFILE GetPage(int index) const { return pages_[index]; }  // from 0; the printer keeps it

 private:
  CDC reference_;
  CDC page_;
  CSize size_;
  CString base_, title_;
  std::vector<HENHMETAFILE> pages_;
};

// The text a recorded page draws, in drawing order, and how many records of one kind it holds.
struct FxPageText {
  CPoint at;
  CString text;
};
std::vector<FxPageText> FxMetafileTexts(HENHMETAFILE page);
int FxMetafileRecordCount(HENHMETAFILE page, DWORD recordType);
CString FxMetafileDescription(HENHMETAFILE page);  // the job title recorded with the page

// One print run or preview: the dialog's choices, the page being printed and its drawing rectangle.
class CPrintInfo {
 public:
  CPrintInfo();
  ~CPrintInfo();
  CPrintInfo(const CPrintInfo&) = delete;
  CPrintInfo& operator=(const CPrintInfo&) = delete;

  void SetMinPage(UINT page) { minPage_ = page; }
  void SetMaxPage(UINT page) { maxPage_ = page; }
  UINT GetMinPage() const { return minPage_; }
  UINT GetMaxPage() const { return maxPage_; }  // 0xFFFF while unknown
  UINT GetFromPage() const { return minPage_; }
  UINT GetToPage() const { return maxPage_; }

  std::unique_ptr<CPrintDialog> m_pPD;
  BOOL m_bPreview = FALSE;
  BOOL m_bContinuePrinting = TRUE;  // cleared by OnPrepareDC after the last page
  UINT m_nCurPage = 1;
  CRect m_rectDraw;  // set for each page before OnPrint; the page's usable area
  std::unique_ptr<FxPrintTarget> m_pTarget;

 private:
  UINT minPage_ = 1;
  UINT maxPage_ = 0xFFFF;
};
