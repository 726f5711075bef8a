/*
 * Keeps the document's contents in the edit control of its first view: storing, loading and
 * clearing act on that control, and do nothing without an edit view there.
 */
#include "message_doc.h"

IMPLEMENT_DYNCREATE(CDoc, CDocument)
IMPLEMENT_DYNCREATE(CDocNoSave, CDoc)

namespace {
CEditView* FirstEditView(const CDocument& doc) {
  POSITION pos = doc.GetFirstViewPosition();
  CView* view = pos ? doc.GetNextView(pos) : nullptr;
  return view && view->IsKindOf(RUNTIME_CLASS(CEditView)) ? static_cast<CEditView*>(view) : nullptr;
}
}  // namespace

void CDoc::Serialize(CArchive& ar) {
  if (CEditView* view = FirstEditView(*this)) view->SerializeRaw(ar);
}

// The framework also calls this while closing, when the views may already be gone.
void CDoc::DeleteContents() {
  if (CEditView* view = FirstEditView(*this)) view->SetWindowText("");
}
