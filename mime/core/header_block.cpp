/*
 * Gathers header lines from a reader and takes fields out of the finished block. ReadHeaderLine
 * serves the gathering; the searching routines treat the block as a C string, so BlankZeroBytes
 * has to run before them. GetPartHeaderFields combines search, measuring and unfolding, and marks
 * what it used so that later searches pass over it.
 */
#include "header_block.h"

#include "body_part.h"
#include "content_type.h"
#include "header_table.h"
#include "line_reader.h"
#include "rfc822_scanner.h"

#include <algorithm>

namespace mime {

namespace {

bool IsBlank(int c) { return c == ' ' || c == '\t'; }

// The start of the next physical line after p, or the end of the text.
const char* AfterLineBreak(const char* p) {
  while (*p != '\0' && *p != '\r' && *p != '\n') ++p;
  return p + LineBreakLength(p);
}

// Length of the line's text before its break.
size_t LineLength(const char* p) {
  const char* q = p;
  while (*q != '\0' && *q != '\r' && *q != '\n') ++q;
  return static_cast<size_t>(q - p);
}

}  // namespace

void BlankZeroBytes(std::string& block) { std::replace(block.begin(), block.end(), '\0', ' '); }

bool ReadHeaderLine(CMimeLineReader& reader, bool continuation, bool keepGoing) {
  int first = reader.GetChar();
  bool onlyBlanks = IsBlank(first);
  int c = first;
  while (c != -1 && c != '\r' && c != '\n') {
    if (!IsBlank(c)) onlyBlanks = false;
    c = reader.GetChar();
  }
  // CR LF is one break. After a lone CR the character read belongs to the next line and goes back.
  if (c == '\r') {
    int next = reader.GetChar();
    if (next != '\n' && next != -1) reader.UngetChar();
  }
  if (continuation && onlyBlanks && !keepGoing) return false;
  // Looks one character ahead to see whether the block goes on, then puts it back so that the next
  // call reads its line whole.
  int next = reader.GetChar();
  if (next == -1) return false;
  reader.UngetChar();
  return next != '\r' && next != '\n';
}

bool NextHeaderLine(const char*& cursor, bool continuation) {
  const char* p = AfterLineBreak(cursor);
  while (continuation && IsBlank(*p)) p = AfterLineBreak(p);
  cursor = p;
  return *p != '\0' && *p != '\r' && *p != '\n';
}

bool FindHeaderField(const char* name, const char* block, const char** lineStart, const char** body) {
  const char* line = block;
  while (*line != '\0' && *line != '\r' && *line != '\n') {
    if (*line != '*' && StartsWithNoCase(line, name)) {
      const char* p = line;
      for (const char* n = name; *n != '\0'; ++n) ++p;
      while (IsBlank(*p)) ++p;
      *lineStart = line;
      *body = p;
      return true;
    }
    if (!NextHeaderLine(line, true)) break;
  }
  return false;
}

// For "a\r\n b\r\nTo:" the length is 5 with one fold: the inner break counts, the final one does
// not. UnfoldCopy turns these 5 characters into "a b".
size_t MeasureFieldBody(const char* cursor, int* folds) {
  const char* p = cursor;
  int count = 0;
  for (;;) {
    p += LineLength(p);
    int breakLength = LineBreakLength(p);
    // No break means the end of the text; a break without a blank or tab after it ends the field.
    if (breakLength == 0 || !IsBlank(p[breakLength])) break;
    p += breakLength;
    ++count;
  }
  if (folds != nullptr) *folds = count;
  return static_cast<size_t>(p - cursor);
}

std::string UnfoldCopy(const char* text, size_t length) {
  std::string out;
  out.reserve(length);
  const char* end = text + length;
  for (const char* p = text; p < end;) {
    if (*p == '\r' || *p == '\n') {
      p += (*p == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1;
      while (p < end && IsBlank(*p)) ++p;
      if (p < end) out.push_back(' ');
      continue;
    }
    out.push_back(*p++);
  }
  return out;
}

std::string FieldBody(const char* cursor, bool unfold) {
  size_t length = MeasureFieldBody(cursor, nullptr);
  return unfold ? UnfoldCopy(cursor, length) : std::string(cursor, length);
}

void GetPartHeaderFields(std::string& block, MimeBodyPart& part, const MimeContext& context) {
  // Relies on the four part rows standing next to each other in HeaderTable, with the description
  // last as the default case.
  for (int row = kRowPartContentType; row <= kRowPartDescription; ++row) {
    const char* lineStart;
    const char* body;
    if (!FindHeaderField(HeaderTable[row].name, block.c_str(), &lineStart, &body)) continue;
    // lineStart is read-only, so the offset is kept for writing the mark into the block.
    size_t lineOffset = static_cast<size_t>(lineStart - block.c_str());
    std::string value = FieldBody(body, true);
    switch (row) {
      case kRowPartContentType: {
        MimeTypeDetails details;
        GetMIMETypeDetails(value.c_str(), &details, context);
        part.type = details.type;
        part.parameters = details.parameters;
        break;
      }
      case kRowPartTransferEncoding: {
        const char* p = value.c_str();
        std::string token;
        ScanTokenStrict(p, &token);
        part.transferEncoding = token;
        break;
      }
      case kRowPartContentId:
        part.contentId = value;
        break;
      default:
        part.description = value;
        break;
    }
    // Only the first field of each name is used and marked, "Content-ID:" becoming "*ontent-ID:";
    // a repeated one stays unmarked.
    block[lineOffset] = '*';
  }
}

}  // namespace mime
