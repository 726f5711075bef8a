/*
 * Advances the caller's pointer through null-terminated header text, looking one character past a
 * line break to tell a fold from the field's end.
 */
#include "header_text.h"

namespace mime {

int LineBreakLength(const char* p) {
  if (p[0] == '\r') return p[1] == '\n' ? 2 : 1;
  if (p[0] == '\n') return 1;
  return 0;
}

bool SkipLWSP(const char*& p) {
  for (;;) {
    if (*p == ' ' || *p == '\t') {
      ++p;
      continue;
    }
    int breakLength = LineBreakLength(p);
    if (breakLength > 0 && (p[breakLength] == ' ' || p[breakLength] == '\t')) {
      p += breakLength;
      continue;
    }
    return *p == '\0' || breakLength > 0;
  }
}

}  // namespace mime
