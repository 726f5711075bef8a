// Page setup: the header and footer templates printed on every page of a message, kept in [PageSetup] of
// the settings file, the dialog that edits them (command 800), and their expansion for one page.
#pragma once

#include <ctime>

#include "framework.h"
#include "message_records.h"

struct ClientParts;

class CPageSetupDlg : public CDialog {
 public:
  CPageSetupDlg();

  // Reads Header, Footer and TimeFormat at start-up; SaveSettings writes at exit each one that changed.
  void LoadSettings();
  void SaveSettings();

  // The header or footer template of page `page` expanded; pathName null when the document has none.
  void FormatHeader(CString& out, int page, const char* pathName, time_t printTime, const CHeaderFields& header) const;
  void FormatFooter(CString& out, int page, const char* pathName, time_t printTime, const CHeaderFields& header) const;

  void DoDataExchange(CDataExchange* dx) override;

  CString m_footer, m_header, m_timeFormat;
  CString m_savedFooter, m_savedHeader, m_savedTimeFormat;  // as loaded
};

// The program's one page-setup object.
extern CPageSetupDlg ThePageSetup;

// `text` expanded by the tokens of the program's string table, with its time format.
void ExpandHeaderFooter(CString& text, const char* pathName, int page, time_t printTime, const CHeaderFields& header,
                        const CPageSetupDlg& pageSetup);

// Adds the page setup's start-up and exit steps and its command to the program's parts.
void AddPageSetupPart(ClientParts& parts);
