// The message text, the attachments and the internal routines of the saving direction.
#include "content_type.h"
#include "content_type_writer.h"
#include "dos_names.h"
#include "rfc822_scanner.h"
#include "saving_conversions.h"
#include "mime_tags.h"
#include "transfer_encoders.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace mime {

constexpr LONG kAttachOle = 6;

namespace {

struct CharacterSet {
  const char* name;
  int bits;
};

constexpr CharacterSet kCharacterSets[] = {
    {"US-ASCII", 7},   {"ISO-8859-1", 8}, {"ISO-8859-2", 8}, {"ISO-8859-3", 8}, {"ISO-8859-4", 8},
    {"ISO-8859-5", 8}, {"ISO-8859-6", 8}, {"ISO-8859-7", 8}, {"ISO-8859-8", 8}, {"ISO-8859-9", 8},
};

const CharacterSet* FindCharacterSet(const std::string& name) {
  for (const CharacterSet& set : kCharacterSets)
    if (SameTextNoCase(set.name, name.c_str())) return &set;
  return nullptr;
}

const SPropValue* FindProp(LPSPropValue props, ULONG count, ULONG tag) {
  for (ULONG i = 0; i < count; ++i)
    if (props[i].ulPropTag == tag) return &props[i];
  return nullptr;
}

std::string TextProp(LPSPropValue props, ULONG count, ULONG tag) {
  const SPropValue* value = FindProp(props, count, tag);
  return value != nullptr && value->Value.lpszA != nullptr ? value->Value.lpszA : "";
}

void FreeRows(LPSRowSet rows, const MapiAllocators& allocators) {
  if (rows == nullptr) return;
  for (ULONG r = 0; r < rows->cRows; ++r) allocators.freeBuffer(rows->aRow[r].lpProps);
  allocators.freeBuffer(rows);
}

}  // namespace

std::string SavingConversions::MakeBoundary() {
  char boundary[81];
  std::snprintf(boundary, sizeof boundary, run_.BoundaryFormat().c_str(), long(std::time(nullptr)), long(std::rand()));
  return boundary;
}

bool SavingConversions::ConvertMessageBody(LPSPropValue props, ULONG count, bool* nothingWritten) {
  *nothingWritten = false;
  MapiPartDetails details;
  std::string body = TextProp(props, count, PR_BODY);
  std::string type = TextProp(props, count, PR_MIME_BODY_TYPE);
  details.parameters = TextProp(props, count, PR_MIME_BODY_PARAMETERS);
  CheckStoredParameters(details.parameters, context_);
  details.description = TextProp(props, count, PR_MIME_BODY_DESCRIPTION);
  const SPropValue* converted = FindProp(props, count, PR_MIME_BODY_CONVERTED);
  if (converted != nullptr) details.converted = converted->Value.b != 0;
  if (body.empty()) {
    *nothingWritten = true;
    return true;
  }
  CMimePartFile window(context_);
  window.TakeBytes(std::move(body));
  MimeTypeMapping result;
  bool found = false;
  FindMAPIConversion(".TXT", type, "!text!", "7bit", true, result, &found, false);
  CarryOutMAPIConversion(result, window, found, details, nullptr, false);
  return true;
}

