/*
 * Writes a store as JSON into a single string. DumpStore starts Folder at the root; Folder loads
 * and writes its messages one at a time, then calls itself for each child, with the output and the
 * comma flag shared through references. Message and AttachmentJson call each other, so a message
 * attached to a message is written in full at its place. The damage report follows once the folder
 * tree is done.
 */
#include "store_dump.h"

#include <openssl/evp.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace mapistore {
namespace {

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  // The unsigned type matters: a negative char would give a negative index into `digits`. Byte
  // 0xA7 becomes "a7".
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// Texts are code page 1252 bytes; bytes above 0x7F are written as the Latin-1 code points they stand at.
std::string Quote(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7F) {
      char u[8];
      std::snprintf(u, sizeof(u), "\\u%04x", c);
      out += u;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string Sha256(const std::string& data) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(data.data(), data.size(), md, &size, EVP_sha256(), nullptr);
  // EVP_Digest sets `size` to 32 for SHA-256, so only that part of the larger buffer is used and
  // the text has 64 digits.
  return Hex(std::string(reinterpret_cast<char*>(md), size));
}

std::string Value(const Prop& p) {
  switch (p.type()) {
    case PT_STRING8:
      return Quote(p.bytes);
    case PT_BINARY:
    case PT_CLSID:
      return Quote(Hex(p.bytes));
    case PT_BOOLEAN:
      return p.num ? "true" : "false";
    case PT_MV_BINARY: {
      std::string out = "[";
      for (size_t i = 0; i < p.multi.size(); ++i) out += (i ? ", " : "") + Quote(Hex(p.multi[i]));
      return out + "]";
    }
    case PT_LONG:
    case PT_I2:
    case PT_ERROR:
      return std::to_string(p.Long());
    // Types without a case of their own, such as times, appear as the plain decimal number.
    default:
      return std::to_string(p.num);
  }
}

std::string Properties(const PropBag& bag, bool skip_data) {
  std::string out = "{";
  bool first = true;
  for (const Prop& p : bag.all()) {
    // Skips before `first` is touched, so a data property at the front leaves no stray comma.
    // AttachmentJson gives size and hash in its place.
    if (skip_data && p.tag == PR_ATTACH_DATA_BIN) continue;
    char tag[16];
    std::snprintf(tag, sizeof(tag), "0x%08X", p.tag);
    out += (first ? "" : ", ") + Quote(tag) + ": " + Value(p);
    first = false;
  }
  return out + "}";
}

// Declared ahead because AttachmentJson and Message call each other.
std::string Message(const MessageContent& m, const std::string& indent);

std::string AttachmentJson(const Attachment& a, const std::string& indent) {
  std::string data;
  // Tells empty data from data that could not be had: an empty attachment gets size 0 and a hash,
  // a missing one gets null for both.
  bool have = false;
  if (const Prop* bin = a.props.FindTag(PR_ATTACH_DATA_BIN)) {
    data = bin->bytes;
    have = true;
  } else if (!a.props.Text(PR_ATTACH_PATHNAME).empty()) {
    // An attachment kept by path is read from disk during the dump, so size and hash describe the
    // file as it is now. If it cannot be opened, both stay null.
    std::ifstream in(a.props.Text(PR_ATTACH_PATHNAME), std::ios::binary);
    if (in) {
      data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      have = true;
    }
  }
  std::string out =
      "{\"number\": " + std::to_string(a.number) + ", \"method\": " + std::to_string(a.props.Number(PR_ATTACH_METHOD)) +
      ", \"size\": " + (have ? std::to_string(data.size()) : "null") +
      ", \"sha256\": " + (have ? Quote(Sha256(data)) : "null") + ", \"properties\": " + Properties(a.props, true);
  if (!a.embedded.empty()) out += ",\n" + indent + "  \"message\": " + Message(a.embedded.front(), indent + "  ");
  return out + "}";
}

std::string Message(const MessageContent& m, const std::string& indent) {
  std::string out = "{\"properties\": " + Properties(m.props, false) + ",\n" + indent + "  \"recipients\": [";
  for (size_t i = 0; i < m.recipients.size(); ++i) out += (i ? ", " : "") + Properties(m.recipients[i], false);
  out += "],\n" + indent + "  \"attachments\": [";
  for (size_t i = 0; i < m.attachments.size(); ++i)
    out += (i ? ",\n" + indent + "    " : "") + AttachmentJson(m.attachments[i], indent + "    ");
  return out + "]}";
}

// `id` must name a folder the store has, as the pointer is used unchecked. The root's empty path
// is shown as a single backslash but passed on empty, so a child Inbox becomes \Inbox and not
// \\Inbox; Quote then doubles the backslashes for JSON.
void Folder(const Store& s, uint64_t id, const std::string& path, std::string& out, bool& first) {
  const FolderState* f = s.folder(id);
  out += std::string(first ? "" : ",\n") + "    {\"path\": " + Quote(path.empty() ? "\\" : path) +
         ", \"entryid\": " + Quote(Hex(s.EntryIdOf(ObjectKind::Folder, id))) +
         ", \"properties\": " + Properties(f->props, false) + ",\n     \"messages\": [";
  first = false;
  bool first_message = true;
  for (uint64_t m : s.MessagesIn(id)) {
    MessageContent content;
    // The comma can go out before the message is loaded because both outcomes below write an
    // object.
    out += first_message ? "\n      " : ",\n      ";
    first_message = false;
    // An unreadable message leaves a short entry with its identifier, and the dump goes on with
    // the next.
    if (s.LoadContent(m, content) != S_OK) {
      out += "{\"entryid\": " + Quote(Hex(s.EntryIdOf(ObjectKind::Message, m))) + ", \"error\": \"unreadable\"}";
      continue;
    }
    out += "{\"entryid\": " + Quote(Hex(s.EntryIdOf(ObjectKind::Message, m))) +
           ",\n       \"message\": " + Message(content, "       ") + "}";
  }
  // The folder is closed before its children are written, so the list is flat and only the paths
  // show the nesting.
  out += "]}";
  for (uint64_t child : s.Children(id))
    Folder(s, child, path + "\\" + s.folder(child)->props.Text(PR_DISPLAY_NAME), out, first);
}

}  // namespace

std::string DumpStore(const Store& store, const std::string& display_name) {
  std::string out = "{\"store\": " + Quote(display_name) + ",\n  \"folders\": [\n";
  bool first = true;
  Folder(store, kRootFolder, "", out, first);
  out += "\n  ],\n  \"damage\": [";
  std::vector<std::string> report = store.DamageReport();
  for (size_t i = 0; i < report.size(); ++i) out += (i ? ",\n    " : "\n    ") + Quote(report[i]);
  // An empty report closes as [] on the same line.
  return out + (report.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

}  // namespace mapistore
