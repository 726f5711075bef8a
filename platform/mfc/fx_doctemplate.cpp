/*
 * Builds a document together with its frame and view from three runtime classes and one resource
 * id, and keeps a list of the documents it made. Opening runs in a fixed order: create the
 * document, create the frame around it, fill the document, then do the first update of the views.
 * The list and each document's m_pDocTemplate are changed together, so either side can go first
 * without leaving the other a dangling pointer. The list does not own the documents; closing them
 * is what deletes them.
 */
#include "fx_doctemplate.h"

#include "fx_document.h"
#include "fx_frame.h"
#include "fx_module.h"
#include "fx_texts.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT id, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                           const CRuntimeClass* viewClass)
    : m_nIDResource(id), m_pDocClass(docClass), m_pFrameClass(frameClass), m_pViewClass(viewClass) {
  m_strDocStrings.LoadString(id);
}

// Documents that outlive the template lose their back pointer here; otherwise their destructor
// would call RemoveDocument on a template that is gone.
CDocTemplate::~CDocTemplate() {
  while (!docs_.IsEmpty()) static_cast<CDocument*>(docs_.RemoveHead())->m_pDocTemplate = nullptr;
}

// Cuts one leading field off per step, then takes the text up to the next newline. For
// "Main\nSheet\nNew" and index 1, rest becomes "Sheet\nNew" and text "Sheet". A field that is
// present but empty also gives FALSE.
BOOL CDocTemplate::GetDocString(CString& text, DocStringIndex index) const {
  CString rest = m_strDocStrings;
  for (int field = 0; field < index; ++field) {
    int newline = rest.Find('\n');
    if (newline < 0) {
      text.Empty();
      return FALSE;
    }
    rest = rest.Mid(newline + 1);
  }
  text = rest.SpanExcluding("\n");
  return !text.IsEmpty();
}

void CDocTemplate::AddDocument(CDocument* doc) {
  docs_.AddTail(doc);
  doc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* doc) {
  if (POSITION pos = docs_.Find(doc)) docs_.RemoveAt(pos);
  doc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument() {
  CObject* object = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
  // An object of another class is discarded before the downcast below, which does no check of its
  // own. Deleting null is harmless when CreateObject gave nothing.
  if (!object || !object->IsKindOf(RUNTIME_CLASS(CDocument))) {
    delete object;
    return nullptr;
  }
  auto* doc = static_cast<CDocument*>(object);
  AddDocument(doc);
  return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* doc, CFrameWnd* other) {
  // The context travels through LoadFrame, so that window creation can learn which view class to
  // make and which document to attach.
  CCreateContext context;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pCurrentDoc = doc;
  context.m_pNewDocTemplate = this;
  context.m_pCurrentFrame = other;
  CObject* object = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
  if (!object || !object->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
    delete object;
    return nullptr;
  }
  auto* frame = static_cast<CFrameWnd*>(object);
  if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
    if (!frame->m_hWnd) delete frame;  // a frame whose window was made deleted itself
    return nullptr;
  }
  return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible) {
  frame->InitialUpdateFrame(doc, makeVisible);
}

// Stops at the first document whose SaveModified says no; those before it may already have been
// saved.
BOOL CDocTemplate::SaveAllModified() {
  for (POSITION pos = GetFirstDocPosition(); pos;)
    if (!GetNextDoc(pos)->SaveModified()) return FALSE;
  return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL endSession) {
  // The head is read afresh on each pass, because a document that closes normally deletes itself
  // and leaves the list through its destructor.
  while (!docs_.IsEmpty()) {
    auto* doc = static_cast<CDocument*>(docs_.GetHead());
    doc->OnCloseDocument();
    if (!docs_.IsEmpty() && docs_.GetHead() == doc) RemoveDocument(doc);  // one that stays is let go
  }
}

CMultiDocTemplate::CMultiDocTemplate(UINT id, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                                     const CRuntimeClass* viewClass)
    : CDocTemplate(id, docClass, frameClass, viewClass) {
  HINSTANCE resources = AfxGetResourceHandle();
  if (::FindResourceA(resources, MAKEINTRESOURCEA(id), RT_MENU))
    m_hMenuShared = ::LoadMenuA(resources, MAKEINTRESOURCEA(id));
  m_hAccelTable = ::LoadAcceleratorsA(resources, MAKEINTRESOURCEA(id));
}

CMultiDocTemplate::~CMultiDocTemplate() {
  if (m_hMenuShared) ::DestroyMenu(m_hMenuShared);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(const char* pathName, BOOL makeVisible) {
  CDocument* doc = CreateNewDocument();
  if (!doc) return nullptr;
  BOOL autoDelete = doc->m_bAutoDelete;
  doc->m_bAutoDelete = FALSE;  // a frame that fails must not take the document with it
  CFrameWnd* frame = CreateNewFrame(doc, nullptr);
  doc->m_bAutoDelete = autoDelete;
  if (!frame) {
    // The document's destructor also takes it off this template's list.
    delete doc;
    return nullptr;
  }
  if (!pathName) {
    // The title is set before OnNewDocument, so an override there can still replace it.
    SetDefaultTitle(doc);
    if (!doc->OnNewDocument()) {
      // The document is not deleted here: auto-delete is back on, so it goes when its last view is
      // removed.
      frame->DestroyWindow();
      return nullptr;
    }
    // Counted only after success, so a failed attempt does not use up a number.
    ++m_nUntitledCount;
  } else {
    if (!doc->OnOpenDocument(pathName)) {
      frame->DestroyWindow();
      return nullptr;
    }
    doc->SetPathName(pathName);
  }
  InitialUpdateFrame(frame, doc, makeVisible);
  return doc;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* doc) {
  CString name;
  if (!GetDocString(name, docName)) {
    doc->SetTitle(FxText(FxTextId::untitled));
    return;
  }
  CString title;
  // With the name "Sheet" and a count of 0 the title is "Sheet1"; the next one made is "Sheet2".
  title.Format("%s%u", static_cast<const char*>(name), m_nUntitledCount + 1);
  doc->SetTitle(title);
}
