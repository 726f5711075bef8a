// Property values from a store written as header texts: a display name, an address, an entry identifier and
// a kept header line cut from the input. An encoded or quoted text never starts a new header line, and no
// encoded word is longer than RFC 2047 allows.
#include "fuzz_host.h"
#include "header_writing.h"

#include <cstdlib>

using namespace mime;

namespace {

// Words that look like encoded words stand as they are, so the lengths are checked for other input only.
void CheckHeaderText(const std::string& text, bool ownEncodedWords) {
  if (text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) std::abort();
  for (size_t start = 0; ownEncodedWords && (start = text.find("=?", start)) != std::string::npos;) {
    size_t end = text.find("?=", start + 2);
    if (end == std::string::npos) break;
    if (text.compare(start, 16, "=?ISO-8859-1?Q?") == 0 && end + 2 - start > kMaxEncodedWord) std::abort();
    start = end + 2;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilentHost host;
  MimeContext context(&host, 0, false);
  std::string input = FuzzText(data, size);
  size_t cut1 = input.find('|'), cut2 = cut1 == std::string::npos ? cut1 : input.find('|', cut1 + 1);
  std::string name = input.substr(0, cut1);
  std::string address = cut1 == std::string::npos ? "" : input.substr(cut1 + 1, cut2 - cut1 - 1);
  std::string rest = cut2 == std::string::npos ? "" : input.substr(cut2 + 1);
  std::vector<uint8_t> id(rest.begin(), rest.end());

  for (bool encode : {true, false})
    for (bool quote : {true, false})
      CheckHeaderText(EncodeTextStringForInternet(name, encode, quote, context), name.find("=?") == std::string::npos);
  for (bool sending : {true, false}) {
    AddressText text{name, address, !id.empty(), id, sending};
    std::string written = DestinationText(text, true, sending, context);
    if (HeaderValueIsSafe(address, false) && !HeaderValueIsSafe(written, false)) std::abort();
  }
  OriginatorText(name, address, true, context);
  std::string identifier = MessageIdText(id);
  if (!id.empty() && (identifier.front() != '<' || identifier.back() != '>')) std::abort();
  BinaryValueText(id.data(), id.size());
  std::string line;
  if (KeptLineText(data, size, &line) && !HeaderValueIsSafe(line, true)) std::abort();
  std::string field = FoldedAddressField("To:", {name, address});
  (void)field;
  return 0;
}
