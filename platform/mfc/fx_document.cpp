/*
 * Keeps a document's data in step with its views, its template and its file. Loading and saving
 * both go through Serialize on an archive, and exceptions from it end here as a message box and
 * FALSE. The view list drives the lifetime: when the last view leaves an auto-delete document, the
 * document closes and deletes itself. RemoveView and OnCloseDocument can therefore end with the
 * object gone, and callers must not touch it afterwards. Closing asks SaveModified first, which
 * can lead through DoSave to OnSaveDocument.
 */
#include "fx_document.h"

#include "fx_app.h"
#include "fx_archive.h"
#include "fx_commdlg.h"
#include "fx_doctemplate.h"
#include "fx_file.h"
#include "fx_frame.h"
#include "fx_ids.h"
#include "fx_texts.h"
#include "fx_view.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
END_MESSAGE_MAP()

namespace {
// The text is a format string that takes the path as its argument.
void ReportFileFailure(FxTextId text, const char* pathName) {
  CString message;
  message.Format(FxText(text), pathName);
  AfxMessageBox(message, MB_ICONEXCLAMATION);
}
}  // namespace

// The views are unhooked directly, not through RemoveView, which would call OnChangedViewList and
// start closing a document already being destroyed.
CDocument::~CDocument() {
  while (!m_viewList.IsEmpty()) static_cast<CView*>(m_viewList.RemoveHead())->m_pDocument = nullptr;
  if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(const char* title) {
  m_strTitle = title;
  for (POSITION pos = GetFirstViewPosition(); pos;)
    if (CFrameWnd* frame = GetNextView(pos)->GetParentFrame()) frame->OnUpdateFrameTitle(TRUE);
}

void CDocument::SetPathName(const char* pathName, BOOL addToRecentFiles) {
  char full[MAX_PATH];
  if (!::GetFullPathNameA(pathName, sizeof full, full, nullptr)) lstrcpynA(full, pathName, MAX_PATH);
  m_strPathName = full;
  // For "C:\docs\a.txt" the last backslash is at 7, so the title is the text from 8, "a.txt". With
  // no backslash ReverseFind gives -1 and the whole name is used.
  SetTitle(m_strPathName.Mid(m_strPathName.ReverseFind('\\') + 1));
  CWinApp* app = AfxGetApp();
  if (addToRecentFiles && app) app->AddToRecentFileList(m_strPathName);
}

void CDocument::AddView(CView* view) {
  m_viewList.AddTail(view);
  view->m_pDocument = this;
  OnChangedViewList();
}

void CDocument::RemoveView(CView* view) {
  POSITION pos = m_viewList.Find(view);
  if (!pos) return;
  m_viewList.RemoveAt(pos);
  view->m_pDocument = nullptr;
  // Comes last because it may delete this document.
  OnChangedViewList();
}

void CDocument::OnChangedViewList() {
  if (m_viewList.IsEmpty() && m_bAutoDelete) OnCloseDocument();
}

// A null sender leaves no view out. The position moves on before OnUpdate runs.
void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject) {
  for (POSITION pos = GetFirstViewPosition(); pos;) {
    CView* view = GetNextView(pos);
    if (view != sender) view->OnUpdate(sender, hint, hintObject);
  }
}

