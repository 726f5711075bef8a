// Everything a message holds: its properties, recipients and attachments (an embedded message nests).
#pragma once

#include <string>
#include <vector>

#include "prop.h"

namespace mapistore {

struct MessageContent;

struct Attachment {
  uint32_t number = 0;
  PropBag props;
  std::vector<MessageContent> embedded;  // one message for ATTACH_EMBEDDED_MSG, else empty
  // Not written to the file: the file that PR_ATTACH_PATHNAME names was handed to the store by its writer, which
  // leaves it to the store to remove.
  bool handed_file = false;
};

struct MessageContent {
  PropBag props;
  std::vector<PropBag> recipients;  // each with its PR_ROWID
  std::vector<Attachment> attachments;
  uint32_t next_row_id = 1;
  uint32_t next_attach_number = 1;

  Attachment* FindAttachment(uint32_t number);
};

// Embedded messages nest at most this deep below the message itself: the reader refuses anything deeper, so
// nothing deeper may be saved either.
constexpr int kMaxEmbeddedDepth = 32;

// False when an embedded message lies deeper than kMaxEmbeddedDepth.
bool WithinNestingLimit(const MessageContent& m);

std::string SerializeContent(const MessageContent& m);
bool ParseContent(const std::string& data, MessageContent& out);
bool ReadContent(ByteReader& r, MessageContent& out, int depth);

}  // namespace mapistore
