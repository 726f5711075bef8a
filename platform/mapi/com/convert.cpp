#include "convert.h"

#include <cstring>

#include "mapi_memory.h"

namespace mapicom {
namespace {

constexpr int kMaxRestrictionDepth = 32;

SCODE CopyBytes(const std::string& b, void* root, LPBYTE& out, bool terminate) {
  out = nullptr;
  if (b.empty() && !terminate) return S_OK;
  void* mem;
  SCODE sc = AllocateMore(b.size() + (terminate ? 1 : 0), root, &mem);
  if (sc != S_OK) return sc;
  memcpy(mem, b.data(), b.size());
  if (terminate) static_cast<char*>(mem)[b.size()] = '\0';
  out = static_cast<LPBYTE>(mem);
  return S_OK;
}

SCODE Restriction(const SRestriction* r, mapistore::Restriction& out, int depth) {
  if (!r) return MAPI_E_INVALID_PARAMETER;
  if (depth > kMaxRestrictionDepth) return MAPI_E_TOO_COMPLEX;
  out = mapistore::Restriction();
  out.kind = r->rt;
  switch (r->rt) {
    case RES_AND:
    case RES_OR: {
      const SAndRestriction& a = r->res.resAnd;
      if (a.cRes && !a.lpRes) return MAPI_E_INVALID_PARAMETER;
      if (a.cRes > 4096) return MAPI_E_TOO_COMPLEX;
      out.operands.resize(a.cRes);
      for (ULONG i = 0; i < a.cRes; ++i) {
        SCODE sc = Restriction(&a.lpRes[i], out.operands[i], depth + 1);
        if (sc != S_OK) return sc;
      }
      return S_OK;
    }
    case RES_NOT:
      out.operands.resize(1);
      return Restriction(r->res.resNot.lpRes, out.operands[0], depth + 1);
    case RES_CONTENT:
      if (!r->res.resContent.lpProp) return MAPI_E_INVALID_PARAMETER;
      out.relation = r->res.resContent.ulFuzzyLevel;
      out.tag = r->res.resContent.ulPropTag;
      return ToProp(*r->res.resContent.lpProp, out.value);
    case RES_PROPERTY:
      if (!r->res.resProperty.lpProp) return MAPI_E_INVALID_PARAMETER;
      out.relation = r->res.resProperty.relop;
      out.tag = r->res.resProperty.ulPropTag;
      return ToProp(*r->res.resProperty.lpProp, out.value);
    case RES_EXIST:
      out.tag = r->res.resExist.ulPropTag;
      return S_OK;
    default:
      return MAPI_E_TOO_COMPLEX;
  }
}

}  // namespace

SCODE ToProp(const SPropValue& v, Prop& out) {
  out = Prop();
  out.tag = v.ulPropTag;
  uint16_t type = out.type();
  if (mapistore::IsFixedSizeType(type)) {
    switch (type) {
      case PT_I2:
        out.num = v.Value.i;
        break;
      case PT_LONG:
      case PT_ERROR:
        out.num = v.Value.l;
        break;
      case PT_BOOLEAN:
        out.num = v.Value.b ? 1 : 0;
        break;
      case PT_R4: {
        double d = v.Value.flt;
        memcpy(&out.num, &d, sizeof(d));
        break;
      }
      case PT_NULL:
        out.num = 0;
        break;
      default:
        memcpy(&out.num, &v.Value.li, sizeof(out.num));
        break;
    }
    return S_OK;
  }
  switch (type) {
    case PT_STRING8:
      if (!v.Value.lpszA) return MAPI_E_INVALID_PARAMETER;
      out.bytes = v.Value.lpszA;
      return S_OK;
    case PT_BINARY:
      if (v.Value.bin.cb && !v.Value.bin.lpb) return MAPI_E_INVALID_PARAMETER;
      out.bytes.assign(reinterpret_cast<const char*>(v.Value.bin.lpb), v.Value.bin.cb);
      return S_OK;
    case PT_CLSID:
      if (!v.Value.lpguid) return MAPI_E_INVALID_PARAMETER;
      out.bytes.assign(reinterpret_cast<const char*>(v.Value.lpguid), sizeof(GUID));
      return S_OK;
    case PT_MV_BINARY:
      if (v.Value.MVbin.cValues && !v.Value.MVbin.lpbin) return MAPI_E_INVALID_PARAMETER;
      for (ULONG i = 0; i < v.Value.MVbin.cValues; ++i) {
        const SBinary& b = v.Value.MVbin.lpbin[i];
        if (b.cb && !b.lpb) return MAPI_E_INVALID_PARAMETER;
        out.multi.emplace_back(reinterpret_cast<const char*>(b.lpb), b.cb);
      }
      return S_OK;
    default:
      return MAPI_E_UNEXPECTED_TYPE;
  }
}

SCODE ToValue(const Prop& p, SPropValue& out, void* root) {
  memset(&out, 0, sizeof(out));
  out.ulPropTag = p.tag;
  switch (p.type()) {
    case PT_I2:
      out.Value.i = static_cast<short>(p.num);
      return S_OK;
    case PT_LONG:
    case PT_ERROR:
      out.Value.l = static_cast<LONG>(p.num);
      return S_OK;
    case PT_BOOLEAN:
      out.Value.b = p.num ? 1 : 0;
      return S_OK;
    case PT_R4: {
      double d;
      memcpy(&d, &p.num, sizeof(d));
      out.Value.flt = static_cast<float>(d);
      return S_OK;
    }
    case PT_STRING8: {
      LPBYTE s;
      SCODE sc = CopyBytes(p.bytes, root, s, true);
      out.Value.lpszA = reinterpret_cast<LPSTR>(s);
      return sc;
    }
    case PT_BINARY:
      out.Value.bin.cb = static_cast<ULONG>(p.bytes.size());
      return CopyBytes(p.bytes, root, out.Value.bin.lpb, false);
    case PT_CLSID: {
      LPBYTE g;
      SCODE sc = CopyBytes(p.bytes, root, g, false);
      out.Value.lpguid = reinterpret_cast<GUID*>(g);
      return sc;
    }
    case PT_MV_BINARY: {
      void* array = nullptr;
      if (!p.multi.empty()) {
        SCODE sc = AllocateMore(p.multi.size() * sizeof(SBinary), root, &array);
        if (sc != S_OK) return sc;
      }
      auto* bins = static_cast<SBinary*>(array);
      for (size_t i = 0; i < p.multi.size(); ++i) {
        bins[i].cb = static_cast<ULONG>(p.multi[i].size());
        SCODE sc = CopyBytes(p.multi[i], root, bins[i].lpb, false);
        if (sc != S_OK) return sc;
      }
      out.Value.MVbin.cValues = static_cast<ULONG>(p.multi.size());
      out.Value.MVbin.lpbin = bins;
      return S_OK;
    }
    default:
      memcpy(&out.Value.li, &p.num, sizeof(p.num));
      return S_OK;
  }
}

SCODE ToValueArray(const std::vector<Prop>& props, ULONG* count, LPSPropValue* out) {
  void* mem;
  SCODE sc = Allocate(std::max<size_t>(1, props.size()) * sizeof(SPropValue), &mem);
  if (sc != S_OK) return sc;
  auto* values = static_cast<LPSPropValue>(mem);
  for (size_t i = 0; i < props.size(); ++i) {
    sc = ToValue(props[i], values[i], mem);
    if (sc != S_OK) {
      Free(mem);
      return sc;
    }
  }
  *count = static_cast<ULONG>(props.size());
  *out = values;
  return S_OK;
}

void FreeRowSet(LPSRowSet rows) {
  if (!rows) return;
  for (ULONG i = 0; i < rows->cRows; ++i) Free(rows->aRow[i].lpProps);
  Free(rows);
}

namespace {

size_t Aligned(size_t n) { return (n + 7) & ~static_cast<size_t>(7); }

// What a value needs beside its SPropValue.
size_t DataSize(const Prop& p) {
  switch (p.type()) {
    case PT_STRING8:
      return Aligned(p.bytes.size() + 1);
    case PT_BINARY:
    case PT_CLSID:
      return Aligned(p.bytes.size());
    case PT_MV_BINARY: {
      size_t n = Aligned(p.multi.size() * sizeof(SBinary));
      for (const std::string& b : p.multi) n += Aligned(b.size());
      return n;
    }
    default:
      return 0;
  }
}

LPBYTE Place(const std::string& bytes, bool terminate, char*& area) {
  if (bytes.empty() && !terminate) return nullptr;
  LPBYTE at = reinterpret_cast<LPBYTE>(area);
  memcpy(area, bytes.data(), bytes.size());
  if (terminate) area[bytes.size()] = '\0';
  area += Aligned(bytes.size() + (terminate ? 1 : 0));
  return at;
}

// The value with its data at `area`, which then moves past it.
void PlaceValue(const Prop& p, SPropValue& out, char*& area) {
  if (DataSize(p) == 0 && p.type() != PT_STRING8) {
    ToValue(p, out, nullptr);  // fixed size: no data of its own
    return;
  }
  memset(&out, 0, sizeof(out));
  out.ulPropTag = p.tag;
  switch (p.type()) {
    case PT_STRING8:
      out.Value.lpszA = reinterpret_cast<LPSTR>(Place(p.bytes, true, area));
      break;
    case PT_BINARY:
      out.Value.bin.cb = static_cast<ULONG>(p.bytes.size());
      out.Value.bin.lpb = Place(p.bytes, false, area);
      break;
    case PT_CLSID:
      out.Value.lpguid = reinterpret_cast<GUID*>(Place(p.bytes, false, area));
      break;
    case PT_MV_BINARY: {
      auto* bins = reinterpret_cast<SBinary*>(area);
      area += Aligned(p.multi.size() * sizeof(SBinary));
      for (size_t i = 0; i < p.multi.size(); ++i) {
        bins[i].cb = static_cast<ULONG>(p.multi[i].size());
        bins[i].lpb = Place(p.multi[i], false, area);
      }
      out.Value.MVbin.cValues = static_cast<ULONG>(p.multi.size());
      out.Value.MVbin.lpbin = p.multi.empty() ? nullptr : bins;
      break;
    }
  }
}

}  // namespace

SCODE ToRowSet(const std::vector<const PropBag*>& rows, const std::vector<uint32_t>& columns, LPSRowSet* out) {
  void* mem;
  SCODE sc = Allocate(CbNewSRowSet(std::max<size_t>(1, rows.size())), &mem);
  if (sc != S_OK) return sc;
  auto* set = static_cast<LPSRowSet>(mem);
  set->cRows = 0;
  std::vector<const Prop*> cells(columns.size());
  for (const PropBag* row : rows) {
    size_t size = Aligned(std::max<size_t>(1, columns.size()) * sizeof(SPropValue));
    for (size_t c = 0; c < columns.size(); ++c) {
      cells[c] = mapistore::Table::Column(*row, columns[c]);
      if (cells[c]) size += DataSize(*cells[c]);
    }
    void* values;
    sc = Allocate(size, &values);
    if (sc != S_OK) {
      FreeRowSet(set);
      return sc;
    }
    auto* v = static_cast<LPSPropValue>(values);
    char* area = static_cast<char*>(values) + Aligned(std::max<size_t>(1, columns.size()) * sizeof(SPropValue));
    for (size_t c = 0; c < columns.size(); ++c) {
      if (cells[c])
        PlaceValue(*cells[c], v[c], area);
      else
        ToValue(Prop::Error(columns[c], MAPI_E_NOT_FOUND), v[c], nullptr);
    }
    SRow& r = set->aRow[set->cRows++];
    r.cValues = static_cast<ULONG>(columns.size());
    r.lpProps = v;
  }
  *out = set;
  return S_OK;
}

SCODE ToRestriction(const SRestriction* r, mapistore::Restriction& out) { return Restriction(r, out, 0); }

SCODE ToTagList(const SPropTagArray* tags, std::vector<uint32_t>& out) {
  out.clear();
  if (!tags) return MAPI_E_INVALID_PARAMETER;
  if (tags->cValues > 4096) return MAPI_E_TOO_COMPLEX;
  out.assign(tags->aulPropTag, tags->aulPropTag + tags->cValues);
  return S_OK;
}

SCODE ToTagArray(const std::vector<uint32_t>& tags, LPSPropTagArray* out) {
  void* mem;
  SCODE sc = Allocate(CbNewSPropTagArray(std::max<size_t>(1, tags.size())), &mem);
  if (sc != S_OK) return sc;
  auto* array = static_cast<LPSPropTagArray>(mem);
  array->cValues = static_cast<ULONG>(tags.size());
  for (size_t i = 0; i < tags.size(); ++i) array->aulPropTag[i] = tags[i];
  *out = array;
  return S_OK;
}

SCODE ToSortKeys(const SSortOrderSet* set, std::vector<mapistore::SortKey>& out) {
  out.clear();
  if (!set) return MAPI_E_INVALID_PARAMETER;
  if (set->cSorts > 64) return MAPI_E_TOO_COMPLEX;
  for (ULONG i = 0; i < set->cSorts; ++i) out.push_back({set->aSort[i].ulPropTag, set->aSort[i].ulOrder});
  return S_OK;
}

SCODE ToProblemArray(const std::vector<SPropProblem>& problems, LPSPropProblemArray* out) {
  if (!out) return S_OK;
  *out = nullptr;
  if (problems.empty()) return S_OK;
  void* mem;
  SCODE sc = Allocate(CbNewSPropProblemArray(problems.size()), &mem);
  if (sc != S_OK) return sc;
  auto* array = static_cast<LPSPropProblemArray>(mem);
  array->cProblem = static_cast<ULONG>(problems.size());
  for (size_t i = 0; i < problems.size(); ++i) array->aProblem[i] = problems[i];
  *out = array;
  return S_OK;
}

SCODE ToNotifications(const std::vector<mapistore::TableEvent>& events, LPNOTIFICATION* out) {
  void* mem;
  SCODE sc = Allocate(std::max<size_t>(1, events.size()) * sizeof(NOTIFICATION), &mem);
  if (sc != S_OK) return sc;
  memset(mem, 0, std::max<size_t>(1, events.size()) * sizeof(NOTIFICATION));
  auto* n = static_cast<LPNOTIFICATION>(mem);
  for (size_t i = 0; i < events.size(); ++i) {
    const mapistore::TableEvent& e = events[i];
    n[i].ulEventType = fnevTableModified;
    TABLE_NOTIFICATION& t = n[i].info.tab;
    t.ulTableEvent = e.event;
    t.hResult = S_OK;
    sc = ToValue(e.index, t.propIndex, mem);
    if (sc == S_OK) sc = ToValue(e.prior, t.propPrior, mem);
    if (sc == S_OK && !e.row.empty()) {
      void* values;
      sc = AllocateMore(e.row.size() * sizeof(SPropValue), mem, &values);
      t.row.lpProps = static_cast<LPSPropValue>(values);
      for (size_t k = 0; sc == S_OK && k < e.row.size(); ++k) sc = ToValue(e.row[k], t.row.lpProps[k], mem);
      t.row.cValues = static_cast<ULONG>(e.row.size());
    }
    if (sc != S_OK) {
      Free(mem);
      return sc;
    }
  }
  *out = n;
  return S_OK;
}

SCODE ToEntryIdBuffer(const std::string& id, ULONG* size, LPENTRYID* out) {
  if (!size || !out) return MAPI_E_INVALID_PARAMETER;
  void* mem;
  SCODE sc = Allocate(id.size(), &mem);
  if (sc != S_OK) return sc;
  memcpy(mem, id.data(), id.size());
  *size = static_cast<ULONG>(id.size());
  *out = static_cast<LPENTRYID>(mem);
  return S_OK;
}

SCODE ToErrorBuffer(const std::string& text, const std::string& component, LPMAPIERROR* out) {
  void* mem;
  SCODE sc = Allocate(sizeof(MAPIERROR) + text.size() + component.size() + 2, &mem);
  if (sc != S_OK) return sc;
  auto* error = static_cast<LPMAPIERROR>(mem);
  memset(error, 0, sizeof(MAPIERROR));
  char* texts = static_cast<char*>(mem) + sizeof(MAPIERROR);
  memcpy(texts, text.c_str(), text.size() + 1);
  memcpy(texts + text.size() + 1, component.c_str(), component.size() + 1);
  error->lpszError = texts;
  error->lpszComponent = texts + text.size() + 1;
  *out = error;
  return S_OK;
}

}  // namespace mapicom
