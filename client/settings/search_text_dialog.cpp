#include "search_text_dialog.h"

#include "resource.h"
#include "settings_file.h"

namespace {

const char kSection[] = "message_search";
const int kTextLimit = 99;
const FlagControl kSearchFlags[] = {{IDC_SEARCH_SUBJECT, "subject", 0},
                                    {IDC_SEARCH_SENDER, "author", 0},
                                    {IDC_SEARCH_BODY, "body", 0},
                                    {IDC_SEARCH_DATE, "date", 0},
                                    {IDC_SEARCH_CASE, "case_sensitive", 0}};
const size_t kKinds = 4;

}  // namespace

CSearchTextDlg::CSearchTextDlg(CWnd* parent) : CPlacedDialog("SEARCHTEXT", 830, parent) {}

BOOL CSearchTextDlg::OnInitDialog() {
  CPlacedDialog::OnInitDialog();
  ShowFlags(this, kSection, kSearchFlags, sizeof kSearchFlags / sizeof kSearchFlags[0]);
  bool any = false;
  for (const FlagControl& flag : kSearchFlags) any = any || IsDlgButtonChecked(flag.id) == 1;
  if (!any) CheckDlgButton(IDC_SEARCH_SUBJECT, 1);
  return TRUE;
}

void CSearchTextDlg::OnOK() {
  WriteFlags(this, kSection, kSearchFlags, sizeof kSearchFlags / sizeof kSearchFlags[0]);
  kind_ = 0;
  for (size_t k = 0; k < kKinds; ++k)
    if (IsDlgButtonChecked(kSearchFlags[k].id) == 1) {
      kind_ = static_cast<int>(k);
      break;
    }
  text_ = ControlText(this, IDC_SEARCH_TEXT, kTextLimit);
  caseSensitive_ = IsDlgButtonChecked(IDC_SEARCH_CASE) == 1;
  EndDialog(1);
}
