/*
 * Decides whether a table row, given as a property bag, satisfies a tree of conditions.
 * CheckRestriction walks the tree once without a row and gives the first error it meets; Matches
 * then walks the same tree for a row, stopping as soon as an AND or OR is settled. Property
 * conditions go through CompareValues, text conditions through Holds. Nothing is kept between
 * calls.
 */
#include "restriction.h"

#include <cstring>

namespace mapistore {
namespace {

// The root has depth 0, so a chain of 33 nodes passes and the 34th is refused; this bounds the
// recursion here and, for a checked tree, in Matches.
constexpr int kMaxNesting = 32;

std::string Lower(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The low 16 bits of the level choose the mode, and FL_IGNORECASE lies above them. An empty wanted
// text is found in every text as substring or prefix, but as a full string only in an empty one.
// An unknown mode compares the full string.
bool Holds(const std::string& text, const std::string& wanted, uint32_t fuzzy) {
  std::string t = (fuzzy & FL_IGNORECASE) ? Lower(text) : text;
  std::string w = (fuzzy & FL_IGNORECASE) ? Lower(wanted) : wanted;
  switch (fuzzy & 0xFFFF) {
    case FL_SUBSTRING:
      return t.find(w) != std::string::npos;
    case FL_PREFIX:
      return t.compare(0, w.size(), w) == 0;
    default:
      return t == w;
  }
}

// An ambiguous name matches a row whose display name begins with it or whose address is it.
bool MatchesAnr(const PropBag& row, const std::string& name) {
  const Prop* display = row.FindTag(PR_DISPLAY_NAME);
  const Prop* address = row.FindTag(PR_EMAIL_ADDRESS);
  return (display && Holds(display->bytes, name, FL_PREFIX | FL_IGNORECASE)) ||
         (address && Holds(address->bytes, name, FL_FULLSTRING | FL_IGNORECASE));
}

SCODE Check(const Restriction& r, int depth) {
  if (depth > kMaxNesting) return MAPI_E_TOO_COMPLEX;
  switch (r.kind) {
    case RES_AND:
    case RES_OR:
      for (const Restriction& sub : r.operands) {
        SCODE sc = Check(sub, depth + 1);
        if (sc != S_OK) return sc;
      }
      return S_OK;
    case RES_NOT:
      return r.operands.size() == 1 ? Check(r.operands[0], depth + 1) : MAPI_E_INVALID_PARAMETER;
    case RES_CONTENT:
      return r.value.type() == PT_STRING8 || r.value.type() == PT_BINARY ? S_OK : MAPI_E_TOO_COMPLEX;
    case RES_PROPERTY:
      // RELOP_NE is the highest of the six ordering relations, so RELOP_RE is refused here.
      if (r.relation > RELOP_NE) return MAPI_E_TOO_COMPLEX;
      return IsStorableType(r.value.type()) ? S_OK : MAPI_E_TOO_COMPLEX;
    case RES_EXIST:
      return S_OK;
    default:
      return MAPI_E_TOO_COMPLEX;
  }
}

}  // namespace

SCODE CheckRestriction(const Restriction& r) { return Check(r, 0); }

// The type of the first value picks the comparison for both, so callers must make sure that the
// types agree, as Matches does.
int CompareValues(const Prop& a, const Prop& b) {
  switch (a.type()) {
    case PT_I2:
    case PT_LONG:
    case PT_BOOLEAN:
    case PT_ERROR: {
      // Only the low 16 bits count for a boolean, and any nonzero value is true: 1 and 0xFFFF
      // compare equal.
      int32_t x = a.type() == PT_BOOLEAN ? (a.num & 0xFFFF) != 0 : static_cast<int32_t>(a.num);
      int32_t y = b.type() == PT_BOOLEAN ? (b.num & 0xFFFF) != 0 : static_cast<int32_t>(b.num);
      return x < y ? -1 : x > y;
    }
    case PT_SYSTIME: {
      uint64_t x = static_cast<uint64_t>(a.num), y = static_cast<uint64_t>(b.num);
      return x < y ? -1 : x > y;
    }
    case PT_R4:
    case PT_DOUBLE:
    case PT_APPTIME: {
      double x, y;
      memcpy(&x, &a.num, sizeof(x));
      memcpy(&y, &b.num, sizeof(y));
      return x < y ? -1 : x > y;
    }
    case PT_STRING8: {
      int c = Lower(a.bytes).compare(Lower(b.bytes));
      return c < 0 ? -1 : c > 0;
    }
    case PT_BINARY:
    case PT_CLSID: {
      int c = a.bytes.compare(b.bytes);
      return c < 0 ? -1 : c > 0;
    }
    case PT_MV_BINARY:
      return a.multi < b.multi ? -1 : a.multi > b.multi;
    default:
      return a.num < b.num ? -1 : a.num > b.num;
  }
}

// An empty AND matches every row, an empty OR none.
bool Matches(const Restriction& r, const PropBag& row) {
  switch (r.kind) {
    case RES_AND:
      for (const Restriction& sub : r.operands)
        if (!Matches(sub, row)) return false;
      return true;
    case RES_OR:
      for (const Restriction& sub : r.operands)
        if (Matches(sub, row)) return true;
      return false;
    case RES_NOT:
      return r.operands.size() == 1 && !Matches(r.operands[0], row);
    case RES_EXIST:
      // Looked up by the id in the tag's upper half, so a property of another type also counts as
      // existing.
      return row.Find(static_cast<uint16_t>(r.tag >> 16)) != nullptr;
    case RES_CONTENT: {
      if (PROP_ID(r.tag) == PROP_ID(PR_ANR)) return MatchesAnr(row, r.value.bytes);
      const Prop* p = row.Find(static_cast<uint16_t>(r.tag >> 16));
      return p && p->type() == r.value.type() && Holds(p->bytes, r.value.bytes, r.relation);
    }
    case RES_PROPERTY: {
      if (PROP_ID(r.tag) == PROP_ID(PR_ANR)) return MatchesAnr(row, r.value.bytes);
      const Prop* p = row.Find(static_cast<uint16_t>(r.tag >> 16));
      // A missing property fails every relation, even RELOP_NE; a NOT around the condition then
      // matches.
      if (!p || p->type() != r.value.type()) return false;
      // With 5 in the row and 7 in the restriction c is -1, so RELOP_LT, RELOP_LE and RELOP_NE
      // hold.
      int c = CompareValues(*p, r.value);  // the row's value against the restriction's
      switch (r.relation) {
        case RELOP_LT:
          return c < 0;
        case RELOP_LE:
          return c <= 0;
        case RELOP_GT:
          return c > 0;
        case RELOP_GE:
          return c >= 0;
        case RELOP_EQ:
          return c == 0;
        case RELOP_NE:
          return c != 0;
        default:
          return false;
      }
    }
    default:
      return false;
  }
}

}  // namespace mapistore
