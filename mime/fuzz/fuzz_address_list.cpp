// An address field body in both modes, and the same text as a message identifier.
#include "address_list.h"
#include "fuzz_host.h"

using namespace mime;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = FuzzText(data, size);
  SilentHost host;
  for (bool receiveMode : {false, true}) {
    auto list = ParseAddressList(text.c_str(), MimeContext(&host, 0, receiveMode));
    JoinDisplayNames(list, true);
  }
  MessageIdBytes(text.c_str());
  return 0;
}
