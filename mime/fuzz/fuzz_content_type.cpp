// A Content-Type field body: type, parameters, and lookups in the list it gives.
#include "content_type.h"
#include "fuzz_host.h"

using namespace mime;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = FuzzText(data, size);
  SilentHost host;
  MimeTypeDetails details;
  GetMIMETypeDetails(text.c_str(), &details, MimeContext(&host, 0, false));
  for (const char* key : {"charset=", "boundary=", "name="}) GetMIMEParameter(details.parameters, key);
  GetMIMEParameter(text, "name");
  return 0;
}