bool SavingConversions::ConvertAttachment(IMessage* message, ULONG number) {
  IAttach* attachment = nullptr;
  if (FAILED(message->OpenAttach(number, nullptr, 0, &attachment)) || attachment == nullptr) {
    context_.Error("SAVING: Could not Open Attachment (ConvertAttachment)");
    return false;
  }
  ULONG count = 0;
  LPSPropValue props = nullptr;
  if (FAILED(attachment->GetProps(nullptr, &count, &props)) || props == nullptr) {
    context_.Error("SAVING: Getting attachment properties (ConvertAttachment)");
    attachment->Release();
    return false;
  }
  MapiPartDetails details;
  std::string extension = TextProp(props, count, PR_ATTACH_EXTENSION);
  details.fileName = TextProp(props, count, PR_ATTACH_FILENAME);
  std::string path = TextProp(props, count, PR_ATTACH_PATHNAME);
  std::string mimeType = TextProp(props, count, PR_MIME_TYPE);
  details.parameters = TextProp(props, count, PR_MIME_PARAMETERS);
  CheckStoredParameters(details.parameters, context_);
  details.description = TextProp(props, count, PR_MIME_DESCRIPTION);
  const SPropValue* converted = FindProp(props, count, PR_MIME_CONVERTED);
  if (converted != nullptr) details.converted = converted->Value.b != 0;
  const SPropValue* position = FindProp(props, count, PR_RENDERING_POSITION);
  if (position != nullptr) details.renderingPosition = position->Value.l;
  const SPropValue* method = FindProp(props, count, PR_ATTACH_METHOD);
  const SPropValue* data = FindProp(props, count, PR_ATTACH_DATA_BIN);

  std::string mapiType;
  if (extension.size() >= 2 && extension[0] == '.') {
    mapiType = extension;
  } else {
    size_t dot = details.fileName.find('.');
    if (dot != std::string::npos) mapiType = details.fileName.substr(dot);
  }
  const std::string& defaultEncoding = CMime::Tables().defaultEncoding;
  bool ok = true;
  CMimePartFile window(context_);
  if (method == nullptr) {
    context_.Error("SAVING: No Attachment attachment method (ConvertAttachment)");
    ok = false;
  } else {
    LONG how = method->Value.l;
    bool sharedDrive = path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])) &&
                       (CMime::Tables().sharedDrives >> (std::toupper(static_cast<unsigned char>(path[0])) - 'A')) & 1;
    // A reference on a shared drive is only written as such when saving: a recipient cannot reach the file.
    if (how == ATTACH_BY_REFERENCE && sharedDrive && !run_.Sending()) how = ATTACH_BY_REF_ONLY;
    switch (how) {
      case ATTACH_BY_VALUE: {
        std::string bytes;
        if (data != nullptr && data->Value.bin.lpb != nullptr)
          bytes.assign(reinterpret_cast<const char*>(data->Value.bin.lpb), data->Value.bin.cb);
        window.TakeBytes(std::move(bytes));
        ok = DoMAPIConversion(mapiType, mimeType, "!octet!", defaultEncoding, window, details);
        break;
      }
      case ATTACH_BY_REFERENCE:
      case ATTACH_BY_REF_RESOLVE:
        if (!window.SetFile(path, 0, CMimePartFile::kToEnd, false)) {
          context_.Error("Could not access the attachment data file: '" + path +
                         "'. The document may be open in another application.");
          ok = false;
        } else {
          ok = DoMAPIConversion(mapiType, mimeType, "!octet!", defaultEncoding, window, details);
        }
        break;
      case ATTACH_BY_REF_ONLY:
        ok = WriteExternalBodyPart(mapiType, mimeType, window, details, path);
        break;
      case ATTACH_EMBEDDED_MSG: {
        LPUNKNOWN object = nullptr;
        if (FAILED(attachment->OpenProperty(PR_ATTACH_DATA_OBJ, &IID_IMessage, 0, MAPI_MODIFY, &object)) ||
            object == nullptr) {
          context_.Error("SAVING: Could not open embedded message. (ConvertAttachment)");
          ok = false;
        } else {
          auto* embedded = reinterpret_cast<IMessage*>(object);
          ConvertMAPIMessage(embedded, false, details);
          embedded->Release();
        }
        break;
      }
      case kAttachOle:
        context_.Error("SAVING: Attachment by OLE object found. (ConvertAttachment)");
        break;
      default:
        break;
    }
  }
  window.Release(true);
  run_.Allocators().freeBuffer(props);
  attachment->Release();
  return ok;
}

