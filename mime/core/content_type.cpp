/*
 * Splits a Content-Type field body into a type and a compacted parameter list, and answers lookups
 * in such a list. GetMIMETypeDetails reads the type and hands the same pointer on to
 * ReadParameters, which continues where the type ended. GetMIMEParameter depends on the list
 * format built there: items ended by ";" with no blanks between them. Nothing is kept between
 * calls.
 */
#include "content_type.h"

#include "mime_context.h"
#include "rfc822_scanner.h"

namespace mime {

namespace {

// The rest of the field from p, up to its end.
std::string RestOfField(const char* p) {
  std::string rest;
  for (;;) {
    int breakLength = LineBreakLength(p);
    // A line break followed by a blank or tab is folding, so the field goes on past it.
    if (*p == '\0' || (breakLength > 0 && p[breakLength] != ' ' && p[breakLength] != '\t')) break;
    rest.push_back(*p++);
  }
  return rest;
}

// Turns "; charset=us-ascii; format=flowed" into "charset=us-ascii;format=flowed;". A ";" with
// nothing after it is accepted. Anything other than ";" between items ends the list with a
// warning, and the items already appended stay.
bool ReadParameters(const char*& p, std::string* list, const MimeContext& reporter) {
  for (;;) {
    if (SkipCFWS(p)) return true;
    if (*p == ';') {
      ++p;
      if (SkipCFWS(p)) return true;
      std::string item;
      if (ScanParameter(p, &item)) {
        list->append(item);
        list->push_back(';');
        continue;
      }
    }
    reporter.Warning(kWarnNonConformity,
                     "Error detected in Content-Type parameter list, ignoring remainder.\n'" + RestOfField(p) + "'");
    return false;
  }
}

}  // namespace

bool GetMIMETypeDetails(const char* body, MimeTypeDetails* details, const MimeContext& reporter) {
  details->type.reset();
  details->parameters.clear();
  const char* p = body;
  if (SkipCFWS(p)) {
    reporter.Warning(kWarnNonConformity, "Empty Content-Type field detected. Type of data is unknown");
    return true;
  }
  std::string type;
  if (ScanTypeSubtype(p, &type)) {
    details->type = type;
  } else {
    std::string readSoFar;
    if (ScanTokenWithSlashes(p, &readSoFar)) {
      reporter.Warning(kWarnNonConformity,
                       "The MIME Content-Type of '" + readSoFar + "' is invalid and will be ignored.");
    } else {
      reporter.Warning(kWarnNonConformity, "Missing MIME content type details.");
    }
    // The parameters are still read, from the first ";" on.
    while (*p != '\0' && *p != ';') ++p;
  }
  return ReadParameters(p, &details->parameters, reporter);
}

std::optional<std::string> GetMIMEParameter(const std::string& list, const std::string& key, bool* quoted) {
  std::string attribute = key;
  if (!attribute.empty() && attribute.back() == '=') attribute.pop_back();
  size_t i = 0;
  while (i < list.size()) {
    // One item: attribute "=" value ";", the value a token or a quoted string.
    size_t equals = i;
    while (equals < list.size() && list[equals] != '=' && list[equals] != ';') ++equals;
    // The whole attribute is compared, so "name" does not find "filename=". Among duplicates the
    // first item wins.
    bool matches = equals < list.size() && list[equals] == '=' &&
                   SameTextNoCase(list.substr(i, equals - i).c_str(), attribute.c_str());
    // The value is read even for an item that does not match, because a ";" inside quotes must not
    // be taken for the item's end.
    std::string value;
    size_t j = equals < list.size() && list[equals] == '=' ? equals + 1 : equals;
    bool isQuoted = j < list.size() && list[j] == '"';
    if (isQuoted) {
      for (++j; j < list.size() && list[j] != '"'; ++j) {
        if (list[j] == '\\' && j + 1 < list.size()) ++j;
        value.push_back(list[j]);
      }
      if (j < list.size()) ++j;  // the closing quote
    }
    while (j < list.size() && list[j] != ';') value.push_back(list[j++]);
    if (matches) {
      if (quoted != nullptr) *quoted = isQuoted;
      return value;
    }
    i = j + 1;
  }
  return std::nullopt;
}

}  // namespace mime
