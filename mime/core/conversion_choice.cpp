/*
 * Decides how a body part is converted on loading and which part that decision applies to.
 * FindMIMEConversion picks the part by number, then ChooseConversion looks up a table row and
 * either takes the row's types or resolves a built-in "!name!" conversion. For "!altern!" the
 * search recurses into the children and replaces the caller's node pointer with the chosen
 * alternative. The results (row, conversion, types) are stored in the MimeBodyPart, so later calls
 * reuse them instead of searching again. A part for which nothing fits becomes "!octet!".
 */
#include "conversion_choice.h"

#include "body_structure.h"
#include "content_type.h"
#include "dos_names.h"
#include "rfc822_scanner.h"

#include <cstdlib>

namespace mime {

namespace {

// An extension the engine takes from a message: "." and one to four 8.3 name characters.
bool IsSafeExtension(const std::string& extension) {
  // The "xx" gives GetFileExtension a base name to work on; an extension that does not come back
  // unchanged is refused.
  std::string checked;
  return GetFileExtension("xx" + extension, &checked) && checked == extension;
}

// An X-MAPIextension value of "." and at least one more character settles the matter: if it fails
// the check the result is empty, and the file name is not consulted. A value such as "doc",
// without the dot, falls through to the file name.
std::string DerivedExtension(const MimeBodyPart& node) {
  std::optional<std::string> given = GetMIMEParameter(node.parameters, "X-MAPIextension=");
  if (given && given->size() >= 2 && (*given)[0] == '.') return IsSafeExtension(*given) ? *given : std::string();
  std::optional<std::string> fileName = GetAttachmentFileName(node);
  std::string extension;
  if (fileName && GetFileExtension(*fileName, &extension)) return extension;
  return std::string();
}

bool TypeMatches(const std::string& rowType, const std::string& partType) {
  size_t slash = rowType.find('/');
  if (slash == std::string::npos || partType.size() <= slash) return false;
  if (!SameTextNoCase(rowType.substr(0, slash + 1).c_str(), partType.substr(0, slash + 1).c_str())) return false;
  std::string subtype = rowType.substr(slash + 1);
  return subtype == "*" || SameTextNoCase(subtype.c_str(), partType.substr(slash + 1).c_str());
}

bool IsMultipart(const MimeBodyPart& part) { return part.type && StartsWithNoCase(part.type->c_str(), "multipart/"); }

// A part whose conversion splits it or opens it as a message of its own.
bool HoldsParts(const MimeBodyPart& part) {
  return IsMultipart(part) || (part.type && StartsWithNoCase(part.type->c_str(), "message/"));
}

}  // namespace

std::optional<std::string> GetAttachmentFileName(const MimeBodyPart& part) {
  std::optional<std::string> name = GetMIMEParameter(part.parameters, "X-MAPIfilename=");
  return name ? name : GetMIMEParameter(part.parameters, "name=");
}

// All tests must hold: each attribute has to be present in parameters with the same value,
// compared without regard to case. An empty test text passes, and a remainder without "=" is
// ignored.
bool TestMIMEParameters(const std::string& tests, const std::string& parameters) {
  size_t i = 0;
  while (i < tests.size()) {
    size_t equals = tests.find('=', i);
    if (equals == std::string::npos) break;
    std::string attribute = tests.substr(i, equals - i);
    // The search starts at the current item, so an attribute tested twice is compared with its own
    // value each time, not with the first one.
    std::optional<std::string> wanted = GetMIMEParameter(tests.substr(i), attribute);
    std::optional<std::string> actual = GetMIMEParameter(parameters, attribute);
    if (!actual || !SameTextNoCase(wanted.value_or("").c_str(), actual->c_str())) return false;
    // Past the item's value, which may be quoted and hold a ";".
    size_t j = equals + 1;
    if (j < tests.size() && tests[j] == '"') {
      for (++j; j < tests.size() && tests[j] != '"'; ++j) {
        if (tests[j] == '\\') ++j;
      }
    }
    size_t end = tests.find(';', j);
    i = end == std::string::npos ? tests.size() : end + 1;
  }
  return true;
}

int32_t ConversionChooser::FindMIMEMappingType(MimeBodyPart& node, const char* defaultType) {
  // The marker kRowNotLookedUp differs from -1, which means that a search was made and found no
  // row. A failed search is therefore not repeated, and a default type filled in by the first call
  // stays.
  if (node.conversionRow != MimeBodyPart::kRowNotLookedUp) return node.conversionRow;
  node.conversionRow = -1;
  if (!node.type) node.type = defaultType;
  if (HoldsParts(node)) KeepWholeWhenTooDeep(node, context_);
  std::optional<std::string> position = GetMIMEParameter(node.parameters, "X-MAPIrenderingpos=");
  node.renderingPosition = position ? static_cast<int32_t>(std::strtol(position->c_str(), nullptr, 10)) : -1;
  std::string extension = DerivedExtension(node);
  node.mapiType = extension;

  // Rows can select by extension through their match text: for ".doc" the list gains
  // FileExtension=".doc". The row's test text sees just the part's real parameters.
  std::string matchParameters = node.parameters;
  if (!extension.empty()) matchParameters += "FileExtension=\"" + extension + "\";";
  const std::vector<MimeTypeMapping>& rows = tables_.Conversions();
  // The first fitting row is a fallback; a later fitting row whose mapiType equals the extension
  // beats it. If rows 3 and 8 fit and only row 8 has ".doc", a part with that extension gets 8,
  // and a part without an extension gets 3.
  int32_t first = -1;
  for (size_t i = 0; i < rows.size(); ++i) {
    const MimeTypeMapping& row = rows[i];
    if (!TypeMatches(row.mimeType, *node.type) || row.mimeToMapi.empty()) continue;
    if (!TestMIMEParameters(row.test, node.parameters) || !TestMIMEParameters(row.match, matchParameters)) continue;
    if (!extension.empty() && SameTextNoCase(row.mapiType.c_str(), extension.c_str())) {
      first = static_cast<int32_t>(i);
      break;
    }
    if (first < 0) first = static_cast<int32_t>(i);
  }
  node.conversionRow = first;
  return first;
}

MimeBodyPart* ConversionChooser::GetNthMIMEBodyPartDetails(MimeBodyPart& top, uint32_t n, bool bodyTaken,
                                                           MimeBodyPart* node, const char** defaultType) {
  *defaultType = "text/plain";
  if (n == 0) {
    if (node == nullptr) context_.Error("LOADING: Illegal part passed (GetNthMIMEBodyPartDetails)");
    return node;
  }
  // Part numbers start at 1, and bodyTaken shifts them by one child. For n = 1 the result is
  // children[0], or children[1] when bodyTaken is set. A top that is not split counts as a single
  // part, so n = 1 with bodyTaken gives null.
  uint32_t steps = bodyTaken ? n : n - 1;
  if (IsMultipart(top) && !top.children.empty()) {
    int32_t row = FindMIMEMappingType(top, *defaultType);
    const std::string conversion = row >= 0 ? tables_.Conversions()[size_t(row)].mimeToMapi : std::string();
    if (SameTextNoCase(conversion.c_str(), "!mixed!") || SameTextNoCase(conversion.c_str(), "!digest!")) {
      if (SameTextNoCase(top.type->c_str(), "multipart/digest")) *defaultType = "message/rfc822";
      return steps < top.children.size() ? top.children[steps].get() : nullptr;
    }
  }
  return steps == 0 ? &top : nullptr;
}

bool ConversionChooser::FindMIMEConversion(MimeBodyPart& top, uint32_t n, bool bodyTaken, MimeBodyPart*& node,
                                           int32_t* row) {
  const char* defaultType = nullptr;
  node = GetNthMIMEBodyPartDetails(top, n, bodyTaken, node, &defaultType);
  if (node == nullptr) return false;
  // An alternative part keeps "!altern!" as its own conversion, so a repeated call has to descend
  // to the chosen child again. The children then answer from their stored conversions.
  if (SameTextNoCase(node->conversion.c_str(), "!altern!") && FindBestAlternMIMEMappingType(node)) {
    *row = node->conversionRow;
    return true;
  }
  if (!node->conversion.empty()) {
    *row = node->conversionRow;
    return true;
  }
  if (ChooseConversion(node, defaultType, row)) {
    *row = node->conversionRow;  // an alternative's own row
    return true;
  }

  // ChooseConversion may have left a built-in name that could not be resolved; it is overwritten
  // here, so the part is still loaded as binary data.
  node->conversion = "!octet!";
  FindInternMIMEMappingType(node, node->conversion);
  *row = -1;
  if (!context_.ReceiveMode()) {
    context_.Notice("Cannot find a conversion for a '" + node->type.value_or(defaultType) +
                    "' MIME body part.\nIt will be treated as binary '" + node->mapiType +
                    "' data. It may not be possible to view or use this data without further processing.");
  }
  return true;
}

bool ConversionChooser::ChooseConversion(MimeBodyPart*& node, const char* defaultType, int32_t* row) {
  *row = FindMIMEMappingType(*node, defaultType);
  if (*row < 0) return false;
  const MimeTypeMapping& mapping = tables_.Conversions()[size_t(*row)];
  node->conversion = mapping.mimeToMapi;
  // Indexing is valid because FindMIMEMappingType passes over rows with an empty mimeToMapi.
  if (node->conversion[0] == '!') return FindInternMIMEMappingType(node, node->conversion);
  if (!mapping.mapiType.empty()) {
    node->mapiType = mapping.mapiType;
    node->x400Type = mapping.x400Type;
    return true;
  }
  // A row without a mapiType relies on the extension derived from the message. With neither, the
  // row is refused and the caller falls back to "!octet!".
  if (!node->mapiType.empty()) return true;
  node->conversion.clear();
  return false;
}

bool ConversionChooser::FindInternMIMEMappingType(MimeBodyPart*& node, const std::string& name) {
  const MimeInternalConversion* internal = FindInternalConversion(name);
  if (internal == nullptr) return false;
  if (SameTextNoCase(internal->name, "!altern!")) {
    if (FindBestAlternMIMEMappingType(node)) return true;
    context_.Error("Invalid use of !altern! conversion (FindInternMIMEMappingType)");
    return false;
  }
  if (SameTextNoCase(internal->name, "!external!")) {
    if (prepareExternal_ && prepareExternal_(*node)) return true;
    context_.Error("LOADING: Invalid use of !extern! conversion (FindInternMIMEMappingType)");
    return false;
  }
  // Binary data keeps the extension derived from the message unless X-MAPIconverted says
  // otherwise. When that parameter is absent, "no" or "false", ".doc" stays; with another value
  // the types of the internal table replace it.
  if (SameTextNoCase(internal->name, "!octet!") && !node->mapiType.empty()) {
    std::optional<std::string> converted = GetMIMEParameter(node->parameters, "X-MAPIconverted=");
    bool wasConverted =
        converted && !SameTextNoCase(converted->c_str(), "no") && !SameTextNoCase(converted->c_str(), "false");
    if (!wasConverted) return true;
  }
  node->mapiType = internal->mapiType;
  node->x400Type = internal->x400Type;
  return true;
}

bool ConversionChooser::FindBestAlternMIMEMappingType(MimeBodyPart*& node) {
  // Stands in for a null message_, since the parser takes a reference. Parsing happens here only
  // when the part has no children yet.
  static const MessageImage unreadable;
  if (node->children.empty() && !ParseMIMEMessageBody(message_ ? *message_ : unreadable, *node, context_)) {
    context_.Error("Error parsing alternative body part (FindBestAlternMIMEMappingType)");
    return false;
  }
  // The first child is the fallback. Unless alternativesByTableOrder_ is set, each later child
  // with a table row replaces the choice, so the last such child wins: rows 4, 7, -1 select the
  // second child. With the flag set, the first child stays.
  MimeBodyPart* chosen = nullptr;
  for (const std::unique_ptr<MimeBodyPart>& child : node->children) {
    MimeBodyPart* alternative = child.get();
    int32_t row = -1;
    // Number 0 makes the call work on the child passed in. The pointer is a local copy because a
    // nested alternative replaces it with its own choice.
    if (!FindMIMEConversion(*node, 0, false, alternative, &row)) continue;
    if (chosen == nullptr || (!alternativesByTableOrder_ && row >= 0)) chosen = alternative;
  }
  if (chosen == nullptr) return false;
  node = chosen;
  return true;
}

}  // namespace mime
