/*
 * Scans a text body line by line for uuencoded blocks, then cuts its range into text and block
 * pieces. A begin line opens a candidate, data lines carry it on, and a zero-count line followed
 * directly by "end" completes it; a line that does not fit drops it. Nodes are changed only after
 * the scan, so a body without a complete block keeps its node untouched. The pieces are file
 * offsets, and nothing is decoded here.
 */
#include "uuencode_finder.h"

#include "body_lines.h"
#include "body_part.h"
#include "header_block.h"
#include "line_reader.h"
#include "mime_context.h"
#include "mime_file.h"

#include <string>

namespace mime {

namespace {

constexpr size_t kLongestLine = 1024;

struct Block {
  uint32_t start;
  uint32_t end;
  std::string name;
};

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

// "begin", blanks, three octal digits, blanks, a name of printable characters.
bool BeginLineName(const BodyLine& line, std::string* name) {
  const std::string& t = line.text;
  if (line.cut || t.compare(0, 5, "begin") != 0) return false;
  size_t i = 5;
  if (i >= t.size() || t[i] != ' ') return false;
  while (i < t.size() && t[i] == ' ') ++i;
  if (i + 3 > t.size() || !IsOctal(t[i]) || !IsOctal(t[i + 1]) || !IsOctal(t[i + 2])) return false;
  i += 3;
  // A fourth digit fails here: in "begin 0644 a" the character after 064 is 4, not a blank.
  if (i >= t.size() || t[i] != ' ') return false;
  while (i < t.size() && t[i] == ' ') ++i;
  if (i == t.size()) return false;
  // Blanks inside the name pass but line breaks do not, so the name cannot end the header line
  // that MakeBlockNode builds from it.
  for (size_t j = i; j < t.size(); ++j) {
    if (static_cast<unsigned char>(t[j]) < 0x20 || static_cast<unsigned char>(t[j]) > 0x7E) return false;
  }
  *name = t.substr(i);
  return true;
}

enum class DataLine { Data, Last, Broken };

// A data line: its first character less 32 counts its bytes ("`" counts as 0, as encoders write it).
DataLine CheckDataLine(const BodyLine& line) {
  if (line.cut || line.text.empty()) return DataLine::Broken;
  int count = static_cast<unsigned char>(line.text[0]) - 32;
  if (count < 0 || count > 64) return DataLine::Broken;
  if (count == 64 || count == 0) return DataLine::Last;
  // Three bytes take four characters, rounded up: "M" is 77 - 32 = 45 bytes, so 60 characters.
  // Rounding the line's own length down to fours lets up to three extra characters pass, such as a
  // checksum.
  size_t expected = static_cast<size_t>((count + 2) / 3 * 4);
  size_t characters = (line.text.size() - 1) / 4 * 4;
  return characters == expected ? DataLine::Data : DataLine::Broken;
}

std::string QuotedName(const std::string& name) {
  std::string quoted;
  for (char c : name) {
    if (c == '"' || c == '\\') quoted.push_back('\\');
    quoted.push_back(c);
  }
  return quoted;
}

void MakeBlockNode(MimeBodyPart& node, const Block& block, const MimeContext& context) {
  node.headerStart = node.bodyStart = block.start;
  node.bodyEnd = block.end;
  // The node may be the original text node, so its old type and parameters go before the new
  // header is read into it.
  node.type.reset();
  node.parameters.clear();
  std::string header = "Content-Type: application/octet-stream; name=\"" + QuotedName(block.name) +
                       "\"\r\nContent-Transfer-Encoding: X-uuencode\r\n"
                       "Content-Description: Text Embbedded uuencoded file.\r\n";
  GetPartHeaderFields(header, node, context);
}

std::unique_ptr<MimeBodyPart> TextNode(uint32_t start, uint32_t end, int depth) {
  auto node = std::make_unique<MimeBodyPart>();
  node->headerStart = node->bodyStart = start;
  node->bodyEnd = end;
  node->depth = depth;
  return node;
}

}  // namespace

std::vector<std::unique_ptr<MimeBodyPart>> FindEmbeddedUUEncode(MimeFile& file, MimeBodyPart& text,
                                                                const MimeContext& context) {
  std::vector<std::unique_ptr<MimeBodyPart>> following;
  if (!file.Seek(text.bodyStart)) return following;
  CMimeLineReader reader;
  reader.Attach(&file, text.bodyEnd);
  // Taken before the split, because text.bodyEnd may be moved below.
  uint32_t end = text.bodyEnd == MimeBodyPart::kToEndOfFile ? file.Length() : text.bodyEnd;

  std::vector<Block> blocks;
  enum class State { Text, Data, End } state = State::Text;
  Block candidate{};
  BodyLine line;
  while (ReadBodyLine(reader, line, kLongestLine)) {
    if (state == State::Data) {
      DataLine kind = CheckDataLine(line);
      if (kind == DataLine::Data) continue;
      if (kind == DataLine::Last) {
        state = State::End;
        continue;
      }
      // A new begin line also lands here, since "b" counts 98 - 32 = 66, and can then open the
      // next candidate.
      state = State::Text;  // abandoned: the line is looked at as text
    } else if (state == State::End) {
      if (!line.cut && line.text == "end") {
        candidate.end = line.next;
        blocks.push_back(candidate);
        state = State::Text;
        continue;
      }
      state = State::Text;
    }
    if (BeginLineName(line, &candidate.name)) {
      candidate.start = line.start;
      state = State::Data;
    }
  }
  if (blocks.empty()) return following;

  context.YieldToSpooler();
  uint32_t textStart = text.bodyStart;
  bool nodeUsed = false;
  // With text 0 to 100 and a block 20 to 60, the node shrinks to 0 to 20, and 20 to 60 and 60 to
  // 100 follow. With a block 0 to 40, the node becomes the block and 40 to 100 follows. Adjacent
  // blocks get no empty text between them.
  for (const Block& block : blocks) {
    if (block.start > textStart) {
      if (!nodeUsed) {
        text.bodyEnd = block.start;
        nodeUsed = true;
      } else {
        following.push_back(TextNode(textStart, block.start, text.depth));
      }
    }
    if (!nodeUsed) {
      MakeBlockNode(text, block, context);
      nodeUsed = true;
    } else {
      auto node = TextNode(block.start, block.end, text.depth);
      MakeBlockNode(*node, block, context);
      following.push_back(std::move(node));
    }
    textStart = block.end;
  }
  if (textStart < end) following.push_back(TextNode(textStart, end, text.depth));
  return following;
}

}  // namespace mime
