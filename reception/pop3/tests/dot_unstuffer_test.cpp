/*
 * Feeds sample replies to the unstuffer under many chunkings and expects the same message and end
 * flag each time.
 */
#include "dot_unstuffer.h"

#include <gtest/gtest.h>

namespace {

// `wire` is what the server sends, `message` what must come out of it, and `ends` whether the
// closing line is reached.
struct Case {
  const char* name;
  std::string wire;
  std::string message;
  bool ends;
};

const Case kCases[] = {
    {"leading dots on the first line", "..first\r\nline\r\n.\r\n", ".first\r\nline\r\n", true},
    {"empty message", ".\r\n", "", true},
    {"stuffed lines inside", "a\r\n..b\r\n...\r\n.\r\n", "a\r\n.b\r\n..\r\n", true},
    {"dot then CR without LF", "a\r\n.\rx\r\n.\r\n", "a\r\n\rx\r\n", true},
    {"dot inside a line", "a.b\r\n.c\r\n.\r\n", "a.b\r\nc\r\n", true},
    {"CR CR LF", "a\r\r\n.\r\n", "a\r\r\n", true},
    {"bytes after the end", "a\r\n.\r\nextra", "a\r\n", true},
    {"no end yet", "a\r\n.b", "a\r\nb", false},
};

// `cuts` holds ascending offsets: {1, 4} feeds byte 0, bytes 1 to 3 and the rest to one unstuffer,
// whose state has to carry over each cut.
std::string FeedInChunks(const std::string& wire, const std::vector<size_t>& cuts, bool* ended) {
  DotUnstuffer unstuffer;
  std::string out;
  size_t from = 0;
  for (size_t cut : cuts) {
    unstuffer.Feed(wire.data() + from, cut - from, out);
    from = cut;
  }
  unstuffer.Feed(wire.data() + from, wire.size() - from, out);
  *ended = unstuffer.Ended();
  return out;
}

TEST(DotUnstuffer, EveryChunkingGivesTheSameMessage) {
  for (const Case& c : kCases) {
    std::vector<std::vector<size_t>> chunkings = {{}};
    for (size_t cut = 1; cut < c.wire.size(); ++cut) chunkings.push_back({cut});
    // Two cuts make three chunks, enough to put the ".", CR and LF of the closing line into
    // separate calls.
    for (size_t a = 1; a < c.wire.size(); ++a)
      for (size_t b = a + 1; b < c.wire.size(); ++b) chunkings.push_back({a, b});
    std::vector<size_t> bytewise;
    for (size_t cut = 1; cut < c.wire.size(); ++cut) bytewise.push_back(cut);
    chunkings.push_back(bytewise);
    for (const auto& cuts : chunkings) {
      bool ended = false;
      EXPECT_EQ(FeedInChunks(c.wire, cuts, &ended), c.message) << c.name << ", " << cuts.size() << " cuts";
      EXPECT_EQ(ended, c.ends) << c.name;
    }
  }
}

}  // namespace
