/*
 * Keeps the text in one std::string and carries out each operation on it through the C++ library
 * or a Windows ANSI call. Search results leave as int, with -1 in place of npos. Mid does the
 * cutting for Left, Right and the two span methods, so its clamping covers them as well. Writing
 * through a raw pointer takes two steps: GetBuffer or GetBufferSetLength first, then ReleaseBuffer
 * to settle the length.
 */
#include "fx_string.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "fx_module.h"

CString::CString(const char* text) {
  // A pointer whose upper bits are all zero is taken as a string table id and is not followed.
  // Null has that form too, so it is tested first and leaves the text empty.
  if (text && IS_INTRESOURCE(text)) {
    LoadString(static_cast<UINT>(reinterpret_cast<UINT_PTR>(text)));
  } else if (text) {
    text_ = text;
  }
}

CString::CString(char ch, int repeat) : text_(std::max(repeat, 0), ch) {}

CString::CString(const char* text, int length) : text_(text, std::max(length, 0)) {}

// Building a temporary first keeps the result right when text points into this string's own
// characters.
CString& CString::operator=(const char* text) {
  *this = CString(text);
  return *this;
}

CString& CString::operator=(char ch) {
  text_.assign(1, ch);
  return *this;
}

CString& CString::operator+=(const CString& other) {
  text_ += other.text_;
  return *this;
}

CString& CString::operator+=(const char* text) {
  if (text) text_ += text;
  return *this;
}

CString& CString::operator+=(char ch) {
  text_ += ch;
  return *this;
}

CString operator+(const CString& a, const CString& b) { return CString(a.text_ + b.text_); }
CString operator+(const CString& a, const char* b) { return CString(a) += b; }
CString operator+(const char* a, const CString& b) { return CString(a) += b; }
CString operator+(const CString& a, char b) { return CString(a) += b; }
CString operator+(char a, const CString& b) { return CString(a) += b; }

// strcmp stops at the first terminator, so characters after an embedded one do not count. Null
// compares as an empty text.
int CString::Compare(const char* text) const { return std::strcmp(text_.c_str(), text ? text : ""); }

int CString::CompareNoCase(const char* text) const { return lstrcmpiA(text_.c_str(), text ? text : ""); }

// The user's locale decides the order, so the sign can differ from Compare, which goes by byte
// values.
int CString::Collate(const char* text) const { return lstrcmpA(text_.c_str(), text ? text : ""); }

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  // The start is clamped first so that GetLength() - first cannot fall below zero. Mid(3, 10) of
  // "hello" gets count 2 and gives "lo".
  first = std::clamp(first, 0, GetLength());
  count = std::clamp(count, 0, GetLength() - first);
  return CString(text_.substr(first, count));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const {
  count = std::clamp(count, 0, GetLength());
  return Mid(GetLength() - count, count);
}

CString CString::SpanIncluding(const char* chars) const { return Left(std::strspn(text_.c_str(), chars)); }

CString CString::SpanExcluding(const char* chars) const { return Left(std::strcspn(text_.c_str(), chars)); }

void CString::MakeUpper() {
  if (!text_.empty()) CharUpperBuffA(&text_[0], text_.size());
}

void CString::MakeLower() {
  if (!text_.empty()) CharLowerBuffA(&text_[0], text_.size());
}

void CString::MakeReverse() { std::reverse(text_.begin(), text_.end()); }

namespace {
// Plain comparisons work for bytes above 127 too, which are negative where char is signed and
// which isspace does not accept.
bool IsBlank(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }
}  // namespace

void CString::TrimLeft() { text_.erase(text_.begin(), std::find_if_not(text_.begin(), text_.end(), IsBlank)); }

// base() of the reverse iterator stands just after the last character that is not blank; in an
// all-blank text that is the beginning, so everything goes.
void CString::TrimRight() { text_.erase(std::find_if_not(text_.rbegin(), text_.rend(), IsBlank).base(), text_.end()); }

int CString::Replace(char from, char to) {
  int count = 0;
  for (char& ch : text_)
    if (ch == from) ch = to, ++count;
  return count;
}

namespace {
int Position(size_t at) { return at == std::string::npos ? -1 : static_cast<int>(at); }
}  // namespace

int CString::Find(char ch) const { return Position(text_.find(ch)); }
int CString::Find(const char* sub) const { return Position(text_.find(sub)); }
int CString::ReverseFind(char ch) const { return Position(text_.rfind(ch)); }
int CString::FindOneOf(const char* chars) const { return Position(text_.find_first_of(chars)); }

char* CString::GetBuffer(int minLength) {
  // Only ever grows the text. The added characters are zeros, so ReleaseBuffer(-1) finds the old
  // end even if the caller wrote nothing.
  if (minLength > GetLength()) text_.resize(minLength);
  return &text_[0];
}

char* CString::GetBufferSetLength(int length) {
  text_.resize(std::max(length, 0));
  return &text_[0];
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) newLength = static_cast<int>(std::strlen(text_.c_str()));
  text_.resize(newLength);
}

BOOL CString::LoadString(UINT id) {
  char buffer[4097];  // the longest string a string table holds, and its terminator
  int length = ::LoadStringA(AfxGetResourceHandle(), id, buffer, sizeof buffer);
  // A failed load replaces the previous text with an empty one.
  text_.assign(buffer, length > 0 ? length : 0);
  return length > 0;
}

void CString::Format(const char* format, ...) {
  va_list args, again;
  va_start(args, format);
  // A va_list can be walked only once, so args serves the measuring pass and the copy serves the
  // writing pass.
  va_copy(again, args);
  int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  // One more than the length, because vsnprintf also writes a terminator, which the last resize
  // drops. The arguments must not point into this string: its characters are overwritten here.
  text_.assign(std::max(length, 0) + 1, '\0');
  std::vsnprintf(&text_[0], text_.size(), format, again);
  va_end(again);
  text_.resize(std::max(length, 0));
}

void CString::AnsiToOem() {
  if (!text_.empty()) CharToOemBuffA(text_.c_str(), &text_[0], text_.size());
}

void CString::OemToAnsi() {
  if (!text_.empty()) OemToCharBuffA(text_.c_str(), &text_[0], text_.size());
}
