// Page header and footer templates: tokens in the text are replaced by the page number, the document's path
// name, the print time and the message's header fields.
#pragma once

#include <ctime>
#include <string>

// Whether a character counts as a letter after a token (a token followed by a letter stays).
using TokenLetterTest = bool (*)(char c);
// The letters of code page 1252, of either case, as the system's collation orders them (the trade mark sign
// sorts as "TM").
bool IsTokenLetter(char c);

// Replaces the first occurrence of the token, unless a letter follows it; an empty token changes nothing.
void ReplaceToken(std::string& text, const std::string& token, const std::string& value,
                  TokenLetterTest isLetter = IsTokenLetter);

// The token texts; the program takes them from its string table.
struct PageTokens {
  std::string pageNum = "&PageNum";
  std::string page = "&p";
  std::string file = "&f";
  std::string currTime = "&CurrTime";
  std::string name = "&Name";
  std::string to = "&To";
  std::string cc = "&CC";
  std::string subject = "&Subject";
  std::string date = "&Date";
};

// The header texts of the message being printed.
struct PageHeaderTexts {
  std::string from, to, cc, subject, date;
};

// The most characters the print time takes; a longer text is cut there.
const size_t kMaxPrintTimeText = 255;

// The time in local time with a strftime format. A conversion the run-time library does not know is copied as
// it stands rather than handed on.
std::string FormatPrintTime(time_t printTime, const std::string& format);

// The template expanded: page number, path name (null: none), print time, then the header fields.
std::string ExpandHeaderFooter(const std::string& text, const char* pathName, int page, time_t printTime,
                               const PageHeaderTexts& header, const std::string& timeFormat,
                               const PageTokens& tokens = PageTokens(), TokenLetterTest isLetter = IsTokenLetter);
