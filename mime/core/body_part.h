// One node of a message's body structure: a byte range of the message file and the part's header values.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mime {

struct MimeBodyPart {
  static constexpr uint32_t kToEndOfFile = 0xFFFFFFFF;
  static constexpr int32_t kRowNotLookedUp = -2;

  std::optional<std::string> type;  // type "/" subtype; none: untyped
  std::string parameters;           // compacted parameter list
  std::string transferEncoding;
  std::string contentId;
  std::string description;
  std::string conversion;
  std::string mapiType;
  std::string x400Type;
  int32_t conversionRow = kRowNotLookedUp;
  int32_t renderingPosition = -1;
  uint32_t headerStart = 0;
  uint32_t bodyStart = 0;
  uint32_t bodyEnd = kToEndOfFile;
  std::string dataFileName;
  bool ownsDataFile = false;
  int depth = 0;  // how many multiparts and enclosed messages enclose the part
  std::vector<std::unique_ptr<MimeBodyPart>> children;

  // The part's data becomes the whole of a file that the part deletes with itself.
  void TakeOwnedFile(const std::string& name) {
    dataFileName = name;
    ownsDataFile = true;
    bodyStart = 0;
    bodyEnd = kToEndOfFile;
  }
};

}  // namespace mime
