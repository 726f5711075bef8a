/*
 * Splits multipart bodies held in memory and checks which byte ranges, types and depths the
 * resulting parts get. SplitText builds the node and runs the splitter; Range then cuts a part's
 * text out of the same string, because parts hold offsets and not text. Further tests cover
 * boundary parameters, the nesting cap and the yields to the host.
 */
#include "body_part.h"
#include "body_structure.h"
#include "mime_file.h"
#include "recording_host.h"

#include <gtest/gtest.h>

namespace mime {

namespace {

struct Split {
  bool ok;
  MimeBodyPart node;
};

// The file object ends with this function. What the tests read from the node afterwards are
// offsets into body, so body has to stay unchanged.
Split SplitText(const std::string& body, const std::string& parameters, RecordingHost& host) {
  MemoryMimeFile file(body.data(), static_cast<uint32_t>(body.size()));
  Split split;
  split.node.type = "multipart/mixed";
  split.node.parameters = parameters;
  split.ok = SplitMultipartBody(file, split.node, ShowAll(host));
  return split;
}

// The end offset is exclusive: 10 and 13 give three characters.
std::string Range(const std::string& body, const MimeBodyPart& part) {
  return body.substr(part.bodyStart, part.bodyEnd - part.bodyStart);
}

TEST(BodyStructure, SplitsAtDelimitersOnly) {
  const std::string body =
      "preamble\r\n--b\r\nContent-Type: text/plain\r\n\r\none\r\n--b  \r\nstill one\r\n--bx\r\n"
      "--b\r\n\r\ntwo\r\n--b--\r\nepilogue";
  RecordingHost host;
  Split s = SplitText(body, "boundary=b;", host);
  ASSERT_TRUE(s.ok);
  ASSERT_EQ(s.node.children.size(), 2u);
  EXPECT_EQ(s.node.children[0]->type.value_or(""), "text/plain");
  // "--b  " and "--bx" do not separate parts and stay in the text, while the line end before a
  // real delimiter belongs to the delimiter.
  EXPECT_EQ(Range(body, *s.node.children[0]), "one\r\n--b  \r\nstill one\r\n--bx");
  EXPECT_FALSE(s.node.children[1]->type);  // no header: untyped
  EXPECT_EQ(Range(body, *s.node.children[1]), "two");
  // The node's own range shrinks to run from the first delimiter to just behind the five
  // characters of "--b--", leaving out preamble and epilogue.
  EXPECT_EQ(s.node.bodyStart, body.find("--b\r\n"));
  EXPECT_EQ(s.node.bodyEnd, body.find("--b--") + 5);
  EXPECT_EQ(s.node.children[0]->headerStart, body.find("Content-Type"));
  EXPECT_EQ(s.node.children[0]->depth, 1);
}

TEST(BodyStructure, LoneLineFeedsAndEmptyParts) {
  // The three parts are empty in different ways: nothing at all, a header without a blank line,
  // and a blank line without text.
  const std::string body = "--b\n--b\nX: y\n--b\n\n\n--b--";
  RecordingHost host;
  Split s = SplitText(body, "boundary=b;", host);
  ASSERT_TRUE(s.ok);
  ASSERT_EQ(s.node.children.size(), 3u);
  EXPECT_EQ(Range(body, *s.node.children[0]), "");
  EXPECT_EQ(Range(body, *s.node.children[1]), "");
  EXPECT_EQ(Range(body, *s.node.children[2]), "");
}

TEST(BodyStructure, MissingClosingDelimiterKeepsTheParts) {
  const std::string body = "--b\r\n\r\none\r\n--b\r\n\r\ntwo runs on\r\n";
  RecordingHost host;
  Split s = SplitText(body, "boundary=b;", host);
  EXPECT_FALSE(s.ok);
  ASSERT_EQ(s.node.children.size(), 2u);
  // No delimiter follows to claim the last line end, so it stays in the part.
  EXPECT_EQ(Range(body, *s.node.children[1]), "two runs on\r\n");
}

TEST(BodyStructure, Boundaries) {
  struct Case {
    const char* parameters;
    const char* error;  // null: valid
  } cases[] = {
      {"boundary=\"a b#c \";", nullptr},
      {"boundary=a#b;", "LOADING: Invalid Boundary (ParseMIMEMessageBody)"},
      {"charset=x;", "LOADING: Boundary parameter not found (ParseMIMEMessageBody)"},
      {"xboundary=a;", "LOADING: Boundary parameter not found (ParseMIMEMessageBody)"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(BoundaryValue(c.parameters, &error).has_value(), c.error == nullptr) << c.parameters;
    if (c.error) {
      EXPECT_EQ(error, c.error);
    }
  }
  std::string error;
  // Seventy characters is the longest boundary accepted; 71 are refused.
  EXPECT_EQ(BoundaryValue("boundary=\"" + std::string(70, 'x') + "\";", &error).value_or(""), std::string(70, 'x'));
  EXPECT_FALSE(BoundaryValue("boundary=" + std::string(71, 'x') + ";", &error));
  // Blanks at the end of a quoted boundary are dropped, inner ones kept.
  EXPECT_EQ(BoundaryValue("boundary=\"a b  \";", &error).value_or(""), "a b");

  RecordingHost host;
  Split s = SplitText("--a#b\r\n", "boundary=a#b;", host);
  EXPECT_FALSE(s.ok);
  EXPECT_EQ(host.Texts(MimeBoxKind::Error),
            std::vector<std::string>{"LOADING: Invalid Boundary (ParseMIMEMessageBody)"});
}

TEST(BodyStructure, DepthIsCapped) {
  RecordingHost host;
  MemoryMimeFile file("--b\r\n\r\n--b--", 13);
  MimeBodyPart node;
  node.type = "multipart/mixed";
  node.parameters = "boundary=b;";
  // A node already at the cap is not split. It is turned into plain binary data, with one warning.
  node.depth = kMaxMultipartDepth;
  EXPECT_FALSE(SplitMultipartBody(file, node, ShowAll(host)));
  EXPECT_TRUE(node.children.empty());
  EXPECT_EQ(node.type.value_or(""), "application/octet-stream");
  EXPECT_EQ(host.Texts(MimeBoxKind::Warning).size(), 1u);
}

TEST(BodyStructure, YieldsOncePerPart) {
  RecordingHost host;
  Split s = SplitText("--b\r\n\r\n1\r\n--b\r\n\r\n2\r\n--b--", "boundary=b;", host);
  EXPECT_EQ(host.yields, 2);
}

}  // namespace

}  // namespace mime
