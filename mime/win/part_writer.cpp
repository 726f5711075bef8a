// Part headers and part data of the saving direction.
#include "content_type_writer.h"
#include "dos_names.h"
#include "header_table.h"
#include "loading_conversions.h"
#include "rfc822_scanner.h"
#include "saving_conversions.h"
#include "temp_files.h"
#include "transfer_encoders.h"

#include <cstdio>
#include <vector>

namespace mime {

namespace {

constexpr UINT kReadBlock = 48 * 1024;
constexpr UINT kOutputFlush = 64 * 1024;
// No line of sent text may be longer (RFC 5321).
constexpr long kLongestSentLine = 998;

// What an identity encoding would send raw: bytes that mail transport does not carry.
bool NeedsEncodingToSend(CMimePartFile& window) {
  TextClassifier text(kLongestSentLine);
  std::vector<char> block(kReadBlock);
  window.Rewind();
  for (UINT got; (got = window.Read(block.data(), UINT(block.size()))) > 0;) text.Feed(block.data(), got);
  text.Finish();
  window.Rewind();
  return text.EightBit() || text.HasNul() || text.LongLine();
}

}  // namespace

std::string SavingConversions::ContentTypeText(const std::string& typeText, const MimeTypeMapping& result,
                                               const MapiPartDetails& details, bool nameParameter,
                                               bool convertedParameter) {
  std::string text;
  if (!typeText.empty()) text = ContentTypeFromText(typeText, context_).value_or("");
  if (text.empty()) text = result.mimeType;
  if (text.empty()) return text;
  AddParameterList(text, details.parameters);
  AddParameterList(text, result.test);
  if (details.converted && convertedParameter) AddParameter(text, "X-MAPIconverted=Yes");
  if (nameParameter) {
    std::string parameter;
    if (!details.fileName.empty()) {
      std::string base;
      if (!GetBaseName8(details.fileName, &base)) base = details.fileName;
      AppendParameter(parameter, "name=", base + result.mapiType, false);
    } else {
      AppendParameter(parameter, "X-MAPIextension=", result.mapiType, false);
    }
    if (!parameter.empty()) AddParameter(text, parameter);
  }
  if (details.renderingPosition != -1) {
    char position[16];
    std::snprintf(position, sizeof position, "0x%08lX", static_cast<unsigned long>(details.renderingPosition));
    AddParameter(text, std::string("X-MAPIrenderingpos=") + position);
  }
  return text;
}

bool SavingConversions::WritePartHeader(const std::string& typeText, const MimeTypeMapping& result,
                                        const MapiPartDetails& details, const std::string& encoding, bool nameParameter,
                                        bool convertedParameter) {
  std::string contentType = ContentTypeText(typeText, result, details, nameParameter, convertedParameter);
  if (contentType.empty()) return false;
  if (!run_.WriteHeaderField(kRowContentType, contentType)) return false;
  if (!run_.WriteHeaderField(kRowContentDescription, details.description)) return false;
  if (!run_.WriteHeaderField(kRowContentTransferEncoding, encoding)) return false;
  return run_.WriteLine("");
}

SavingConversions::SettledEncoding SavingConversions::SettleEncoding(const std::string& name, CMimePartFile& window,
                                                                     const MimeTypeMapping& result,
                                                                     const MapiPartDetails& details, bool binary,
                                                                     bool knownSendable) {
  SettledEncoding base64{"base64", Encoder::Base64};
  if (name.empty()) {
    context_.Warning(kWarnEncodingMethod,
                     "SAVING: Unknown encoding method given, assuming default (StorePartInMIMEMessage)");
    return base64;
  }
  for (const MimeEncoding& row : CMime::Tables().Encodings()) {
    if (!SameTextNoCase(row.name.c_str(), name.c_str()) || row.encoder.empty()) continue;
    if (SameTextNoCase(row.encoder.c_str(), "<none>")) {
      // Sending never puts 8-bit bytes, NULs or overlong lines on the wire as they are.
      if (run_.Sending() && !knownSendable && NeedsEncodingToSend(window))
        return binary ? base64 : SettledEncoding{"quoted-printable", Encoder::QuotedPrintable};
      return {row.name, Encoder::Copy};
    }
    if (row.encoder[0] == '!') {
      if (row.encoder == "!base64!") return {row.name, Encoder::Base64};
      if (row.encoder == "!quotedp!") return {row.name, Encoder::QuotedPrintable};
      continue;
    }
    std::string output = MakeTempFileName("");
    std::string input = output.empty() ? std::string() : WriteToTempFile(window, "", true, context_);
    if (output.empty()) {
      context_.Error("SAVING: Error Allocating new temporary filename (StorePartInMIMEMessage");
      return base64;
    }
    if (input.empty()) {
      DeleteFileA(output.c_str());
      context_.Error("SAVING: Error getting data in temporary file (StorePartInMIMEMessage)");
      return base64;
    }
    if (RunMAPIExternalConversion(row.encoder, input, output, result, details) &&
        window.SetOwnedFile(output, 0, CMimePartFile::kToEnd, false))
      return {row.name, Encoder::Copy};
    DeleteFileA(output.c_str());
    context_.Warning(kWarnEncodingMethod, "External encoding program failed when trying to encode a part as '" +
                                              row.name + "'. Using default encoding.");
  }
  context_.Warning(kWarnEncodingMethod,
                   "Cannot find method for '" + name + "', encoding, assuming the default (base64).");
  return base64;
}

bool SavingConversions::WritePartWithData(const std::string& typeText, const MimeTypeMapping& result,
                                          const MapiPartDetails& details, const std::string& encoding,
                                          bool nameParameter, bool convertedParameter, CMimePartFile& window,
                                          bool binary, bool knownSendable) {
  if (!window.Open()) {
    context_.Error("SAVING: Opening data file to store in message. (StorePartInMIMEMessage)");
    return false;
  }
  SettledEncoding settled = SettleEncoding(encoding, window, result, details, binary, knownSendable);
  if (!WritePartHeader(typeText, result, details, settled.label, nameParameter, convertedParameter)) return false;
  if (!StoreData(settled.encoder, window, binary, true)) {
    context_.Error("SAVING: Error writing file data to message file (StorePartInMIMEMessage)");
    return false;
  }
  return true;
}

bool SavingConversions::StoreData(Encoder encoder, CMimePartFile& window, bool binary, bool emptyLine) {
  if (!window.Open()) return false;
  std::vector<char> block(kReadBlock);
  std::string out;
  Base64Encoder base64(binary);
  QuotedPrintableEncoder quoted(binary);
  LineEndCopier copier(binary);
  bool any = false;
  for (UINT got; (got = window.Read(block.data(), UINT(block.size()))) > 0;) {
    any = true;
    switch (encoder) {
      case Encoder::Copy:
        copier.Feed(block.data(), got, out);
        break;
      case Encoder::Base64:
        base64.Feed(block.data(), got, out);
        break;
      case Encoder::QuotedPrintable:
        quoted.Feed(block.data(), got, out);
        break;
    }
    if (out.size() >= kOutputFlush) {
      if (!run_.WriteBytes(out.data(), out.size())) return false;
      out.clear();
    }
    run_.Yield();
  }
  window.Close();
  if (encoder == Encoder::Base64) base64.Finish(out);
  if (encoder == Encoder::QuotedPrintable) quoted.Finish(out);
  if (encoder == Encoder::Copy && !any && emptyLine) out += "\r\n";
  return run_.WriteBytes(out.data(), out.size());
}

}  // namespace mime
