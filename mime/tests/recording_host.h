// A host that records the engine's boxes instead of showing them.
#pragma once

#include "mime_context.h"

#include <string>
#include <utility>
#include <vector>

namespace mime {

class RecordingHost : public MimeHost {
 public:
  void Show(MimeBoxKind kind, const std::string& text) override { boxes.emplace_back(kind, text); }
  void YieldToSpooler() override { ++yields; }

  // The texts of the boxes of one kind.
  std::vector<std::string> Texts(MimeBoxKind kind) const {
    std::vector<std::string> texts;
    for (const auto& box : boxes) {
      if (box.first == kind) texts.push_back(box.second);
    }
    return texts;
  }

  std::vector<std::pair<MimeBoxKind, std::string>> boxes;
  int yields = 0;
};

// A context that shows every warning, outside receive mode.
inline MimeContext ShowAll(RecordingHost& host, bool receiveMode = false) { return MimeContext(&host, 0, receiveMode); }

}  // namespace mime
