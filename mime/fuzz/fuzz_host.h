// Fuzz targets show every message to a host that drops it, so that the reporting paths run too.
#pragma once

#include "mime_context.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace mime {

class SilentHost : public MimeHost {
 public:
  void Show(MimeBoxKind, const std::string&) override {}
  void YieldToSpooler() override {}
};

inline std::string FuzzText(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace mime
