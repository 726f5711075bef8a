/*
 * Flattens a message with its recipients, attachments and embedded messages into a byte string and
 * builds it again. WriteContent and ReadContent mirror each other field by field and recurse into
 * embedded messages, so a change to one needs the same change in the other. The writer does not
 * check depth; WithinNestingLimit answers that separately.
 */
#include "message_content.h"

namespace mapistore {
namespace {

void WriteContent(ByteWriter& w, const MessageContent& m) {
  WriteBag(w, m.props);
  w.U32(m.next_row_id);
  w.U32(m.next_attach_number);
  w.U32(static_cast<uint32_t>(m.recipients.size()));
  for (const PropBag& r : m.recipients) WriteBag(w, r);
  w.U32(static_cast<uint32_t>(m.attachments.size()));
  for (const Attachment& a : m.attachments) {
    w.U32(a.number);
    WriteBag(w, a.props);
    w.U8(a.embedded.empty() ? 0 : 1);
    if (!a.embedded.empty()) WriteContent(w, a.embedded.front());
  }
}

// Stops at the first level past the limit, so that it never recurses deeper than that.
bool NestsWithin(const MessageContent& m, int depth) {
  // A message 32 levels down arrives here with depth 32 and passes only if it embeds nothing,
  // which matches what ReadContent accepts.
  for (const Attachment& a : m.attachments)
    for (const MessageContent& inner : a.embedded)
      if (depth >= kMaxEmbeddedDepth || !NestsWithin(inner, depth + 1)) return false;
  return true;
}

}  // namespace

bool WithinNestingLimit(const MessageContent& m) { return NestsWithin(m, 0); }

// The pointer goes into the attachments vector, so adding or removing attachments can invalidate
// it.
Attachment* MessageContent::FindAttachment(uint32_t number) {
  for (Attachment& a : attachments)
    if (a.number == number) return &a;
  return nullptr;
}

bool ReadContent(ByteReader& r, MessageContent& m, int depth) {
  m = MessageContent();
  if (depth > kMaxEmbeddedDepth || !ReadBag(r, m.props) || !r.U32(m.next_row_id) || !r.U32(m.next_attach_number))
    return false;
  uint32_t n;
  // Even an empty bag takes 4 bytes for its count, so a larger n cannot fit; testing before resize
  // avoids a huge allocation.
  if (!r.U32(n) || n > r.left() / 4) return false;
  m.recipients.resize(n);
  for (PropBag& b : m.recipients)
    if (!ReadBag(r, b)) return false;
  if (!r.U32(n) || n > r.left() / 4) return false;
  m.attachments.resize(n);
  for (Attachment& a : m.attachments) {
    uint8_t has_embedded;
    if (!r.U32(a.number) || !ReadBag(r, a.props) || !r.U8(has_embedded) || has_embedded > 1) return false;
    if (has_embedded) {
      a.embedded.resize(1);
      if (!ReadContent(r, a.embedded.front(), depth + 1)) return false;
    }
  }
  return true;
}

std::string SerializeContent(const MessageContent& m) {
  ByteWriter w;
  WriteContent(w, m);
  return w.take();
}

bool ParseContent(const std::string& data, MessageContent& out) {
  ByteReader r(data);
  return ReadContent(r, out, 0) && r.at_end();
}

}  // namespace mapistore
