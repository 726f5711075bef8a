// Print preview: a window of its own over the view's window that shows one page at a time, drawn by the
// view's own printing code into a metafile, with Next Page, Prev Page and Close. Closing it, or the view's
// end, ends the preview's print run.
#pragma once
#include <map>
#include <memory>

#include "fx_controls.h"
#include "fx_print.h"
#include "fx_wnd.h"

class CView;

class FxPrintPreview : public CWnd {
 public:
  FxPrintPreview(CView* view, std::unique_ptr<CPrintInfo> info);
  ~FxPrintPreview() override;
  BOOL Open();  // begins the run and shows the page the view chose as current (the first when none)

  UINT GetCurrentPage() const { return page_; }
  BOOL PageExists(UINT page);
  BOOL GoToPage(UINT page);
  HENHMETAFILE GetPageMetafile(UINT page);  // drawn on first use; null past the end

  void PostNcDestroy() override { delete this; }
  void OnPaint();
  void OnSize(UINT type, int cx, int cy);
  void OnDestroy();
  void OnNextPage() { GoToPage(page_ + 1); }
  void OnPrevPage() { GoToPage(page_ - 1); }
  void OnClosePreview() { DestroyWindow(); }

 private:
  void UpdateButtons();
  CView* view_;
  std::unique_ptr<CPrintInfo> info_;
  std::map<UINT, HENHMETAFILE> pages_;  // owned by the info's printer
  UINT page_ = 0;
  bool begun_ = false;
  CButton next_, previous_, close_;

  DECLARE_MESSAGE_MAP()
};
