// The conversion rows (how a MIME type becomes a MAPI attachment and back), the transfer encoding rows and
// the site values. Rows loaded from the configuration files stand before the built-in rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mime {

struct MimeTypeMapping {
  std::string mimeType;    // type "/" subtype; the subtype may be "*"
  std::string mimeToMapi;  // "!name!", "<none>" or a command template
  std::string test;        // compacted parameter lists
  std::string match;
  std::string encoding;  // saving: transfer encoding name or "<default>"
  bool binary = true;
  bool useAlternatives = false;
  std::string mapiType;  // ".EXT" or "*KIND"
  std::string mapiToMimeTest;
  std::string x400Type;
  std::string mapiToMime;
  std::string typedConversion;
};

struct MimeEncoding {
  std::string name;
  std::string decoder;  // "<none>", "!name!" or a command template
  std::string encoder;
};

// An internal conversion name of the loading side and the attachment type it gives.
struct MimeInternalConversion {
  const char* name;
  const char* mapiType;
  const char* x400Type;
};

// The internal conversion of the name (compared without regard to case), or null.
const MimeInternalConversion* FindInternalConversion(const std::string& name);

class ConversionTables {
 public:
  ConversionTables() { Reset(); }

  // Back to the built-in rows only.
  void Reset();
  void AddConversion(MimeTypeMapping row);
  void AddEncoding(MimeEncoding row);

  const std::vector<MimeTypeMapping>& Conversions() const { return conversions_; }
  const std::vector<MimeEncoding>& Encodings() const { return encodings_; }
  size_t LoadedConversions() const { return loadedConversions_; }
  size_t LoadedEncodings() const { return loadedEncodings_; }

  uint32_t sharedDrives = 0;  // bit 0 = drive A; accumulates across loads
  std::string defaultEncoding = "base64";

 private:
  std::vector<MimeTypeMapping> conversions_;
  std::vector<MimeEncoding> encodings_;
  size_t loadedConversions_ = 0;
  size_t loadedEncodings_ = 0;
};

}  // namespace mime
