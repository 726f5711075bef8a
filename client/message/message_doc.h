// The documents of the message windows: the text of the first view, stored and loaded raw. Closing never
// asks: a modified document refuses the framework's close until its window clears the flag or destroys
// itself.
#pragma once

#include "framework.h"

class CDoc : public CDocument {
  DECLARE_DYNCREATE(CDoc)
 public:
  void Serialize(CArchive& ar) override;
  void DeleteContents() override;
  BOOL SaveModified() override { return !IsModified(); }
};

class CDocNoSave : public CDoc {
  DECLARE_DYNCREATE(CDocNoSave)
};
