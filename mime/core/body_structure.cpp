/*
 * Splits a multipart body by scanning its lines for the boundary and records each part as offsets.
 * SplitMultipartBody keeps one OpenPart at a time: its header lines are gathered until an empty
 * line, and FinishHeader then hands them to GetPartHeaderFields. A delimiter line closes the open
 * part and, unless it is the closing one, starts the next child. The node's own range shrinks to
 * run from the first delimiter through the closing one, when these are found.
 */
#include "body_structure.h"

#include "body_lines.h"
#include "body_part.h"
#include "content_type.h"
#include "header_block.h"
#include "line_reader.h"
#include "message_image.h"
#include "mime_context.h"
#include "mime_file.h"

#include <cstring>

namespace mime {

namespace {

constexpr size_t kMaxBoundary = 70;
constexpr size_t kMaxHeaderLine = 1 << 16;

bool IsBoundaryCharacter(char c, bool quoted) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  // strchr also finds the terminating zero, so a zero byte has to be ruled out by itself.
  if (std::strchr("'()+,-./:=?_", c) != nullptr && c != '\0') return true;
  return quoted && (c == ' ' || c == '#');
}

// Whether the line is "--" boundary followed by nothing (an opening delimiter, which needs its line break) or
// by "--" (the closing delimiter).
enum class Delimiter { None, Opening, Closing };

// A cut line is longer than the longest delimiter, so it cannot be one. With the boundary "b",
// "--b" opens a part, "--b--" closes the body, and "--bc" is ordinary text.
Delimiter DelimiterOf(const BodyLine& line, const std::string& boundary) {
  if (line.cut || line.text.size() < boundary.size() + 2 || line.text[0] != '-' || line.text[1] != '-' ||
      line.text.compare(2, boundary.size(), boundary) != 0)
    return Delimiter::None;
  size_t rest = line.text.size() - 2 - boundary.size();
  if (rest == 0 && line.hasBreak) return Delimiter::Opening;
  if (rest == 2 && line.text.compare(line.text.size() - 2, 2, "--") == 0) return Delimiter::Closing;
  return Delimiter::None;
}

struct OpenPart {
  MimeBodyPart* node = nullptr;
  bool inHeader = false;
  std::string header;
};

// Runs once per part, at the empty line after the header or, when there is none, at the next
// delimiter or the end of the data. inHeader makes later calls do nothing.
void FinishHeader(OpenPart& part, uint32_t bodyStart, const MimeContext& context) {
  if (!part.inHeader) return;
  part.inHeader = false;
  part.node->bodyStart = bodyStart;
  BlankZeroBytes(part.header);
  if (!part.header.empty()) GetPartHeaderFields(part.header, *part.node, context);
}

}  // namespace

std::optional<std::string> BoundaryValue(const std::string& parameters, std::string* error) {
  bool quoted = false;
  std::optional<std::string> value = GetMIMEParameter(parameters, "boundary=", &quoted);
  if (!value) {
    *error = "LOADING: Boundary parameter not found (ParseMIMEMessageBody)";
    return std::nullopt;
  }
  while (!value->empty() && value->back() == ' ') value->pop_back();
  bool valid = !value->empty() && value->size() <= kMaxBoundary;
  // A blank or "#" is accepted only in a value that was quoted.
  for (char c : *value) valid = valid && IsBoundaryCharacter(c, quoted);
  if (!valid) {
    *error = "LOADING: Invalid Boundary (ParseMIMEMessageBody)";
    return std::nullopt;
  }
  return value;
}

bool KeepWholeWhenTooDeep(MimeBodyPart& node, const MimeContext& context) {
  if (node.depth < kMaxMultipartDepth) return false;
  context.Warning(kWarnNonConformity,
                  "LOADING: Multipart parts nested too deeply - the part is kept whole as an attachment. "
                  "(ParseMIMEMessageBody)");
  node.type = "application/octet-stream";
  node.parameters.clear();
  return true;
}

bool SplitMultipartBody(MimeFile& file, MimeBodyPart& node, const MimeContext& context) {
  if (KeepWholeWhenTooDeep(node, context)) return false;
  std::string error;
  std::optional<std::string> boundary = BoundaryValue(node.parameters, &error);
  if (!boundary) {
    context.Error(error);
    return false;
  }
  if (!file.Seek(node.bodyStart)) return false;
  CMimeLineReader reader;
  reader.Attach(&file, node.bodyEnd);

  OpenPart part;
  BodyLine line;
  bool first = true;
  bool haveLine = false;
  // previousBreak is the start of the last ordinary line's break; haveLine tells whether the open
  // part has had such a line at all.
  uint32_t previousBreak = node.bodyStart;
  // Room for "--", the boundary and a closing "--"; a body line needs no more to be told from a
  // delimiter.
  const size_t keep = boundary->size() + 4;
  for (;;) {
    bool more = ReadBodyLine(reader, line, part.inHeader ? kMaxHeaderLine : keep);
    if (!more) break;
    Delimiter delimiter = DelimiterOf(line, *boundary);
    if (delimiter == Delimiter::None) {
      if (part.inHeader) {
        if (line.text.empty()) {
          FinishHeader(part, line.next, context);
        } else {
          part.header.append(line.text).append("\r\n");
        }
      }
      previousBreak = line.breakStart;
      haveLine = true;
      continue;
    }
    if (part.node != nullptr) {
      FinishHeader(part, line.start, context);
      // The line break before a delimiter belongs to the delimiter. With "Hi" at 100, its CR LF at
      // 102 and the delimiter at 104, the body ends at 102.
      uint32_t end = haveLine ? previousBreak : line.start;
      // With an empty body the last line is the one that ended the header, and its break lies
      // before bodyStart; the body then becomes an empty range instead of a negative one.
      part.node->bodyEnd = end < part.node->bodyStart ? part.node->bodyStart : end;
    }
    if (first) {
      // Text before the first delimiter drops out of the node's range.
      node.bodyStart = line.start;
      first = false;
    }
    if (delimiter == Delimiter::Closing) {
      // The end lies right after the closing "--", so the line's break and any text behind it are
      // outside the range.
      node.bodyEnd = line.start + static_cast<uint32_t>(boundary->size()) + 4;
      return true;
    }
    context.YieldToSpooler();
    auto child = std::make_unique<MimeBodyPart>();
    child->headerStart = line.next;
    child->bodyStart = line.next;
    child->depth = node.depth + 1;
    // The raw pointer stays valid while children grows, because the vector moves only the
    // unique_ptr and not the node.
    part = OpenPart{child.get(), true, std::string()};
    node.children.push_back(std::move(child));
    previousBreak = line.breakStart;
    haveLine = false;
  }
  // No closing delimiter: the last part runs to the end of the body.
  if (part.node != nullptr) {
    uint32_t end = reader.Tell();
    FinishHeader(part, end, context);
    part.node->bodyEnd = end;
  }
  return false;
}

bool ParseMIMEMessageBody(const MessageImage& message, MimeBodyPart& node, const MimeContext& context) {
  if (!message.Loaded()) {
    context.Error("LOADING: Could not open Message file (ParseMIMEMessageBody)");
    return false;
  }
  MemoryMimeFile file(message.Bytes().data(), static_cast<uint32_t>(message.Bytes().size()));
  return SplitMultipartBody(file, node, context);
}

}  // namespace mime
