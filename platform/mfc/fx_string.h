// CString: an 8-bit text with value semantics. A string resource id in place of a text loads that string.
#pragma once
#include <windows.h>

#include <string>

// The length is stored apart from the terminator, so a text can contain zero bytes; the
// comparisons and span methods, which work on C strings, see only the part before the first one.
// Declaring the copy operations suppresses the implicit moves, so handing over a temporary copies
// its characters.
class CString {
 public:
  CString() = default;
  CString(const CString& other) = default;
  // Not explicit, so a literal or a resource id can be passed wherever a const CString& is
  // expected.
  CString(const char* text);  // NOLINT: a text or MAKEINTRESOURCE(id)
  CString(char ch, int repeat = 1);
  CString(const char* text, int length);
  CString(const std::string& text) : text_(text) {}

  int GetLength() const { return static_cast<int>(text_.size()); }
  BOOL IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }
  // The index is not checked. It may run from 0 to GetLength(), where the terminator is read.
  char GetAt(int index) const { return text_[index]; }
  char operator[](int index) const { return text_[index]; }
  // The index must be below GetLength(). Storing a zero does not shorten the text.
  void SetAt(int index, char ch) { text_[index] = ch; }
  // The pointer leads into text_ and holds only until the text changes or the object dies; one
  // taken from a temporary ends with the full expression.
  operator const char*() const { return text_.c_str(); }
  const std::string& str() const { return text_; }

  CString& operator=(const CString& other) = default;
  CString& operator=(const char* text);
  CString& operator=(char ch);
  CString& operator+=(const CString& other);
  CString& operator+=(const char* text);
  CString& operator+=(char ch);
  // With an overload for each pairing, a mixed operand finds an exact match and no choice among
  // the implicit conversions is needed.
  friend CString operator+(const CString& a, const CString& b);
  friend CString operator+(const CString& a, const char* b);
  friend CString operator+(const char* a, const CString& b);
  friend CString operator+(const CString& a, char b);
  friend CString operator+(char a, const CString& b);

  int Compare(const char* text) const;
  int CompareNoCase(const char* text) const;
  int Collate(const char* text) const;

  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Left(int count) const;
  CString Right(int count) const;
  CString SpanIncluding(const char* chars) const;
  CString SpanExcluding(const char* chars) const;

  void MakeUpper();
  void MakeLower();
  void MakeReverse();
  void TrimLeft();
  void TrimRight();
  int Replace(char from, char to);  // the number of characters replaced

  int Find(char ch) const;
  int Find(const char* sub) const;
  int ReverseFind(char ch) const;
  int FindOneOf(const char* chars) const;

  // Direct access to the characters: GetBuffer gives room for at least minLength characters and a
  // terminator; ReleaseBuffer(-1) takes the length up to the first terminator.
  char* GetBuffer(int minLength);
  char* GetBufferSetLength(int length);
  // Between GetBuffer and this call GetLength() reports the enlarged buffer: after GetBuffer(260)
  // on "abc" it is 260. A length of 0 or more is taken as given.
  void ReleaseBuffer(int newLength = -1);
  // The characters may move, so pointers taken earlier no longer hold.
  void FreeExtra() { text_.shrink_to_fit(); }

  BOOL LoadString(UINT id);  // from the resources of the module whose code runs
  void Format(const char* format, ...);
  void AnsiToOem();
  void OemToAnsi();

 private:
  std::string text_;
};

// The second operand reaches Compare through the conversion to const char*, so a null pointer
// equals an empty CString.
inline bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
inline bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
inline bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return a.Compare(b) != 0; }
inline bool operator!=(const CString& a, const char* b) { return a.Compare(b) != 0; }
inline bool operator!=(const char* a, const CString& b) { return b.Compare(a) != 0; }
// Order is by byte value, not alphabet: "Z" (90) comes before "a" (97).
inline bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
inline bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
inline bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
inline bool operator>(const CString& a, const char* b) { return a.Compare(b) > 0; }
inline bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
inline bool operator<=(const CString& a, const char* b) { return a.Compare(b) <= 0; }
inline bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
inline bool operator>=(const CString& a, const char* b) { return a.Compare(b) >= 0; }
