// CDocument: the data of one open file, shown by its views, loaded and saved through Serialize.
#pragma once
#include "fx_cmdtarget.h"
#include "fx_collections.h"
#include "fx_string.h"

class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)
 public:
  CDocument() = default;
  ~CDocument() override;

  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(const char* title);  // and in the title bars of its frames
  const CString& GetPathName() const { return m_strPathName; }
  virtual void SetPathName(const char* pathName, BOOL addToRecentFiles = TRUE);  // the title becomes the file name
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
  virtual BOOL IsModified() { return m_bModified; }
  virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

  void AddView(CView* view);
  void RemoveView(CView* view);
  POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
  CView* GetNextView(POSITION& pos) const { return static_cast<CView*>(m_viewList.GetNext(pos)); }
  void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);
  int CountFrames() const;  // frames that show a view of this document

  virtual void DeleteContents() {}
  virtual BOOL OnNewDocument();
  virtual BOOL OnOpenDocument(const char* pathName);  // a box names the file when it fails
  virtual BOOL OnSaveDocument(const char* pathName);  // the old file stays whole when saving fails
  virtual void OnCloseDocument();                     // closes its frames; deletes an auto-delete document
  virtual BOOL SaveModified();                        // asks Yes/No/Cancel when modified; FALSE: cancel
  virtual BOOL CanCloseFrame(CFrameWnd* frame);
  virtual BOOL DoSave(const char* pathName, BOOL replace = TRUE);  // no path: asks for one
  BOOL DoFileSave();
  virtual void OnChangedViewList();  // an auto-delete document goes with its last view

  // Commands go to the document, then to its template.
  BOOL OnCmdMsg(UINT id, int code, void* extra, BOOL* probe) override;
  void OnFileSave() { DoFileSave(); }
  void OnFileSaveAs() { DoSave(nullptr); }
  void OnFileClose();

  BOOL m_bAutoDelete = TRUE;
  CDocTemplate* m_pDocTemplate = nullptr;

 protected:
  CString m_strTitle;
  CString m_strPathName;
  BOOL m_bModified = FALSE;
  CPtrList m_viewList;

  DECLARE_MESSAGE_MAP()
};
