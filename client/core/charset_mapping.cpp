#include "charset_mapping.h"

namespace {

void NoEarlyEnd(unsigned char (&table)[256]) {
  for (int b = 1; b < 256; ++b)
    if (table[b] == 0) table[b] = '?';
}

}  // namespace

bool BuildCharsetTables(const unsigned char* file, size_t size, CharsetTables& tables) {
  if (!file || size < kCharsetFileSize) return false;
  for (int b = 0; b < 256; ++b) {
    tables.forward[b] = file[b % 128];
    tables.reverse[b] = static_cast<unsigned char>(b % 128);
  }
  for (int i = 0; i < 128; ++i)
    if (file[i] >= 128) tables.reverse[file[i]] = static_cast<unsigned char>(i);
  NoEarlyEnd(tables.forward);
  NoEarlyEnd(tables.reverse);
  return true;
}

void MapBytes(const unsigned char (&table)[256], char* text, size_t length) {
  for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>(table[static_cast<unsigned char>(text[i])]);
}

void MapTerminated(const unsigned char (&table)[256], char* text) {
  for (; text && *text; ++text) *text = static_cast<char>(table[static_cast<unsigned char>(*text)]);
}
