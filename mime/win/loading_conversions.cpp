#include "loading_conversions.h"

#include "content_type.h"
#include "conversion_choice.h"
#include "external_body.h"
#include "external_body_data.h"
#include "external_program.h"
#include "header_block.h"
#include "header_table.h"
#include "internal_decoders.h"
#include "merge_message.h"
#include "mime_file.h"
#include "part_header.h"
#include "rfc822_scanner.h"
#include "temp_files.h"

#include <vector>

namespace mime {

namespace {

bool IsInternalName(const std::string& conversion) { return !conversion.empty() && conversion[0] == '!'; }

}  // namespace

std::string WriteToTempFile(CMimePartFile& window, const std::string& extension, bool wholeFile,
                            const MimeContext& context) {
  if (window.HoldsOwnedFile() && (!wholeFile || window.IsWholeFile())) return window.GetFileName();
  std::string name;
  CFile output;
  if (!NewFile(&name, output, extension, context)) {
    context.Error("INTERNAL: error creating temporary file (WriteToTempFile)");
    return std::string();
  }
  bool complete = window.Open();
  std::vector<char> block(1 << 16);
  try {
    while (complete && !window.AtEnd()) {
      UINT got = window.Read(block.data(), UINT(block.size()));
      if (got == 0)
        complete = false;
      else
        output.Write(block.data(), got);
    }
  } catch (CFileException* error) {
    error->Delete();
    complete = false;
  }
  output.Close();
  window.Close();
  context.YieldToSpooler();
  if (!complete) {
    DeleteFileA(name.c_str());
    context.Error("INTERNAL: error reading data (WriteToTempFile)");
    return std::string();
  }
  window.SetOwnedFile(name, 0, CMimePartFile::kToEnd, false);
  return name;
}

void LoadingConversions::RemoveOwnedFiles(MimeBodyPart& part) {
  for (auto& child : part.children) RemoveOwnedFiles(*child);
  if (part.ownsDataFile && !part.dataFileName.empty()) DeleteFileA(part.dataFileName.c_str());
  part.ownsDataFile = false;
}

bool LoadingConversions::DoMIMEConversion(MimeBodyPart& part, CMimePartFile& window, bool* converted,
                                          bool structureAllowed, std::unique_ptr<CMimeEmbeddedMsg>* embedded) {
  *converted = true;
  if (SameTextNoCase(part.conversion.c_str(), "<none>")) {
    *converted = false;
    return DecodeMIMEBodyPart(part, window);
  }
  if (part.conversion.empty()) {
    context_.Error("LOADING: No Conversion Available (DoMIMEConversion)");
    return false;
  }
  if (!IsInternalName(part.conversion)) return ConvertWithProgram(part, window);
  const char* name = part.conversion.c_str();
  if (FindInternalConversion(part.conversion) == nullptr) {
    context_.Error("LOADING: Cannot find internal conversion (DoMIMEConversion)");
    return false;
  }
  bool partCheck = SameTextNoCase(name, "!text!") || SameTextNoCase(name, "!octet!");
  if (partCheck) {
    if (!DecodeMIMEBodyPart(part, window)) {
      context_.Error("LOADING: Decode for internal conversion Failed (DoMIMEConversion)");
      return false;
    }
    bool checked = SameTextNoCase(name, "!text!") ? MsgCheckTextPart(part) : MsgCheckOctetPart(part);
    if (!checked) {
      context_.Error("LOADING: Error During Internal Conversion (DoMIMEConversion)");
      return false;
    }
    return true;
  }
  if (!structureAllowed && SameTextNoCase(part.mapiType.c_str(), "*MSG")) {
    context_.Error("LOADING: Attempt to use disallowed internal structure conversion. (DoMIMEConversion)");
    return false;
  }
  bool done = false;
  if (SameTextNoCase(name, "!message!")) {
    done = MsgConvertMessagePart(part, window, false, embedded);
  } else if (SameTextNoCase(name, "!external!")) {
    done = MsgConvertExternalPart(part, window, embedded);
  } else if (SameTextNoCase(name, "!altern!")) {
    done = MsgConvertAlternativePart(part, window, embedded);
  } else {
    done = MsgConvertMessagePart(part, window, true, embedded);
  }
  if (!done) context_.Error("LOADING: Error during internal conversion (Structure) (DoMIMEConversion)");
  return done;
}

bool LoadingConversions::DecodeMIMEBodyPart(const MimeBodyPart& part, CMimePartFile& window) {
  if (part.transferEncoding.empty()) return true;
  std::string encoding = UnfoldCopy(part.transferEncoding.c_str(), part.transferEncoding.size());
  while (!encoding.empty() && (encoding.back() == ' ' || encoding.back() == '\t')) encoding.pop_back();
  for (const MimeEncoding& row : CMimeMsg::Tables().Encodings()) {
    if (!SameTextNoCase(row.name.c_str(), encoding.c_str()) || row.decoder.empty()) continue;
    if (SameTextNoCase(row.decoder.c_str(), "<none>")) return true;
    // An internal decoder fails only when the part's data cannot be read or held: the part then fails, rather
    // than keep its still-encoded text as if it were decoded.
    if (SameTextNoCase(row.decoder.c_str(), "!base64!")) return DecodeBase64BodyPart(window, context_);
    if (SameTextNoCase(row.decoder.c_str(), "!quotedp!")) return DecodeQuotedPrintableBodyPart(window, context_);
    if (IsInternalName(row.decoder)) continue;  // an internal decoder the engine lacks
    if (DecodeWithProgram(row.decoder, part, window)) return true;
    context_.Notice("Execution of external program to decode '" + encoding +
                    "' encoding failed.\nWill try to find an alternative.");
  }
  if (!context_.ReceiveMode()) {
    context_.Notice("Don't know how to decode '" + encoding +
                    "' encoding.\nAssuming no encoding, this may cause conversion and/or viewing problems");
  }
  return true;
}

bool LoadingConversions::ConvertWithProgram(MimeBodyPart& part, CMimePartFile& window) {
  if (!DecodeMIMEBodyPart(part, window)) {
    context_.Error("LOADING: Decode for external program Failed (DoMIMEConversion)");
    return false;
  }
  std::string input = WriteToTempFile(window, part.mapiType, true, context_);
  if (input.empty()) {
    context_.Error("LOADING: error saving part data to file. (DoMIMEConversion)");
    return false;
  }
  std::string output = MakeTempFileName(part.mapiType);
  if (output.empty()) {
    context_.Error("LOADING: error getting destination temporary filename (DoMIMEConversion)");
    return false;
  }
  if (RunMIMEExternalConversion(part.conversion, input, output, part, converter_.receiveMode_, converter_, context_) &&
      window.SetOwnedFile(output, 0, CMimePartFile::kToEnd, false))
    return true;
  context_.Error("Error executing external conversion program on a body part of '" + part.mapiType +
                 "'\nData will not be converted, this may cause viewing problems.");
  DeleteFileA(output.c_str());
  window.SetOwnedFile(input, 0, CMimePartFile::kToEnd, false);
  return true;
}

bool LoadingConversions::DecodeWithProgram(const std::string& decoder, const MimeBodyPart& part,
                                           CMimePartFile& window) {
  std::string output = MakeTempFileName(part.mapiType);
  if (output.empty()) {
    context_.Error("LOADING: Getting Memory (DecodeMIMEBodyPart)");
    return false;
  }
  std::string input = WriteToTempFile(window, part.mapiType, true, context_);
  if (input.empty()) {
    context_.Error("LOADING: Cannot write Body Part. (DecodeMIMEBodyPart)");
    DeleteFileA(output.c_str());
    return false;
  }
  if (RunMIMEExternalConversion(decoder, input, output, part, converter_.receiveMode_, converter_, context_) &&
      window.SetOwnedFile(output, 0, CMimePartFile::kToEnd, false))
    return true;
  DeleteFileA(output.c_str());
  window.SetOwnedFile(input, 0, CMimePartFile::kToEnd, false);
  return false;
}

bool LoadingConversions::MsgCheckTextPart(const MimeBodyPart& part) {
  std::optional<std::string> charset = GetMIMEParameter(part.parameters, "charset=");
  if (charset && !SameTextNoCase(charset->c_str(), "US-ASCII") &&
      !SameTextNoCase(charset->c_str(), context_.DefaultCharset().c_str()) && !context_.ReceiveMode()) {
    context_.Warning(kWarnCharacterSet, "A text part contains the character set '" + *charset +
                                            "' which may not display as it was originally intended unless an "
                                            "appropriate viewer is used.");
  }
  return true;
}

bool LoadingConversions::MsgCheckOctetPart(const MimeBodyPart& part) {
  if (!context_.ReceiveMode() && (converter_.messageFlags_ & (MSGFLAG_SUBMIT | MSGFLAG_FROMME)) == 0 &&
      !SameTextNoCase(part.mapiType.c_str(), ".TXT")) {
    context_.Warning(kWarnOctetSecurity,
                     "The security implications for this Attachment are not known.\r\nPlease view it with caution.");
  }
  return true;
}

std::string LoadingConversions::EnclosingSubject() {
  SizedSPropTagArray<1> tags = {1, {PR_SUBJECT}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  std::string subject;
  if (converter_.message_ != nullptr && SUCCEEDED(converter_.message_->GetProps(tags.get(), &count, &values)) &&
      values != nullptr && count == 1 && values[0].ulPropTag == PR_SUBJECT && values[0].Value.lpszA != nullptr)
    subject = values[0].Value.lpszA;
  if (values != nullptr) converter_.Allocators().freeBuffer(values);
  return subject;
}

bool LoadingConversions::MsgConvertMessagePart(MimeBodyPart& part, CMimePartFile& window, bool mixed,
                                               std::unique_ptr<CMimeEmbeddedMsg>* embedded) {
  const char* routine = mixed ? "(MsgConvertMixedPart)" : "(MsgConvertMessagePart)";
  embedded->reset(new CMimeEmbeddedMsg(converter_.Support(), converter_.receiveMode_));
  CMimeEmbeddedMsg& inner = **embedded;
  uint32_t start = mixed ? part.headerStart : part.bodyStart;
  uint32_t end = part.bodyEnd;
  bool ready = true;
  if (converter_.receiveMode_) {
    inner.SetMessageFile(window.GetFileName(), mixed, converter_.image_);
  } else {
    // The part's data becomes a message file of its own.
    CMimePartFile whole(context_);
    ready = whole.SetFile(window.GetFileName(), start, end, false);
    std::string name = ready ? WriteToTempFile(whole, ".MSG", true, context_) : std::string();
    if (name.empty()) {
      context_.Error("LOADING: Cannot write message data to temporary file. (MsgConvertMixedPart)");
      ready = false;
    } else {
      whole.DupFileName();  // the embedded converter deletes it
      inner.SetMessageFile(name, mixed, nullptr);
      inner.deleteFile = true;
      start = 0;
      end = CMimeMsg::kToEnd;
    }
  }
  part.mapiType = "*MSG";
  if (!ready) return false;
  inner.SetAttachment(converter_.currentAttachment_);
  inner.SetDepth(mixed ? part.depth : part.depth + 1);
  bool converted = inner.InitialMessageConversion(start, end);
  if (!inner.Message()) return false;
  if (mixed && !converted) {
    context_.Error(std::string("LOADING: Error converting Mixed MIME part ") + routine);
    inner.CommitMessageProperties();
    return false;
  }
  if (mixed) {
    HeaderProperties& properties = *static_cast<CMimeMsg&>(inner).properties_;
    std::string subject = "A " + part.type.value_or("") + " Part";
    if (!part.description.empty()) subject += " described as: " + part.description;
    properties.SetHeaderProp(kRowSubject, subject.c_str(), true);
    properties.SetHeaderProp(kRowSenderName, ("within Message: \"" + EnclosingSubject() + "\"").c_str(), true);
  }
  inner.CommitMessageProperties();
  return true;
}

// Reached when the conversion choice left the group in place (its alternatives could not be chosen then).
bool LoadingConversions::MsgConvertAlternativePart(MimeBodyPart& part, CMimePartFile& window,
                                                   std::unique_ptr<CMimeEmbeddedMsg>* embedded) {
  ConversionChooser chooser = converter_.Chooser();
  MimeBodyPart* alternative = &part;
  if (!chooser.FindBestAlternMIMEMappingType(alternative)) return true;  // nothing to convert
  int32_t row = -1;
  if (!chooser.FindMIMEConversion(*alternative, 0, false, alternative, &row)) {
    context_.Error("LOADING: Internal Body Part inconsistancy (MsgConvertAlternativePart)");
    return false;
  }
  bool converted = false;
  if (!converter_.ShowPart(window, *alternative) ||
      !DoMIMEConversion(*alternative, window, &converted, true, embedded)) {
    context_.Error("LOADING: Conversion failed. (MsgConvertAlternativePart)");
    return false;
  }
  return true;
}

bool LoadingConversions::FindExternalMIMEMappingType(MimeBodyPart& externalBody) {
  if (externalBody.children.empty()) {
    StdioMimeFile file;
    int error = 0;
    std::string header;
    uint32_t bodyStart = 0;
    if (!file.Open(converter_.fileName_, &error) ||
        !GetPartHeader(file, externalBody.bodyStart, externalBody.bodyEnd, &header, &bodyStart, context_)) {
      context_.Error("LOADING: Couldn't get part header details (FindExternalMIMEMappingType)");
      return false;
    }
    auto child = std::make_unique<MimeBodyPart>();
    GetPartHeaderFields(header, *child, context_);
    child->headerStart = externalBody.bodyStart;
    child->depth = externalBody.depth + 1;
    child->bodyStart = bodyStart;
    child->bodyEnd = externalBody.bodyEnd;
    externalBody.children.push_back(std::move(child));
  }
  MimeBodyPart& child = *externalBody.children.front();
  int access = GetAccessType(externalBody);
  if (access < 0) {
    context_.Error("LOADING: Invalid format for message/external body part found. (FindExternalMIMEMappingType)");
    return false;
  }
  if (ExternalBodyReadsLocalFile(access, context_.ReceiveMode())) {
    ConversionChooser chooser = converter_.Chooser();
    MimeBodyPart* node = &child;
    int32_t row = -1;
    if (!chooser.FindMIMEConversion(child, 0, false, node, &row)) {
      context_.Error("LOADING: Finding conversion for external part. (FindExternalMIMEMapppingType)");
      return false;
    }
  } else {
    child.mapiType = ".TXT";
    child.conversion = "!text!";
    child.conversionRow = -1;
  }
  if (!ExternalBodyData(converter_.fileName_, externalBody, child, context_)) return false;
  externalBody.mapiType = child.mapiType;
  externalBody.x400Type = child.x400Type;
  return true;
}

bool LoadingConversions::MergeReferencedMessage(const MimeBodyPart& externalBody, MimeBodyPart& child) {
  StdioMimeFile referenced;
  int error = 0;
  if (!referenced.Open(child.dataFileName, &error)) {
    context_.Error("Cannot open externally referenced message data file '" + child.dataFileName +
                   "'. It cannot be converted and will cause viewing problems.");
    return false;
  }
  referenced.Close();
  StdioMimeFile message;
  std::string phantomHeader;
  uint32_t afterHeader = 0;
  if (!message.Open(converter_.fileName_, &error) ||
      !GetPartHeader(message, externalBody.bodyStart, externalBody.bodyEnd, &phantomHeader, &afterHeader, context_)) {
    context_.Error("LOADING: Unable to obtain external part detail headers (MsgConvertExternalPart)");
    return false;
  }
  std::string merged = MergeToOneMessage(child.dataFileName, child.bodyEnd, phantomHeader, context_);
  if (merged.empty()) {
    context_.Error("LOADING: Unable to create temporary message file. (MsgConvertExternalPart)");
    return false;
  }
  child.TakeOwnedFile(merged);
  return true;
}

bool LoadingConversions::MsgConvertExternalPart(MimeBodyPart& part, CMimePartFile& window,
                                                std::unique_ptr<CMimeEmbeddedMsg>* embedded) {
  if (part.children.empty()) return true;
  MimeBodyPart& child = *part.children.front();
  if (SameTextNoCase(child.conversion.c_str(), "!message!") && !child.ownsDataFile &&
      !MergeReferencedMessage(part, child))
    return false;
  if (!window.SetFile(child.dataFileName, child.bodyStart, child.bodyEnd, false)) {
    context_.Error("Cannot read externally referenced message part data file '" + child.dataFileName +
                   "'. It cannot be converted and will cause viewing difficulties.");
    return false;
  }
  bool converted = false;
  if (!DoMIMEConversion(child, window, &converted, true, embedded)) {
    context_.Error("Conversion of an external body part failed.");
    return false;
  }
  return true;
}

}  // namespace mime
