/*
 * Applies the store's own rules to a message in memory: derived display names and flags, receipts,
 * and files that attachments refer to. ApplyStoreRules looks at one message level, while the
 * handed-file functions and ResolveReferences walk down into embedded messages as well.
 */
#include "message_rules.h"

#include <cstdio>
#include <fstream>
#include <vector>

namespace mapistore {
namespace {

std::string Names(const MessageContent& m, int32_t type) {
  std::string out;
  for (const PropBag& r : m.recipients) {
    if (r.Number(PR_RECIPIENT_TYPE) != type) continue;
    if (!out.empty()) out += "; ";
    out += r.Text(PR_DISPLAY_NAME);
  }
  return out;
}

// The block lives on the heap: this runs once for every level of embedded messages.
SCODE ReadWholeFile(const std::string& path, std::string& data) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return MAPI_E_NOT_FOUND;
  std::vector<char> block(1 << 16);
  // The last, partial block makes read fail but still reports its bytes in gcount: a file of 65537
  // bytes gives a full block, then one byte, then the end.
  while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0)
    data.append(block.data(), static_cast<size_t>(in.gcount()));
  return in.bad() ? MAPI_E_DISK_ERROR : S_OK;
}

}  // namespace

void ApplyStoreRules(MessageContent& m) {
  m.props.Set(Prop::Text(PR_DISPLAY_TO, Names(m, MAPI_TO)));
  m.props.Set(Prop::Text(PR_DISPLAY_CC, Names(m, MAPI_CC)));
  m.props.Set(Prop::Text(PR_DISPLAY_BCC, Names(m, MAPI_BCC)));
  int32_t flags = static_cast<int32_t>(m.props.Number(PR_MESSAGE_FLAGS)) & ~MSGFLAG_HASATTACH;
  if (!m.attachments.empty()) flags |= MSGFLAG_HASATTACH;
  m.props.Set(Prop::Number(PR_MESSAGE_FLAGS, flags));
}

// Stored read, submit and unsent (1 | 4 | 8 = 13) with 1 given merges to 5; as neither submit nor
// unsent is given, submit goes too and 1 remains.
int32_t MergeCallerFlags(int32_t stored, int32_t given) {
  const int32_t callers = MSGFLAG_READ | MSGFLAG_UNSENT;
  int32_t merged = (stored & ~callers) | (given & callers);
  // Spooler seam: a submitted message given back with neither the submit nor the unsent bit has been sent.
  if ((stored & MSGFLAG_SUBMIT) && !(given & (MSGFLAG_SUBMIT | MSGFLAG_UNSENT))) merged &= ~MSGFLAG_SUBMIT;
  return merged;
}

// Clearing the flag means a second call does not remove a file that has since been created under
// the same path.
void RemoveHandedFiles(Attachment& a) {
  if (a.handed_file) std::remove(a.props.Text(PR_ATTACH_PATHNAME).c_str());
  a.handed_file = false;
  for (MessageContent& inner : a.embedded) RemoveHandedFiles(inner);
}

void RemoveHandedFiles(MessageContent& m) {
  for (Attachment& a : m.attachments) RemoveHandedFiles(a);
}

void ForgetHandedFiles(Attachment& a) {
  a.handed_file = false;
  for (MessageContent& inner : a.embedded) ForgetHandedFiles(inner);
}

void ForgetHandedFiles(MessageContent& m) {
  for (Attachment& a : m.attachments) ForgetHandedFiles(a);
}

bool KeepReceipt(MessageContent& m) {
  const Prop* receipt = m.props.FindTag(PR_RECEIPT);
  if (!receipt) return true;
  // The value is a path, a tab and the line to write. Without a tab the whole value is the path,
  // the line comes out empty, and the receipt is dropped with nothing written.
  std::string file = receipt->bytes.substr(0, receipt->bytes.find('\t'));
  std::string line = receipt->bytes.substr(file.size() + (file.size() < receipt->bytes.size() ? 1 : 0));
  bool written = line.empty();
  std::ifstream in(file, std::ios::binary);
  for (std::string kept; !written && std::getline(in, kept);) {
    if (!kept.empty() && kept.back() == '\r') kept.pop_back();
    written = kept == line;
  }
  in.close();
  if (!written) {
    std::ofstream out(file, std::ios::binary | std::ios::app);
    // The flush brings a write error to light before the receipt is erased; on failure the message
    // keeps it, so the call can be repeated.
    if (!(out << line << "\r\n") || !out.flush()) return false;
  }
  m.props.Erase(PROP_ID(PR_RECEIPT));
  return true;
}

SCODE ResolveReferences(MessageContent& m) {
  for (Attachment& a : m.attachments) {
    // Attachments that already carry their data are passed over, so after a failure part way a
    // second call reads only what is still missing.
    if (a.props.Number(PR_ATTACH_METHOD) != ATTACH_BY_REF_RESOLVE || a.props.FindTag(PR_ATTACH_DATA_BIN)) continue;
    std::string data;
    SCODE sc = ReadWholeFile(a.props.Text(PR_ATTACH_PATHNAME), data);
    if (sc != S_OK) return sc;
    a.props.Set(Prop::Binary(PR_ATTACH_DATA_BIN, std::move(data)));
  }
  for (Attachment& a : m.attachments)
    for (MessageContent& inner : a.embedded) {
      SCODE sc = ResolveReferences(inner);
      if (sc != S_OK) return sc;
    }
  return S_OK;
}

}  // namespace mapistore