bool SavingConversions::WriteExternalBodyPart(const std::string& mapiType, const std::string& mimeType,
                                              CMimePartFile& window, MapiPartDetails& details,
                                              const std::string& path) {
  MapiPartDetails outer;
  outer.converted = false;
  std::string typeText = "message/external-body";
  AppendParameter(typeText, "access-type=", "local-file", true);
  AppendParameter(typeText, "name=", path, true);
  MimeTypeMapping none;
  if (!WritePartHeader(typeText, none, outer, "7bit", false, false)) return false;
  MimeTypeMapping result;
  bool found = false;
  FindMAPIConversion(mapiType, mimeType, "!octet!", "binary", true, result, &found, true);
  details.converted = false;
  return CarryOutMAPIConversion(result, window, found, details, nullptr, true);
}

bool SavingConversions::ConvertMsgToMixed(IMessage* message, MimeTypeMapping& result, MapiPartDetails& details) {
  std::string boundary = MakeBoundary();
  std::string typeText = result.mimeType;
  AppendParameter(typeText, "boundary=", boundary, true);
  MapiPartDetails own;
  own.converted = false;
  if (!WritePartHeader(typeText, MimeTypeMapping(), own, "7bit", false, false)) return false;
  const std::string delimiter = "\r\n--" + boundary;
  if (!run_.WriteLine(delimiter)) return false;
  ULONG count = 0;
  LPSPropValue props = nullptr;
  bool owned = false;
  if (!run_.MessageProps(message, &props, &count, &owned)) {
    context_.Error("SAVING: Error reading message properties (ConvertMsgToMixed)");
    return false;
  }
  bool nothingWritten = false;
  ConvertMessageBody(props, count, &nothingWritten);
  if (owned) run_.Allocators().freeBuffer(props);

  LPMAPITABLE table = nullptr;
  if (FAILED(message->GetAttachmentTable(0, &table)) || table == nullptr) {
    context_.Error("SAVING: Cannot open message attachment table.");
  } else {
    table->SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
    table->SetColumns(nullptr, 0);
    bool going = true;
    while (going) {
      LPSRowSet rows = nullptr;
      if (FAILED(table->QueryRows(10, 0, &rows)) || rows == nullptr) {
        context_.Error("SAVING: Error getting attachment details (ConvertMsgToMixed)");
        break;
      }
      if (rows->cRows == 0) going = false;
      for (ULONG r = 0; going && r < rows->cRows; ++r) {
        if (!nothingWritten && !run_.WriteLine(delimiter)) {
          going = false;
          break;
        }
        nothingWritten = false;
        const SPropValue* number = nullptr;
        for (ULONG v = 0; v < rows->aRow[r].cValues; ++v)
          if (rows->aRow[r].lpProps[v].ulPropTag == PR_ATTACH_NUM) number = &rows->aRow[r].lpProps[v];
        if (number == nullptr) {
          context_.Error("SAVING: Illegal attachment table details returned (ConvertMsgToMixed)");
          going = false;
        } else if (!ConvertAttachment(message, ULONG(number->Value.l))) {
          going = false;
        }
      }
      FreeRows(rows, run_.Allocators());
    }
    table->Release();
  }
  if (nothingWritten) run_.WriteLine("");
  return run_.WriteLine(delimiter + "--");
}

bool SavingConversions::ConvertMsgToMessage(IMessage* message, MimeTypeMapping& result, MapiPartDetails& details) {
  MapiPartDetails own;
  own.converted = false;
  if (!WritePartHeader(result.mimeType, MimeTypeMapping(), own, "7bit", false, false)) return false;
  CMimeSave embedded(run_.Support(), nullptr, nullptr, nullptr);
  return embedded.SaveMessage(message, run_.Output(), run_.Sending());
}

