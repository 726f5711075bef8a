// Configuration file text: every block is read or reported, and the built-in rows stay behind the loaded ones.
#include "configuration_file.h"
#include "fuzz_host.h"

using namespace mime;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SilentHost host;
  MimeContext context(&host, 0, false);
  ConversionTables tables;
  size_t builtIn = tables.Conversions().size();
  ParseConfigurationText(FuzzText(data, size), "FUZZ.CFG", tables, context);
  if (tables.Conversions().size() != builtIn + tables.LoadedConversions()) __builtin_trap();
  return 0;
}
