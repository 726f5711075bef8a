// BOOK.DLL's application object: its title captions the provider's boxes, and its help file lies beside it.
#pragma once

#include <string>

#include "framework.h"

class CBookApp : public CWinApp {
 public:
  BOOL InitInstance() override;

 private:
  std::string helpPath_;
};

CBookApp& TheBookApp();