bool SavingConversions::ConvertToOctet(CMimePartFile& window, MimeTypeMapping& result, MapiPartDetails& details,
                                       bool headersOnly) {
  std::string typeText = result.mimeType;
  std::string base;
  if (!details.fileName.empty() && GetBaseName8(details.fileName, &base))
    AppendParameter(typeText, "name=", base + result.mapiType, true);
  details.converted = false;
  if (headersOnly) return WritePartHeader(typeText, result, details, result.encoding, false, false);
  return WritePartWithData(typeText, result, details, result.encoding, false, false, window, result.binary);
}

bool SavingConversions::ConvertToText(CMimePartFile& window, MimeTypeMapping& result, MapiPartDetails& details,
                                      bool headersOnly) {
  const MimeSettings& settings = CMime::Settings();
  TextClassifier text(settings.longLineLength);
  if (!window.Open()) return false;
  std::vector<char> block(1024 * 48);
  for (UINT got; (got = window.Read(block.data(), UINT(block.size()))) > 0;) text.Feed(block.data(), got);
  text.Finish();
  window.Rewind();

  std::string charset = GetMIMEParameter(details.parameters, "charset").value_or("");
  if (charset.empty()) charset = text.PlainAscii() ? "US-ASCII" : settings.defaultCharacterSet;
  const CharacterSet* known = FindCharacterSet(charset);
  bool typed = true;
  if (known != nullptr) {
    if (!text.PlainAscii() && SameTextNoCase(known->name, "US-ASCII")) {
      if (run_.Sending()) {
        context_.Warning(kWarnEightBitText,
                         "Sending non US-ASCII text as US-ASCII may affect the high bit set characters during "
                         "transport, assuming untyped text");
        typed = false;
      } else {
        context_.Warning(kWarnEightBitText, "Saving non US-ASCII text as US-ASCII.");
      }
    }
    if (typed && known->bits == 7 && text.EightBit()) {
      if (run_.Sending()) {
        context_.Warning(kWarnEightBitText,
                         "Marking high bit set characters as 7bit may affect some characters during transport, "
                         "assuming untyped text");
        typed = false;
      } else {
        context_.Warning(kWarnEightBitText, "Saving high bit set characters marked as 7bit");
      }
    }
  }
  std::string typeText = result.mimeType;
  std::string encoding;
  if (!typed) {
    // Untyped text names no character set, not even a stored one.
    std::string kept;
    const char* p = details.parameters.c_str();
    for (std::string item; *p != '\0';) {
      const char* end = std::strchr(p, ';');
      item.assign(p, end ? size_t(end - p) : std::strlen(p));
      if (!StartsWithNoCase(item.c_str(), "charset=")) kept += item + ";";
      p = end ? end + 1 : p + item.size();
    }
    details.parameters = kept;
    encoding = headersOnly ? settings.sevenBitTextEncoding : "7bit";
  } else if (known != nullptr) {
    AppendParameter(typeText, "charset=", known->name, true);
    bool seven = known->bits == 7;
    encoding = headersOnly ? (seven ? "7bit" : "8bit")
                           : (seven ? settings.sevenBitTextEncoding : settings.eightBitTextEncoding);
  } else {
    AppendParameter(typeText, "charset=", charset, true);
    encoding = headersOnly ? settings.eightBitTextEncoding : "8bit";
  }
  if (!headersOnly && text.LongLine() && settings.encodeLongTextLines) {
    for (const MimeEncoding& row : CMime::Tables().Encodings()) {
      if (SameTextNoCase(row.name.c_str(), encoding.c_str())) {
        if (SameTextNoCase(row.encoder.c_str(), "<none>")) encoding = "quoted-printable";
        break;
      }
    }
  }
  if (headersOnly) return WritePartHeader(typeText, result, details, encoding, true, true);
  bool sendable = !text.EightBit() && !text.HasNul() && !text.LongLine();
  return WritePartWithData(typeText, result, details, encoding, true, true, window, false, sendable);
}

}  // namespace mime
