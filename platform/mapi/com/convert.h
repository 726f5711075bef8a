// Between the store's values and MAPI's structures in MAPI buffers.
#pragma once

#include <vector>

#include "mapi_early.h"
#include "restriction.h"
#include "store.h"
#include "table.h"

namespace mapicom {

using mapistore::Prop;
using mapistore::PropBag;

// MAPI_E_UNEXPECTED_TYPE for a type the store does not keep; MAPI_E_INVALID_PARAMETER for a value whose
// pointers are missing.
SCODE ToProp(const SPropValue& v, Prop& out);
// The value's data goes into buffers linked to `root`.
SCODE ToValue(const Prop& p, SPropValue& out, void* root);
// A value array in one root buffer of its own.
SCODE ToValueArray(const std::vector<Prop>& props, ULONG* count, LPSPropValue* out);
// A row set of the given columns: the set in one buffer, each row's values and their data a root buffer of
// their own. A column a row lacks is PT_ERROR with MAPI_E_NOT_FOUND.
SCODE ToRowSet(const std::vector<const PropBag*>& rows, const std::vector<uint32_t>& columns, LPSRowSet* out);
void FreeRowSet(LPSRowSet rows);

SCODE ToRestriction(const SRestriction* r, mapistore::Restriction& out);
SCODE ToTagList(const SPropTagArray* tags, std::vector<uint32_t>& out);
SCODE ToTagArray(const std::vector<uint32_t>& tags, LPSPropTagArray* out);
SCODE ToSortKeys(const SSortOrderSet* set, std::vector<mapistore::SortKey>& out);

// Problem arrays: none when there is no problem.
SCODE ToProblemArray(const std::vector<SPropProblem>& problems, LPSPropProblemArray* out);

// The table records of one delivery as NOTIFICATION records in one root buffer.
SCODE ToNotifications(const std::vector<mapistore::TableEvent>& events, LPNOTIFICATION* out);

// Entry identifier bytes into a buffer of their own (GetReceiveFolder and the like).
SCODE ToEntryIdBuffer(const std::string& id, ULONG* size, LPENTRYID* out);
// GetLastError's answer: the structure and its texts in one root buffer.
SCODE ToErrorBuffer(const std::string& text, const std::string& component, LPMAPIERROR* out);

}  // namespace mapicom
