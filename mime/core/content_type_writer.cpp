/*
 * Builds and extends Content-Type values as text, and checks stored parameter lists. AddParameter
 * and AddParameterList scan their input first and pass the scanned item to AddParameterIfAbsent,
 * which searches the existing text, so a parameter already there keeps its value.
 * ContentTypeFromText and CheckStoredParameters assemble their result in a separate string and
 * differ on a bad item: the first gives no value, the second keeps the good items before it.
 */
#include "content_type_writer.h"

#include "mime_context.h"
#include "rfc822_scanner.h"

#include <cstring>

namespace mime {

namespace {

bool NeedsQuotes(const std::string& value) {
  // The zero byte is excluded because strchr would find the terminator of the character set.
  for (char c : value)
    if (c == ' ' || (c != '\0' && std::strchr("(),./:;<=>?@[\\]", c) != nullptr)) return true;
  return false;
}

std::string QuotedValue(const std::string& value) {
  std::string out = "\"";
  for (unsigned char c : value) {
    // Control characters and bytes from 0x80 up are dropped from the value, not escaped.
    if (c < 0x20 || c >= 0x80) continue;
    if (c == '"' || c == '\\') out += '\\';
    out += char(c);
  }
  return out + "\"";
}

// Moves p past one parameter value of a Content-Type text: up to the next ";" outside quotes.
void SkipValue(const char*& p) {
  bool quoted = false;
  while (*p != '\0') {
    // An escaped quote must not end the quoted text, so both characters are passed together.
    if (quoted && *p == '\\' && p[1] != '\0') {
      p += 2;
      continue;
    }
    if (*p == '"') quoted = !quoted;
    if (!quoted && *p == ';') return;
    ++p;
  }
}

}  // namespace

void AppendParameter(std::string& text, const std::string& attribute, const std::string& value, bool separator) {
  if (attribute.empty() || value.empty()) return;
  if (separator) text += "; ";
  text += attribute;
  text += NeedsQuotes(value) ? QuotedValue(value) : value;
}

bool AddParameterIfAbsent(std::string& contentType, const std::string& parameter) {
  size_t equals = parameter.find('=');
  if (equals == std::string::npos) return false;
  // The attribute keeps its "=", so that the prefix comparison for "name=" does not accept
  // "name2=".
  std::string attribute = parameter.substr(0, equals + 1);
  const char* p = std::strchr(contentType.c_str(), ';');
  while (p != nullptr && *p == ';') {
    ++p;
    SkipCFWS(p);
    if (StartsWithNoCase(p, attribute.c_str())) return false;
    SkipValue(p);
  }
  // p points into contentType, so the text may grow only once the search is over.
  contentType += "; ";
  contentType += parameter;
  return true;
}

bool AddParameter(std::string& contentType, const std::string& parameter) {
  const char* p = parameter.c_str();
  std::string compact;
  if (!ScanParameter(p, &compact)) return true;
  AddParameterIfAbsent(contentType, compact);
  return true;
}

void AddParameterList(std::string& contentType, const std::string& list) {
  const char* p = list.c_str();
  for (;;) {
    SkipCFWS(p);
    while (*p == ';') {
      ++p;
      SkipCFWS(p);
    }
    std::string item;
    if (*p == '\0' || !ScanParameter(p, &item)) return;
    AddParameterIfAbsent(contentType, item);
  }
}

std::optional<std::string> ContentTypeFromText(const std::string& text, const MimeContext& context) {
  const char* p = text.c_str();
  std::string out;
  if (!ScanTypeSubtype(p, &out)) return std::nullopt;
  out.resize(std::strlen(out.c_str()));
  for (;;) {
    SkipCFWS(p);
    // Text other than ";" after an item ends the reading and is left out without a message.
    if (*p != ';') break;
    ++p;
    SkipCFWS(p);
    std::string item;
    if (!ScanParameter(p, &item)) {
      context.Error("SAVING: Invalid Parameters (WriteMIMETypeHeader)");
      return std::nullopt;
    }
    out += "; ";
    out += item;
  }
  return out;
}

// The last item needs its ";" too: "a=1; b=2" gives false and leaves "a=1;".
bool CheckStoredParameters(std::string& text, const MimeContext& context) {
  if (text.empty()) return true;
  std::string compact;
  const char* p = text.c_str();
  for (;;) {
    SkipCFWS(p);
    if (*p == '\0') break;
    std::string item;
    if (!ScanParameter(p, &item)) {
      context.Error("SAVING: Invalid MIME parameters found in MAPI message body. (ConvertMessageBody)");
      text = compact;
      return false;
    }
    SkipCFWS(p);
    if (*p != ';') {
      context.Error("SAVING: Missing ; from MIME parameters in MAPI message body. (ConvertMessageBody)");
      text = compact;
      return false;
    }
    ++p;
    compact += item + ";";
  }
  text = compact;
  return true;
}

}  // namespace mime
