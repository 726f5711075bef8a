// The earlier version's text address books as the import reads them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "earlier_book.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  static const std::vector<book::BookRecord> held = {book::MakeMailUserRecord("Ann", "ann@one.example")};
  book::PlanImport(held, text);
  return 0;
}
