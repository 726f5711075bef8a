/*
 * Tests one position at a time with FxTextMatches and slides that position through the text. The
 * test refuses positions where the sought text would not fit, so the forward loop can simply run
 * to the end. Wrapping is a second pass from the far end.
 */
#include "fx_text_search.h"

#include <windows.h>

#include <cstring>

namespace {
char Folded(char ch) {
  char folded[2] = {ch, 0};
  ::CharLowerBuffA(folded, 1);
  return folded[0];
}
}  // namespace

bool FxTextMatches(const char* text, int length, int at, const char* what, bool matchCase) {
  int size = static_cast<int>(std::strlen(what));
  // An empty text matches nowhere, so a search for it gives -1.
  if (size == 0 || at < 0 || at + size > length) return false;
  for (int i = 0; i < size; ++i) {
    char a = text[at + i], b = what[i];
    // Bytes are folded only when they differ and case does not matter.
    if (a != b && (matchCase || Folded(a) != Folded(b))) return false;
  }
  return true;
}

int FxFindForward(const char* text, int length, const char* what, int from, bool matchCase) {
  for (int at = from < 0 ? 0 : from; at < length; ++at)
    if (FxTextMatches(text, length, at, what, matchCase)) return at;
  return -1;
}

int FxFindInText(const char* text, int length, const char* what, int from, bool down, bool matchCase) {
  if (down) {
    int found = FxFindForward(text, length, what, from, matchCase);
    return found >= 0 ? found : FxFindForward(text, length, what, 0, matchCase);
  }
  int size = static_cast<int>(std::strlen(what));
  // A match must end by `from`: from 10, a 3-byte text is first tried at 7.
  for (int at = from - size; at >= 0; --at)
    if (FxTextMatches(text, length, at, what, matchCase)) return at;
  for (int at = length - size; at >= 0; --at)
    if (FxTextMatches(text, length, at, what, matchCase)) return at;
  return -1;
}
