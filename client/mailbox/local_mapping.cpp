#include "local_mapping.h"

#include <cstdio>

#include "boxes.h"
#include "charset_mapping.h"
#include "client_state.h"
#include "resource.h"

namespace {

CharsetTables g_tables;

CString LanguageCode() {
  char code[10] = {};
  ::GetProfileStringA("intl", "sLanguage", "ENU", code, sizeof code);
  return code;
}

void MapInPlace(const unsigned char (&table)[256], CString& text) {
  int length = text.GetLength();
  MapBytes(table, text.GetBuffer(length), static_cast<size_t>(length));
  text.ReleaseBuffer(length);
}

}  // namespace

void LoadCharsetMapping() {
  CString path = AppDirectory + "CHARSET." + LanguageCode();
  FILE* file = std::fopen(path, "rb");
  if (!file) {
    WarningBox(IDS_CHARSET_NO_FILE, IDS_MODULE_MAINWIN, 4);
    LocalMappingOn = FALSE;
    return;
  }
  unsigned char bytes[kCharsetFileSize];
  size_t read = std::fread(bytes, 1, sizeof bytes, file);
  std::fclose(file);
  if (!BuildCharsetTables(bytes, read, g_tables)) {
    WarningBox(IDS_CHARSET_SHORT_FILE, IDS_MODULE_MAINWIN, 5);
    LocalMappingOn = FALSE;
  }
}

void ToLocalCharset(char* text, size_t length) {
  if (LocalMappingOn == 1 && text) MapBytes(g_tables.forward, text, length);
}

void ToLocalCharset(CString& text) {
  if (LocalMappingOn == 1) MapInPlace(g_tables.forward, text);
}

void MapStringToLocal(char* text) {
  if (LocalMappingOn == 1) MapTerminated(g_tables.forward, text);
}

void FromLocalCharset(char* text, size_t length) {
  if (LocalMappingOn == 1 && text) MapBytes(g_tables.reverse, text, length);
}

void FromLocalCharset(CString& text) {
  if (LocalMappingOn == 1) MapInPlace(g_tables.reverse, text);
}
