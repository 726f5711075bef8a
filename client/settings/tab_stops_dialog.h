// CSetTabStops: the text view's tab stop width in characters, 1 to 16; AskTabStops runs it for the view.
#pragma once

#include "framework.h"

class CSetTabStops : public CDialog {
 public:
  explicit CSetTabStops(CWnd* parent = nullptr);
  void DoDataExchange(CDataExchange* dx) override;

  int tabStops_ = 0;
};

// The new width on OK, -1 on Cancel.
int AskTabStops(CWnd* parent, int characters);
