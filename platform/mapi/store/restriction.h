// Row tests of tables: AND, OR, NOT, CONTENT, PROPERTY and EXIST, and the ambiguous-name tag PR_ANR.
#pragma once

#include <vector>

#include "prop.h"

namespace mapistore {

struct Restriction {
  uint32_t kind = RES_AND;
  uint32_t relation = 0;  // PROPERTY: the relation; CONTENT: the fuzzy level
  uint32_t tag = 0;
  Prop value;                         // PROPERTY and CONTENT
  std::vector<Restriction> operands;  // AND and OR; NOT has one
};

// MAPI_E_TOO_COMPLEX for an unknown kind or relation, MAPI_E_INVALID_PARAMETER for a malformed node.
SCODE CheckRestriction(const Restriction& r);
bool Matches(const Restriction& r, const PropBag& row);

// Orders two values of one type: negative, 0 or positive. Texts compare without regard to ASCII case.
int CompareValues(const Prop& a, const Prop& b);

}  // namespace mapistore
