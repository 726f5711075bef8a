// The body structure of real messages (the test_email collection of Python's test suite) against the part
// offsets that maildrop's reformime reports for the same files.
#include "base64_decoder.h"
#include "body_part.h"
#include "body_structure.h"
#include "header_block.h"
#include "mime_file.h"
#include "part_header.h"
#include "recording_host.h"
#include "rfc822_scanner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <dirent.h>
#include <map>
#include <set>
#include <sstream>

namespace mime {

namespace {

struct ReportedPart {
  std::string type;
  long start = -1, bodyStart = -1, end = -1;
};

std::map<std::string, ReportedPart> Reformime(const std::string& path) {
  std::map<std::string, ReportedPart> parts;
  std::string command = std::string(CORVAN_REFORMIME) + " -i < '" + path + "'";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return parts;
  char buffer[4096];
  std::string section;
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
    std::string line(buffer);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    size_t colon = line.find(": ");
    if (colon == std::string::npos) continue;
    std::string key = line.substr(0, colon), value = line.substr(colon + 2);
    if (key == "section")
      section = value;
    else if (key == "content-type")
      parts[section].type = value;
    else if (key == "starting-pos")
      parts[section].start = std::stol(value);
    else if (key == "starting-pos-body")
      parts[section].bodyStart = std::stol(value);
    else if (key == "ending-pos")
      parts[section].end = std::stol(value);
  }
  pclose(pipe);
  return parts;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Up to count bytes of the file at the position.
std::string Text(MimeFile& file, uint32_t position, long count) {
  std::string text(static_cast<size_t>(count), '\0');
  file.Seek(position);
  long got = file.Read(&text[0], count);
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return text;
}

// Reads the header at the file's position into the node and sets its body start after the empty line.
// Reads the header at start into the node and sets its body range; returns whether the header holds
// MIME-Version:, without which a message is plain text.
bool ReadMessageHeader(MimeFile& file, uint32_t start, uint32_t end, MimeBodyPart& node, const MimeContext& context) {
  std::string header;
  node.headerStart = start;
  node.bodyEnd = end;
  if (!GetPartHeader(file, start, end, &header, &node.bodyStart, context)) return false;
  GetPartHeaderFields(header, node, context);
  const char* line;
  const char* body;
  return FindHeaderField("MIME-Version:", header.c_str(), &line, &body);
}

// Our structure under the given section, compared with reformime's. Returns the sections compared.
void Compare(MimeFile& file, MimeBodyPart& node, const std::string& section,
             std::map<std::string, ReportedPart>& reported, const MimeContext& context, const std::string& name,
             std::set<std::string>* seen) {
  std::string type = Lower(node.type.value_or(""));
  if (type.rfind("multipart/", 0) == 0) {
    SplitMultipartBody(file, node, context);
    for (size_t i = 0; i < node.children.size(); ++i) {
      MimeBodyPart& child = *node.children[i];
      std::string id = section + "." + std::to_string(i + 1);
      seen->insert(id);
      ASSERT_TRUE(reported.count(id)) << name << " has no reported section " << id;
      const ReportedPart& r = reported[id];
      EXPECT_EQ(long(child.headerStart), r.start) << name << " " << id;
      EXPECT_EQ(long(child.bodyStart), r.bodyStart) << name << " " << id;
      // reformime ends a message/rfc822 part after the line break before the next delimiter; RFC 2046
      // gives that break to the delimiter, as the split here does.
      bool message = r.type == "message/rfc822";
      long lineBreak = message ? LineBreakLength(Text(file, child.bodyEnd, 2).c_str()) : 0;
      EXPECT_EQ(long(child.bodyEnd) + lineBreak, r.end) << name << " " << id;
      if (child.type) {
        EXPECT_EQ(Lower(*child.type), r.type) << name << " " << id;
      }
      if (!child.type && type == "multipart/digest") child.type = "message/rfc822";
      Compare(file, child, id, reported, context, name, seen);
    }
  } else if (type == "message/rfc822") {
    auto embedded = std::make_unique<MimeBodyPart>();
    ReadMessageHeader(file, node.bodyStart, node.bodyEnd, *embedded, context);
    std::string id = section + ".1";
    seen->insert(id);
    ASSERT_TRUE(reported.count(id)) << name << " has no reported section " << id;
    EXPECT_EQ(long(embedded->bodyStart), reported[id].bodyStart) << name << " " << id;
    Compare(file, *embedded, id, reported, context, name, seen);
  }
}

// Where the rules here and reformime's part ways on purpose:
// - msg_38: a nested part's text holds the enclosing multipart's delimiters, some with trailing blanks; reformime
//   ends the nested parts there, while here a delimiter must stand alone on its line and each multipart is split
//   on its own boundary only.
const std::set<std::string> kIntendedDifferences = {"msg_38.txt"};

TEST(Material, TestEmailMessagesSplitAsReformimeReports) {
  ASSERT_STRNE(CORVAN_TEST_EMAIL_DATA, "") << "the test_email messages are missing (libpython3.11-testsuite)";
  ASSERT_STRNE(CORVAN_REFORMIME, "") << "reformime is missing (maildrop)";
  DIR* dir = opendir(CORVAN_TEST_EMAIL_DATA);
  ASSERT_NE(dir, nullptr);
  std::vector<std::string> names;
  while (dirent* entry = readdir(dir)) {
    std::string n = entry->d_name;
    if (n.rfind("msg_", 0) == 0) names.push_back(n);
  }
  closedir(dir);
  ASSERT_GT(names.size(), 40u);
  int multiparts = 0;
  size_t partsCompared = 0;
  for (const std::string& name : names) {
    if (kIntendedDifferences.count(name)) continue;
    std::string path = std::string(CORVAN_TEST_EMAIL_DATA) + "/" + name;
    StdioMimeFile file;
    int error;
    ASSERT_TRUE(file.Open(path, &error)) << path;
    RecordingHost host;
    MimeContext context(&host, 0xFFFF, true);
    MimeBodyPart top;
    bool mime = ReadMessageHeader(file, 0, file.Length(), top, context);
    std::map<std::string, ReportedPart> reported = Reformime(path);
    ASSERT_TRUE(reported.count("1")) << name;
    // A header without its empty line (msg_35): the body here starts at the end of the file, for
    // reformime before the last line break.
    if (top.bodyStart < file.Length()) {
      EXPECT_EQ(long(top.bodyStart), reported["1"].bodyStart) << name;
    }
    if (!mime) continue;
    std::set<std::string> seen;
    if (top.type && Lower(*top.type).rfind("multipart/", 0) == 0) ++multiparts;
    Compare(file, top, "1", reported, context, name, &seen);
    partsCompared += seen.size();
  }
  EXPECT_GT(multiparts, 20);
  EXPECT_GT(partsCompared, 80u);
}

}  // namespace

namespace {

std::string RunFilter(const std::string& command, const std::string& input) {
  std::string inputPath = testing::TempDir() + "mime_filter_input";
  std::FILE* in = std::fopen(inputPath.c_str(), "wb");
  std::fwrite(input.data(), 1, input.size(), in);
  std::fclose(in);
  std::FILE* pipe = popen((command + " < '" + inputPath + "'").c_str(), "r");
  std::string output;
  char buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  pclose(pipe);
  return output;
}

std::string DecodeHere(const std::string& text) {
  RecordingHost host;
  MimeContext context = ShowAll(host);
  Base64Decoder decoder(context);
  std::string out;
  decoder.Decode(text.data(), text.size(), out);
  decoder.Finish();
  EXPECT_TRUE(host.boxes.empty());
  return out;
}

TEST(Material, Base64DecodesWhatCoreutilsEncodes) {
  ASSERT_STRNE(CORVAN_BASE64, "") << "coreutils' base64 is missing";
  std::string data;
  unsigned state = 12345;
  for (size_t length : {0u, 1u, 2u, 3u, 4u, 56u, 57u, 58u, 1000u, 100000u}) {
    data.resize(length);
    for (char& c : data) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
    for (const char* wrap : {"-w 76", "-w 0", "-w 5"}) {
      std::string encoded = RunFilter(std::string(CORVAN_BASE64) + " " + wrap, data);
      EXPECT_EQ(DecodeHere(encoded), data) << length << " " << wrap;
      std::string crlf;
      for (char c : encoded) {
        if (c == '\n') crlf += '\r';
        crlf += c;
      }
      EXPECT_EQ(DecodeHere(crlf), data) << length << " " << wrap << " CRLF";
      // And coreutils reads back what it wrote to the same bytes as here.
      EXPECT_EQ(RunFilter(std::string(CORVAN_BASE64) + " -d -i", crlf), data) << length;
    }
  }
}

}  // namespace

}  // namespace mime
