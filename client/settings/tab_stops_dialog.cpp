/*
 * Runs a modal box for one number: the caller's width goes in through tabStops_, and dialog data
 * exchange brings the edited one back.
 */
#include "tab_stops_dialog.h"

#include "resource.h"

CSetTabStops::CSetTabStops(CWnd* parent) : CDialog(IDD_TAB_STOPS, parent) {}

void CSetTabStops::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_TAB_STOPS, tabStops_);
  // Must directly follow its DDX_Text: a failed check puts the focus back on the control exchanged
  // last.
  DDV_MinMaxInt(dx, tabStops_, 1, 16);
}

int AskTabStops(CWnd* parent, int characters) {
  CSetTabStops dialog(parent);
  dialog.tabStops_ = characters;
  return dialog.DoModal() == IDOK ? dialog.tabStops_ : -1;
}
