// The quoted text of a reply or forward: the included-text templates with their field tokens, the widest
// line of the source text and its re-wrapping behind the include marker.
#pragma once

#include <string>

struct IncludeFields {
  std::string name, date, subject;  // the source's sender name, date text and subject
};

// Every "&Name", "&Date" and "&Subject" of the template replaced by its value in one pass, so that a value
// holding a token is not expanded again.
std::string ExpandIncludeFields(const std::string& text, const IncludeFields& fields);

// The widest line of the text in columns, each line starting at `startColumn`; a tab advances to the next
// multiple of `tabWidth` (a width below 1 counts as 1), a CR LF pair ends one line.
int MaxLineWidth(const std::string& text, int startColumn, int tabWidth, int widest = 0);

// The line width the source text is wrapped at: a text a little wider than the window's columns (at most 10
// more) widens the window, a wider one is wrapped at the columns; without wrapping no line is broken.
struct IncludedWidth {
  int lineWidth;
  bool wide;
};
IncludedWidth IncludedLineWidth(int widest, int maxColumns, bool wordWrap);

// Each line of the text behind the marker, broken after its last blank or tab that fits the line width, or
// within a word that does not fit on a line at all; every line ends with CR LF. A marker that leaves fewer
// than 16 columns is cut to fit.
std::string WrapIncludedText(int lineWidth, const std::string& marker, const std::string& text, int tabWidth);