// Each frame counts once, however many views it holds: two views in one frame and a third in
// another give 2.
int CDocument::CountFrames() const {
  CPtrList frames;
  for (POSITION pos = GetFirstViewPosition(); pos;) {
    CFrameWnd* frame = GetNextView(pos)->GetParentFrame();
    if (frame && !frames.Find(frame)) frames.AddTail(frame);
  }
  return frames.GetCount();
}

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  // With no path, the next plain save asks for a file name.
  m_strPathName.Empty();
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* pathName) {
  CFile file;
  if (!file.Open(pathName, CFile::modeRead | CFile::shareDenyWrite)) {
    ReportFileFailure(FxTextId::openFailed, pathName);
    return FALSE;
  }
  // Done only once the file is open, so a file that cannot be opened leaves the present contents
  // alone.
  DeleteContents();
  try {
    CArchive ar(&file, CArchive::load);
    ar.m_pDocument = this;
    Serialize(ar);
  } catch (CException* e) {
    e->Delete();
    file.Abort();
    // Whatever was read before the failure is dropped, so no half-loaded document remains.
    DeleteContents();
    ReportFileFailure(FxTextId::openFailed, pathName);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

// Written to a file beside the target first, which then replaces it: a failure leaves the old file as it was.
BOOL CDocument::OnSaveDocument(const char* pathName) {
  CString target(pathName);
  // Saving "a.txt" writes "a.txt.$$$" in the same directory.
  CString temporary = target + ".$$$";
  try {
    CFile file(temporary, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
    CArchive ar(&file, CArchive::store);
    ar.m_pDocument = this;
    Serialize(ar);
    // Pushes the archive's buffered data out while the file is still open and a failure can still
    // be caught here.
    ar.Flush();
    // The file was opened without sharing, so it must be closed before it can be moved over the
    // target.
    file.Close();
    if (!::MoveFileExA(temporary, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      CFileException::ThrowOsError(static_cast<LONG>(::GetLastError()), target);
  } catch (CException* e) {
    // The file object is already destroyed when the handler runs, so its handle no longer blocks
    // the deletion below.
    e->Delete();
    ::DeleteFileA(temporary);
    ReportFileFailure(FxTextId::saveFailed, pathName);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::OnCloseDocument() {
  BOOL autoDelete = m_bAutoDelete;
  m_bAutoDelete = FALSE;  // the views going must not delete the document under us
  // One frame may take several views with it, so the head is read again each time instead of
  // walking a position.
  while (!m_viewList.IsEmpty()) {
    auto* view = static_cast<CView*>(m_viewList.GetHead());
    CFrameWnd* frame = view->GetParentFrame();
    if (frame)
      frame->DestroyWindow();
    else
      view->DestroyWindow();
    // A view still listed after its window was destroyed is removed by hand; otherwise the loop
    // would not end.
    if (!m_viewList.IsEmpty() && m_viewList.GetHead() == view) RemoveView(view);
  }
  m_bAutoDelete = autoDelete;
  DeleteContents();
  if (m_bAutoDelete) delete this;
}

BOOL CDocument::SaveModified() {
  if (!IsModified()) return TRUE;
  CString message;
  message.Format(FxText(FxTextId::saveChanges), static_cast<const char*>(m_strTitle));
  switch (AfxMessageBox(message, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDYES:
      // A save that fails, or whose file dialog is cancelled, gives FALSE and so also stops the
      // closing.
      return DoFileSave();
    case IDNO:
      return TRUE;
    default:
      return FALSE;
  }
}

// The question is asked only for the last frame; while another one shows the document, nothing is
// lost.
BOOL CDocument::CanCloseFrame(CFrameWnd* frame) { return CountFrames() > 1 || SaveModified(); }

BOOL CDocument::DoSave(const char* pathName, BOOL replace) {
  CString target(pathName);
  if (target.IsEmpty()) {
    CString filterName, extension;
    if (m_pDocTemplate) {
      m_pDocTemplate->GetDocString(filterName, CDocTemplate::filterName);
      m_pDocTemplate->GetDocString(extension, CDocTemplate::filterExt);
    }
    // Keeps the title up to the first character in the set: "Plan #2" suggests "Plan".
    CString suggested = m_strTitle.SpanExcluding(" #%;/\\:*?\"<>|");
    // "Text files" with ".txt" gives "Text files|*.txt||". The dialog wants the default extension
    // without its dot, hence Mid(1) below.
    CString filter = filterName.IsEmpty() ? CString() : filterName + "|*" + extension + "||";
    CFileDialog dialog(FALSE, extension.IsEmpty() ? nullptr : static_cast<const char*>(extension.Mid(1)), suggested,
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       filter.IsEmpty() ? nullptr : static_cast<const char*>(filter));
    if (dialog.DoModal() != IDOK) return FALSE;
    target = dialog.GetPathName();
  }
  if (!OnSaveDocument(target)) return FALSE;
  // The document takes the new name only after the write succeeded; with replace FALSE it keeps
  // its old one.
  if (replace) SetPathName(target);
  return TRUE;
}

BOOL CDocument::DoFileSave() {
  return DoSave(m_strPathName.IsEmpty() ? nullptr : static_cast<const char*>(m_strPathName));
}

void CDocument::OnFileClose() {
  // OnCloseDocument may delete this document, so nothing follows it.
  if (SaveModified()) OnCloseDocument();
}

BOOL CDocument::OnCmdMsg(UINT id, int code, void* extra, BOOL* probe) {
  if (CCmdTarget::OnCmdMsg(id, code, extra, probe)) return TRUE;
  return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(id, code, extra, probe);
}
