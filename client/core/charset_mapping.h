// The local character mapping's tables: a 128-byte file gives, for each 7-bit character, its local code. The
// forward table maps received text to the local set, the reverse table maps what the user wrote back.
#pragma once

#include <cstddef>

const size_t kCharsetFileSize = 128;

struct CharsetTables {
  unsigned char forward[256];
  unsigned char reverse[256];
};

// Builds both tables from the first 128 bytes of a mapping file; false (tables untouched) when fewer came.
// Forward entry b is file byte b modulo 128; reverse entry c is c with its high bit removed, except that each
// local code 128 to 255 the file names maps back to its character. No byte other than 0 maps to 0: such an
// entry becomes '?', so that mapping never cuts a text short.
bool BuildCharsetTables(const unsigned char* file, size_t size, CharsetTables& tables);

// Every byte of the text through the table, in place.
void MapBytes(const unsigned char (&table)[256], char* text, size_t length);
// The same for a text that ends with a zero byte.
void MapTerminated(const unsigned char (&table)[256], char* text);
