/*
 * Prepares quoted text by counting columns, with tabs running to the next stop. MaxLineWidth
 * measures the source, IncludedLineWidth turns that measure into a line width, and
 * WrapIncludedText breaks the text at such a width. ExpandIncludeFields stands apart and fills in
 * the templates.
 */
#include "reply_text.h"

#include <algorithm>

namespace {

const int kLeastTextColumns = 16;
// Widths and columns are held to this bound, so that adding a tab width cannot overflow an int.
const int kWidestLine = 1 << 20;

// With a tab width of 8, column 3 goes to 8 and column 8 to 16; the width must be at least 1, as
// it divides.
int NextTabStop(int column, int tabWidth) { return (column / tabWidth + 1) * tabWidth; }

int UsableTabWidth(int tabWidth) { return std::clamp(tabWidth, 1, kWidestLine); }

}  // namespace

std::string ExpandIncludeFields(const std::string& text, const IncludeFields& fields) {
  struct Token {
    const char* text;
    size_t length;
    const std::string* value;
  } tokens[] = {{"&Name", 5, &fields.name}, {"&Date", 5, &fields.date}, {"&Subject", 8, &fields.subject}};
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const Token* found = nullptr;
    for (const Token& token : tokens)
      if (text.compare(i, token.length, token.text) == 0) found = &token;
    if (found) {
      out += *found->value;
      i += found->length;
    } else {
      out += text[i++];
    }
  }
  return out;
}

int MaxLineWidth(const std::string& text, int startColumn, int tabWidth, int widest) {
  tabWidth = UsableTabWidth(tabWidth);
  startColumn = std::clamp(startColumn, 0, kWidestLine);
  int column = startColumn;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\t') {
      column = std::min(NextTabStop(column, tabWidth), kWidestLine);
    } else if (c == '\r' || c == '\n') {
      widest = std::max(widest, column);
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      column = startColumn;
    } else if (column < kWidestLine) {
      ++column;
    }
  }
  // Counts a last line that has no line end.
  if (column > 0) widest = std::max(widest, column);
  return widest;
}

IncludedWidth IncludedLineWidth(int widest, int maxColumns, bool wordWrap) {
  // With 80 columns, a widest line of 81 to 90 gives a width of 90 when wrapping, while 91 goes
  // back to 80.
  bool wide = widest > maxColumns && widest <= maxColumns + 10;
  if (!wordWrap) return {widest + 1, wide};
  return {wide ? maxColumns + 10 : maxColumns, wide};
}

std::string WrapIncludedText(int lineWidth, const std::string& marker, const std::string& text, int tabWidth) {
  tabWidth = UsableTabWidth(tabWidth);
  lineWidth = std::clamp(lineWidth, 1, kWidestLine);
  std::string prefix = marker;
  // At width 40 a marker of 30 characters is cut to 24; at 16 or less none of it is left.
  if (lineWidth - static_cast<int>(prefix.size()) < kLeastTextColumns)
    prefix.resize(static_cast<size_t>(std::max(lineWidth - kLeastTextColumns, 0)));
  const int start = static_cast<int>(prefix.size());

  std::string out;
  // segment is where the current output line starts in the text; count and breakAt are measured
  // from there.
  size_t segment = 0, count = 0, breakAt = 0;  // a break position of 0 is none
  int column = start;
  auto emit = [&](size_t length) {
    out += prefix;
    out.append(text, segment, length);
    out += "\r\n";
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      emit(count);
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      segment = i + 1;
      count = breakAt = 0;
      column = start;
      continue;
    }
    if (c == ' ') {
      // Taken before count is raised, so the blank itself stays out of the line; a blank in first
      // place is no break.
      breakAt = count;
      ++column;
    } else if (c == '\t') {
      breakAt = count;
      column = NextTabStop(column, tabWidth);
    } else {
      ++column;
    }
    ++count;
    if (column <= lineWidth) continue;
    // At width 5 without a marker, "abcd efgh" overflows at the "e": "abcd" is written and the
    // next line starts at "e".
    if (breakAt) {
      emit(breakAt);
      segment += breakAt + 1;  // the blank or tab is dropped
    } else {
      // The character that did not fit starts the next line, unless it stands alone: every line takes one.
      size_t taken = std::max<size_t>(count - 1, 1);
      emit(taken);
      segment += taken;
    }
    // Steps back so that the characters after the break are read again from the new start column;
    // segment has grown by at least one, so the loop ends.
    i = segment - 1;
    count = breakAt = 0;
    column = start;
  }
  // A text that ends with a line end leaves count at 0 and gets no extra marker line.
  if (count) {
    out += prefix;
    out.append(text, segment, std::string::npos);
    out += "\r\n";
  }
  return out;
}
