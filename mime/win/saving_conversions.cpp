#include "saving_conversions.h"

#include "dos_names.h"
#include "external_program.h"
#include "header_block.h"
#include "line_reader.h"
#include "mime_file.h"
#include "rfc822_scanner.h"
#include "mime_tags.h"
#include "temp_files.h"
#include "loading_conversions.h"

#include <cstring>

namespace mime {

namespace {

struct MapiInternalConversion {
  const char* name;
  const char* mimeType;
  bool messageOnly;
};

constexpr MapiInternalConversion kInternal[] = {
    {"!text!", "text/plain", false},       {"!parallel!", "multipart/parallel", true},
    {"!mixed!", "multipart/mixed", true},  {"!digest!", "multipart/digest", true},
    {"!message!", "message/rfc822", true}, {"!octet!", "application/octet-stream", false},
};

const MapiInternalConversion* FindInternal(const std::string& name) {
  for (const MapiInternalConversion& row : kInternal)
    if (SameTextNoCase(row.name, name.c_str())) return &row;
  return nullptr;
}

const std::string& ConversionOf(const MimeTypeMapping& row) {
  return !row.typedConversion.empty() ? row.typedConversion : row.mapiToMime;
}

bool IsInternal(const std::string& conversion) { return !conversion.empty() && conversion[0] == '!'; }

// The attachment table's rows; -1 when the table cannot be had.
long AttachmentRows(IMessage* message, LPMAPITABLE* table) {
  *table = nullptr;
  ULONG count = 0;
  if (FAILED(message->GetAttachmentTable(0, table)) || *table == nullptr) return -1;
  if (FAILED((*table)->GetRowCount(0, &count))) return -1;
  return long(count);
}

}  // namespace

bool SavingConversions::FindMAPIConversion(const std::string& mapiType, const std::string& mimeType,
                                           const char* defaultConversion, const char* defaultEncoding,
                                           bool allowMessageTypes, MimeTypeMapping& result, bool* found,
                                           bool externalOnly) {
  *found = false;
  result = MimeTypeMapping();
  const ConversionTables& tables = CMime::Tables();
  const std::vector<MimeTypeMapping>& rows = tables.Conversions();
  size_t first = run_.Sending() ? 0 : tables.LoadedConversions();
  const MimeTypeMapping* chosen = nullptr;
  std::string chosenType;
  for (size_t i = first; i < rows.size(); ++i) {
    const MimeTypeMapping& row = rows[i];
    const std::string& conversion = ConversionOf(row);
    if (conversion.empty() || !SameTextNoCase(row.mapiType.c_str(), mapiType.c_str())) continue;
    std::string type;
    if (IsInternal(conversion)) {
      const MapiInternalConversion* internal = FindInternal(conversion);
      if (internal == nullptr) continue;
      if (externalOnly && internal->messageOnly) continue;
      type = internal->mimeType;
    } else {
      if (externalOnly && !SameTextNoCase(conversion.c_str(), "<none>")) continue;
      type = row.mimeType;
    }
    if (!allowMessageTypes && StartsWithNoCase(type.c_str(), "message/")) continue;
    if (SameTextNoCase(conversion.c_str(), "<none>") &&
        (StartsWithNoCase(type.c_str(), "multipart/") || StartsWithNoCase(type.c_str(), "message/"))) {
      context_.Notice("SAVING: <none> Conversion mapps to multipart type.");
      continue;
    }
    if (!mimeType.empty() && SameTextNoCase(type.c_str(), mimeType.c_str())) {
      chosen = &row;
      chosenType = type;
      *found = true;
      break;
    }
    if (chosen == nullptr && type.find('*') == std::string::npos) {
      chosen = &row;
      chosenType = type;
    }
  }
  if (chosen != nullptr) {
    if (!chosen->typedConversion.empty())
      result.typedConversion = chosen->typedConversion;
    else
      result.mapiToMime = chosen->mapiToMime;
    result.encoding = chosen->encoding;
    result.binary = chosen->binary;
    if (!chosen->test.empty()) result.test = chosen->test;
    result.mimeType = chosenType;
  } else {
    result.typedConversion = defaultConversion;
    result.encoding = defaultEncoding;
    result.binary = true;
    const MapiInternalConversion* internal = FindInternal(defaultConversion);
    result.mimeType = internal != nullptr ? internal->mimeType : "";
  }
  result.mapiType = mapiType;
  if (externalOnly) {
    bool identity = false;
    for (const MimeEncoding& encoding : tables.Encodings())
      if (SameTextNoCase(encoding.name.c_str(), result.encoding.c_str()) &&
          SameTextNoCase(encoding.encoder.c_str(), "<none>"))
        identity = true;
    if (!identity) result.encoding = defaultEncoding;
  }
  if (SameTextNoCase(result.encoding.c_str(), "<default>")) result.encoding = tables.defaultEncoding;
  return true;
}

bool SavingConversions::CarryOutMAPIConversion(MimeTypeMapping& result, CMimePartFile& window, bool found,
                                               MapiPartDetails& details, IMessage* message, bool headersOnly) {
  const std::string conversion = ConversionOf(result);
  if (conversion.empty()) {
    context_.Warning(kWarnConversionDefault,
                     "SAVING: Undefined conversion encountered, using default. (CarryOutMAPIConversion)");
    result.typedConversion = "!octet!";
    result.mapiType = ".BIN";
    return DoMAPIInternalConversion(result, window, details, nullptr, false);
  }
  if (SameTextNoCase(conversion.c_str(), "<none>")) {
    details.converted = false;
    if (headersOnly) return WritePartHeader("", result, details, result.encoding, true, true);
    WritePartWithData("", result, details, result.encoding, true, true, window, result.binary);
    return true;
  }
  if (IsInternal(conversion)) {
    bool done = DoMAPIInternalConversion(result, window, details, message, headersOnly);
    if (!done) context_.Error("SAVING: Internal Conversion Failed. (CarryOutMAPIConversion)");
    return done;
  }
  if (SameTextNoCase(result.mapiType.c_str(), "*MSG")) {
    context_.Error("SAVING: Cannot convert Embedded Message using external mapping (CarryOutMAPIConversion)");
    return false;
  }
  bool done = DoMAPIExternalConversion(result, window, details);
  if (!done) context_.Error("SAVING: External Conversion Failed. (CarryOutMAPIConversion)");
  return done;
}

bool SavingConversions::DoMAPIConversion(const std::string& mapiType, const std::string& mimeType,
                                         const char* defaultConversion, const std::string& defaultEncoding,
                                         CMimePartFile& window, MapiPartDetails& details) {
  MimeTypeMapping result;
  bool found = false;
  bool ok =
      FindMAPIConversion(mapiType, mimeType, defaultConversion, defaultEncoding.c_str(), true, result, &found, false);
  if (!ok) {
    context_.Error("SAVING: Finding conversion (DoMAPIConversion)");
    result = MimeTypeMapping();
  }
  bool carried = CarryOutMAPIConversion(result, window, found, details, nullptr, false);
  if (!carried) context_.Error("SAVING: Carrying out conversion (DoMAPIConversion)");
  return ok && carried;
}

bool SavingConversions::DoMAPIInternalConversion(MimeTypeMapping& result, CMimePartFile& window,
                                                 MapiPartDetails& details, IMessage* message, bool headersOnly) {
  const std::string name = ConversionOf(result);
  const MapiInternalConversion* row = FindInternal(name);
  if (row == nullptr) {
    context_.Warning(kWarnConversionDefault,
                     "SAVING: Invalid internal conversion specified, using default (DoMAPIInternalConversion)");
    result.typedConversion = "!octet!";
    result.mapiType = ".BIN";
    return DoMAPIInternalConversion(result, window, details, nullptr, false);
  }
  bool messageRoutine = row->messageOnly;
  if (SameTextNoCase(result.mapiType.c_str(), "*MSG")) {
    if (!messageRoutine || message == nullptr) {
      context_.Error("SAVING: Attempt to use non MAPI message conversion on Message (DoMAPIInternalConversion)");
      return false;
    }
    bool done = SameTextNoCase(name.c_str(), "!message!") ? ConvertMsgToMessage(message, result, details)
                                                          : ConvertMsgToMixed(message, result, details);
    if (!done) context_.Error("SAVING: Internal Message conversion failed (DoMAPIInternalConversion)");
    return done;
  }
  if (messageRoutine) {
    context_.Error("SAVING: Attempt to call NULL internal function (DoMAPIInternalConversion)");
    return false;
  }
  bool done = SameTextNoCase(name.c_str(), "!text!") ? ConvertToText(window, result, details, headersOnly)
                                                     : ConvertToOctet(window, result, details, headersOnly);
  if (!done) context_.Error("SAVING: Internal Conversion Function failed (DoMAPIInternalConversion)");
  return done;
}

bool SavingConversions::RunMAPIExternalConversion(const std::string& commandTemplate, const std::string& inFile,
                                                  const std::string& outFile, const MimeTypeMapping& result,
                                                  const MapiPartDetails& details) {
  int slot = -1;
  if (!ReserveTaskSlot(&slot, context_)) return false;
  // The part's file name stands for the brace placeholder "filename".
  MimeBodyPart part;
  std::string base;
  std::string name = details.fileName.empty()                ? std::string("NoName")
                     : GetBaseName8(details.fileName, &base) ? base
                                                             : details.fileName;
  part.parameters = "filename=" + name + result.mapiType + ";";
  CommandValues values;
  values.inFile = inFile;
  values.outFile = values.first = outFile;
  values.mimeType = values.second = result.mimeType;
  values.mapiType = result.mapiType;
  values.part = &part;
  std::string line;
  if (!ExpandCommandLine(commandTemplate, values, &line)) {
    FreeTaskSlot(slot);
    context_.Error("'" + commandTemplate + "':\nCould not start execution of this external program");
    return false;
  }
  ProgramResult ran = RunAndWait(slot, line, run_.Sending(), run_);
  if (ran.stopped) return false;
  if (!ran.started) {
    context_.Error("'" + line + "':\nCould not start execution of this external program");
    return false;
  }
  if (ran.code != 0) {
    context_.Error("'" + line + "':\nExecution of this external program failed, with a return code of: " +
                   std::to_string(unsigned(ran.code)));
    return false;
  }
  return true;
}

bool SavingConversions::DoMAPIExternalConversion(MimeTypeMapping& result, CMimePartFile& window,
                                                 MapiPartDetails& details) {
  std::string output = MakeTempFileName("");
  std::string input = WriteToTempFile(window, result.mapiType, true, context_);
  if (output.empty() || input.empty()) {
    if (!output.empty()) DeleteFileA(output.c_str());
    context_.Error("SAVING: Writing data to temporary file. (DoMAPIExternalConversion)");
    return false;
  }
  if (!RunMAPIExternalConversion(ConversionOf(result), input, output, result, details)) {
    DeleteFileA(output.c_str());
    context_.Warning(kWarnConversionDefault,
                     "The external conversion program failed to execute correctly when converting a '" +
                         result.mapiType + "' part.\nUsing default Internal conversion instead.");
    result.typedConversion = "!octet!";
    result.mapiType = ".BIN";
    result.encoding = CMime::Tables().defaultEncoding;
    return DoMAPIInternalConversion(result, window, details, nullptr, false);
  }
  DWORD dataStart = 0;
  std::string typeText;
  bool encoded = false;
  if (!result.typedConversion.empty()) {
    StdioMimeFile file;
    int error = 0;
    if (!file.Open(output, &error)) {
      DeleteFileA(output.c_str());
      context_.Error("SAVING: Failed to open file. (DoMAPIExternalConversion)");
      return false;
    }
    CMimeLineReader reader;
    reader.Attach(&file);
    reader.ResetLine();
    while (ReadHeaderLine(reader, true, false)) {
    }
    std::string header = reader.TakeLine().value_or("");
    dataStart = reader.Tell();
    reader.Detach();
    const char* body = nullptr;
    const char* lineStart = nullptr;
    if (FindHeaderField("Content-Type:", header.c_str(), &lineStart, &body)) typeText = FieldBody(body, true);
    if (FindHeaderField("Content-Description:", header.c_str(), &lineStart, &body))
      details.description = FieldBody(body, true);
    if (FindHeaderField("Content-Transfer-Encoding:", header.c_str(), &lineStart, &body)) {
      result.encoding = FieldBody(body, true);
      encoded = true;
      if (!SameTextNoCase(result.encoding.c_str(), "quoted-printable") &&
          !SameTextNoCase(result.encoding.c_str(), "base64"))
        context_.Warning(kWarnTypedEncoding,
                         "The '" + result.encoding + "' encoding provided by the typed conversion '" +
                             result.typedConversion + "' may not pass through all gateways intact.");
    }
  }
  if (!window.SetOwnedFile(output, dataStart, CMimePartFile::kToEnd, false)) {
    DeleteFileA(output.c_str());
    return false;
  }
  if (encoded) {
    if (!WritePartHeader(typeText.empty() ? result.mimeType : typeText, result, details, result.encoding, true, true))
      return false;
    return StoreData(Encoder::Copy, window, true, false);
  }
  return WritePartWithData(typeText, result, details, result.encoding, true, true, window, result.binary);
}

bool SavingConversions::ConvertMAPIMessage(IMessage* message, bool topLevel, const MapiPartDetails& given) {
  ULONG count = 0;
  LPSPropValue props = nullptr;
  bool owned = false;
  if (!run_.MessageProps(message, &props, &count, &owned)) {
    context_.Error("SAVING: Getting Message Properties (ConvertMAPIMessage)");
    return false;
  }
  auto release = [&] {
    if (owned) run_.Allocators().freeBuffer(props);
  };
  std::string body, storedType;
  for (ULONG i = 0; i < count; ++i) {
    if (props[i].ulPropTag == PR_BODY && props[i].Value.lpszA) body = props[i].Value.lpszA;
    if (props[i].ulPropTag == PR_MIME_TYPE && props[i].Value.lpszA) storedType = props[i].Value.lpszA;
  }
  MapiPartDetails details = given;
  MimeTypeMapping result;
  bool found = false;
  FindMAPIConversion("*MSG", storedType, topLevel ? "!parallel!" : "!message!", "7bit", !topLevel, result, &found,
                     false);
  // The attachments are counted from the table, whatever the message's flags say.
  LPMAPITABLE table = nullptr;
  long rows = AttachmentRows(message, &table);
  if (rows < 0) {
    context_.Error("SAVING: Getting Attachment Table (ConvertMessageContents)");
    if (table != nullptr) table->Release();
    release();
    return false;
  }
  bool multipart = (!body.empty() && rows >= 1) || rows > 1;
  bool ok = true;
  CMimePartFile none(context_);
  if (found || multipart || !topLevel) {
    // An embedded message stays message/rfc822 whatever it holds.
    CarryOutMAPIConversion(result, none, found, details, message, false);
  } else if (rows == 0) {
    bool nothing = false;
    ConvertMessageBody(props, count, &nothing);
    if (nothing) {
      // An empty text still ends the header with a part of its own.
      MimeTypeMapping text;
      bool matched = false;
      FindMAPIConversion(".TXT", "", "!text!", "7bit", true, text, &matched, false);
      MapiPartDetails empty;
      none.TakeBytes(std::string());
      ok = CarryOutMAPIConversion(text, none, matched, empty, nullptr, false);
    }
  } else {
    ok = ConvertSingleAttachment(message, table);
  }
  if (table != nullptr) table->Release();
  release();
  return ok && !run_.Output().Failed();
}

bool SavingConversions::ConvertSingleAttachment(IMessage* message, LPMAPITABLE table) {
  LPSRowSet rowSet = nullptr;
  if (FAILED(table->SetColumns(nullptr, 0)) || FAILED(table->SeekRow(BOOKMARK_BEGINNING, 0, nullptr)) ||
      FAILED(table->QueryRows(1, 0, &rowSet)) || rowSet == nullptr) {
    context_.Error("SAVING: Error getting attachment details (ConvertMAPIMessage)");
    return false;
  }
  bool ok = false;
  bool numbered = false;
  if (rowSet->cRows == 1) {
    for (ULONG v = 0; v < rowSet->aRow[0].cValues; ++v) {
      if (rowSet->aRow[0].lpProps[v].ulPropTag != PR_ATTACH_NUM) continue;
      numbered = true;
      ok = ConvertAttachment(message, ULONG(rowSet->aRow[0].lpProps[v].Value.l));
    }
  }
  if (!numbered) context_.Error("SAVING: Illegal attachment table details returned (ConvertMAPIMessage)");
  for (ULONG r = 0; r < rowSet->cRows; ++r) run_.Allocators().freeBuffer(rowSet->aRow[r].lpProps);
  run_.Allocators().freeBuffer(rowSet);
  return ok;
}

}  // namespace mime
