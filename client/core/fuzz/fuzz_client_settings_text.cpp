// The texts the client reads back from its settings file: entry identifiers and window placements.
#include <cstddef>
#include <cstdint>
#include <string>

#include "entry_id.h"
#include "placement_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  CEntryID id;
  if (ParseEntryIdText(text, id) && EntryIdText(id.Bytes(), id.Length()) != text) __builtin_trap();
  PlacementFields placement;
  if (ParsePlacement(text, placement)) {
    PlacementFields again;
    if (!ParsePlacement(FormatPlacement(placement), again)) __builtin_trap();
  }
  return 0;
}
