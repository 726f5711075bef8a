// Document templates: which document, frame and view classes make up one kind of window, with the
// resource id that carries its menu, accelerators, icon and document strings.
#pragma once
#include "fx_cmdtarget.h"
#include "fx_collections.h"
#include "fx_string.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
  DECLARE_DYNAMIC(CDocTemplate)
 public:
  // The fields of the document string, '\n' between them.
  enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

  ~CDocTemplate() override;
  virtual BOOL GetDocString(CString& text, DocStringIndex index) const;
  virtual CDocument* OpenDocumentFile(const char* pathName, BOOL makeVisible = TRUE) = 0;
  virtual void SetDefaultTitle(CDocument* doc) = 0;

  POSITION GetFirstDocPosition() const { return docs_.GetHeadPosition(); }
  CDocument* GetNextDoc(POSITION& pos) const { return static_cast<CDocument*>(docs_.GetNext(pos)); }
  virtual void AddDocument(CDocument* doc);
  virtual void RemoveDocument(CDocument* doc);

  virtual CDocument* CreateNewDocument();
  virtual CFrameWnd* CreateNewFrame(CDocument* doc, CFrameWnd* other);
  virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible = TRUE);
  virtual BOOL SaveAllModified();
  virtual void CloseAllDocuments(BOOL endSession);

  UINT m_nIDResource;
  const CRuntimeClass* m_pDocClass;
  const CRuntimeClass* m_pFrameClass;
  const CRuntimeClass* m_pViewClass;
  CString m_strDocStrings;

 protected:
  CDocTemplate(UINT id, const CRuntimeClass* docClass, const CRuntimeClass* frameClass, const CRuntimeClass* viewClass);
  CPtrList docs_;
};

class CMultiDocTemplate : public CDocTemplate {
  DECLARE_DYNAMIC(CMultiDocTemplate)
 public:
  CMultiDocTemplate(UINT id, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                    const CRuntimeClass* viewClass);
  ~CMultiDocTemplate() override;

  // A new document (no path: a fresh one with the default title) in a new frame.
  CDocument* OpenDocumentFile(const char* pathName, BOOL makeVisible = TRUE) override;
  // The document name field and a number; without one, the framework's "Untitled".
  void SetDefaultTitle(CDocument* doc) override;

  HMENU m_hMenuShared = nullptr;
  HACCEL m_hAccelTable = nullptr;
  UINT m_nUntitledCount = 0;
};
