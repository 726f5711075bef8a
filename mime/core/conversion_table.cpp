/*
 * Supplies the built-in conversion and encoding rows and keeps rows added later in front of them.
 * Reset copies the static lists into the table's own vectors, so additions never change the
 * defaults. The two counters mark the border between added and built-in rows, and both Add methods
 * insert at that border. The lookup of internal names uses a separate fixed list that no table can
 * change.
 */
#include "conversion_table.h"

#include "rfc822_scanner.h"

namespace mime {

namespace {

// Fills only what differs between built-in rows; test, match and mapiToMimeTest stay empty and
// useAlternatives stays false.
MimeTypeMapping Row(const char* type, const char* mimeToMapi, const char* encoding, bool binary, const char* mapiType,
                    const char* mapiToMime, const char* typedConversion) {
  MimeTypeMapping row;
  row.mimeType = type;
  row.mimeToMapi = mimeToMapi;
  row.encoding = encoding;
  row.binary = binary;
  row.mapiType = mapiType;
  row.x400Type = "0.0";
  row.mapiToMime = mapiToMime;
  row.typedConversion = typedConversion;
  return row;
}

const std::vector<MimeTypeMapping>& BuiltInConversions() {
  static const std::vector<MimeTypeMapping> rows = {
      Row("", "", "", false, "*MSG", "", "!message!"),
      Row("message/rfc822", "!message!", "", false, "*MSG", "", ""),
      Row("message/partial", "!text!", "", false, "", "", ""),
      Row("multipart/mixed", "!mixed!", "", false, "*MSG", "", "!mixed!"),
      Row("multipart/parallel", "!mixed!", "", false, "*MSG", "", "!parallel!"),
      Row("multipart/alternative", "!altern!", "", false, "*MSG", "", ""),
      Row("multipart/digest", "!digest!", "", false, "*MSG", "", "!digest!"),
      Row("text/plain", "!text!", "", false, ".TXT", "", "!text!"),
      Row("audio/basic", "<none>", "<default>", true, ".AU", "<none>", ""),
      Row("image/gif", "<none>", "<default>", true, ".GIF", "<none>", ""),
      Row("image/jpeg", "<none>", "<default>", true, ".JPG", "<none>", ""),
      Row("video/mpeg", "<none>", "<default>", true, ".MPG", "<none>", ""),
      Row("application/postscript", "<none>", "7bit", false, ".PS", "<none>", ""),
      Row("application/octet-stream", "!octet!", "<default>", true, "", "<none>", ""),
      Row("message/external-body", "!external!", "", false, "", "", "!external!"),
      Row("message/*", "!message!", "", false, "", "", ""),
      Row("multipart/*", "!mixed!", "", false, "*MSG", "", ""),
      Row("text/*", "!text!", "", false, ".TXT", "<none>", "<none>"),
  };
  return rows;
}

const std::vector<MimeEncoding>& BuiltInEncodings() {
  static const std::vector<MimeEncoding> rows = {
      {"base64", "!base64!", "!base64!"}, {"quoted-printable", "!quotedp!", "!quotedp!"},
      {"7bit", "<none>", "<none>"},       {"8bit", "<none>", "<none>"},
      {"binary", "<none>", "<none>"},
  };
  return rows;
}

const MimeInternalConversion kInternalConversions[] = {
    {"!message!", "*MSG", "0.0"},  {"!text!", ".TXT", "0.0"},     {"!mixed!", "*MSG", "0.0"},
    {"!parallel!", "*MSG", "0.0"}, {"!digest!", "*MSG", "0.0"},   {"!altern!", ".BIN", "0.0"},
    {"!octet!", ".BIN", "0.0"},    {"!external!", ".BIN", "0.0"},
};

}  // namespace

// The result points into a static array, so it stays valid and the caller must not free it.
const MimeInternalConversion* FindInternalConversion(const std::string& name) {
  for (const MimeInternalConversion& row : kInternalConversions) {
    if (SameTextNoCase(row.name, name.c_str())) return &row;
  }
  return nullptr;
}

void ConversionTables::Reset() {
  conversions_ = BuiltInConversions();
  encodings_ = BuiltInEncodings();
  // The counters must drop to zero together with the rows, or the next added row would land among
  // the built-in ones.
  loadedConversions_ = loadedEncodings_ = 0;
}

// Added rows keep their order of arrival: with two present, the third goes to index 2 and the
// first built-in row moves to index 3. The insertion can invalidate references taken from
// Conversions().
void ConversionTables::AddConversion(MimeTypeMapping row) {
  conversions_.insert(conversions_.begin() + static_cast<long>(loadedConversions_++), std::move(row));
}

void ConversionTables::AddEncoding(MimeEncoding row) {
  encodings_.insert(encodings_.begin() + static_cast<long>(loadedEncodings_++), std::move(row));
}

}  // namespace mime
