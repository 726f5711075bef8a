#include "page_setup.h"

#include <string>

#include "client_parts.h"
#include "page_tokens.h"
#include "resource.h"
#include "settings_file.h"

CPageSetupDlg ThePageSetup;

namespace {

const char kSection[] = "PageSetup";
const char kDefaultTimeFormat[] = "%x %X";

std::string Loaded(UINT id) {
  CString text;
  text.LoadString(id);
  return text.str();
}

// The letters by the system's string collation, as the templates have always been judged.
bool CollatesAsLetter(char c) {
  const char one[2] = {c, '\0'};
  return (::lstrcmpA(one, "A") >= 0 && ::lstrcmpA(one, "Z") <= 0) ||
         (::lstrcmpA(one, "a") >= 0 && ::lstrcmpA(one, "z") <= 0);
}

PageTokens TokensOfStringTable() {
  PageTokens tokens;
  tokens.pageNum = Loaded(IDS_TOKEN_PAGE_NUM);
  tokens.currTime = Loaded(IDS_TOKEN_CURR_TIME);
  tokens.name = Loaded(IDS_TOKEN_NAME);
  tokens.to = Loaded(IDS_TOKEN_TO);
  tokens.cc = Loaded(IDS_TOKEN_CC);
  tokens.subject = Loaded(IDS_TOKEN_SUBJECT);
  tokens.date = Loaded(IDS_TOKEN_DATE);
  return tokens;
}

void SaveIfChanged(const char* key, const CString& value, const CString& saved) {
  if (value.str() != saved.str()) WriteSettingString(kSection, key, value);
}

class CPageSetupCommands : public CCmdTarget {
 public:
  void OnPageSetup() { ThePageSetup.DoModal(); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPageSetupCommands, CCmdTarget)
ON_COMMAND(ID_PAGE_SETUP, OnPageSetup)
END_MESSAGE_MAP()

CPageSetupCommands g_commands;

}  // namespace

CPageSetupDlg::CPageSetupDlg() : CDialog(IDD_PAGE_SETUP) {}

void CPageSetupDlg::LoadSettings() {
  m_header = ReadSettingString(kSection, "Header", Loaded(IDS_TOKEN_SUBJECT).c_str());
  m_footer = ReadSettingString(kSection, "Footer", Loaded(IDS_TOKEN_PAGE_NUM).c_str());
  m_timeFormat = ReadSettingString(kSection, "TimeFormat", kDefaultTimeFormat);
  m_savedHeader = m_header;
  m_savedFooter = m_footer;
  m_savedTimeFormat = m_timeFormat;
}

void CPageSetupDlg::SaveSettings() {
  SaveIfChanged("Header", m_header, m_savedHeader);
  SaveIfChanged("Footer", m_footer, m_savedFooter);
  SaveIfChanged("TimeFormat", m_timeFormat, m_savedTimeFormat);
}

void CPageSetupDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_PAGE_HEADER, m_header);
  DDX_Text(dx, IDC_PAGE_FOOTER, m_footer);
}

void CPageSetupDlg::FormatHeader(CString& out, int page, const char* pathName, time_t printTime,
                                 const CHeaderFields& header) const {
  out = m_header;
  ExpandHeaderFooter(out, pathName, page, printTime, header, *this);
}

void CPageSetupDlg::FormatFooter(CString& out, int page, const char* pathName, time_t printTime,
                                 const CHeaderFields& header) const {
  out = m_footer;
  ExpandHeaderFooter(out, pathName, page, printTime, header, *this);
}

void ExpandHeaderFooter(CString& text, const char* pathName, int page, time_t printTime, const CHeaderFields& header,
                        const CPageSetupDlg& pageSetup) {
  static const PageTokens tokens = TokensOfStringTable();
  PageHeaderTexts texts{header.from.str(), header.to.str(), header.cc.str(), header.subject.str(), header.date.str()};
  text = ::ExpandHeaderFooter(text.str(), pathName, page, printTime, texts, pageSetup.m_timeFormat.str(), tokens,
                              CollatesAsLetter)
             .c_str();
}

void AddPageSetupPart(ClientParts& parts) {
  parts.loadSettings.push_back([] { ThePageSetup.LoadSettings(); });
  parts.saveSettings.push_back([] { ThePageSetup.SaveSettings(); });
  parts.commandTargets.push_back(&g_commands);
}
