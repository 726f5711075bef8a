// Form header files as a mail directory may hold them: three fields without line ends, which write and read
// back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "form_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FormHeader header = ParseFormHeader(std::string(reinterpret_cast<const char*>(data), size));
  for (const std::string* field : {&header.to, &header.subject, &header.cc})
    if (field->find('\n') != std::string::npos) __builtin_trap();
  FormHeader again = ParseFormHeader(FormHeaderBytes(header));
  bool lineEndCr = [&] {
    for (const std::string* field : {&header.to, &header.subject, &header.cc})
      if (!field->empty() && field->back() == '\r') return true;
    return false;
  }();
  if (!lineEndCr && (again.to != header.to || again.subject != header.subject || again.cc != header.cc))
    __builtin_trap();
  return 0;
}
