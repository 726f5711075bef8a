// The conversions of the receiving side that run on one body part's data: undoing the transfer encoding,
// the engine's own part checks, and the structure conversions that make a part an embedded message.
#pragma once

#include "body_part.h"
#include "cmime_msg.h"
#include "part_file.h"

#include <memory>
#include <string>

namespace mime {

class LoadingConversions {
 public:
  explicit LoadingConversions(CMimeMsg& converter) : converter_(converter), context_(converter.context_) {}

  // Runs the part's conversion on the window. *converted is false for "<none>"; a structure conversion
  // gives the embedded converter of the current attachment.
  bool DoMIMEConversion(MimeBodyPart& part, CMimePartFile& window, bool* converted, bool structureAllowed,
                        std::unique_ptr<CMimeEmbeddedMsg>* embedded);
  // Undoes the part's transfer encoding in the window (data of an unknown encoding is kept as it is).
  bool DecodeMIMEBodyPart(const MimeBodyPart& part, CMimePartFile& window);
  // Gives a message/external-body part a child that holds (or describes) the referenced data.
  bool FindExternalMIMEMappingType(MimeBodyPart& externalBody);

  // Removes the data files the part and its children own.
  static void RemoveOwnedFiles(MimeBodyPart& part);

 private:
  // A conversion or a decoder that is a program: on success the window shows and owns its output.
  bool ConvertWithProgram(MimeBodyPart& part, CMimePartFile& window);
  bool DecodeWithProgram(const std::string& decoder, const MimeBodyPart& part, CMimePartFile& window);
  bool MsgCheckTextPart(const MimeBodyPart& part);
  bool MsgCheckOctetPart(const MimeBodyPart& part);
  bool MsgConvertMessagePart(MimeBodyPart& part, CMimePartFile& window, bool mixed,
                             std::unique_ptr<CMimeEmbeddedMsg>* embedded);
  bool MsgConvertAlternativePart(MimeBodyPart& part, CMimePartFile& window,
                                 std::unique_ptr<CMimeEmbeddedMsg>* embedded);
  bool MsgConvertExternalPart(MimeBodyPart& part, CMimePartFile& window, std::unique_ptr<CMimeEmbeddedMsg>* embedded);
  // Replaces a referenced message file by one temporary message that carries the describing header too.
  bool MergeReferencedMessage(const MimeBodyPart& externalBody, MimeBodyPart& child);
  std::string EnclosingSubject();

  CMimeMsg& converter_;
  const MimeContext& context_;
};

// Puts the window's data into a temporary file of its own (the window's owned file as it is when it spans
// the whole file, or a new one with the extension) and gives its name; empty with a message when it cannot.
std::string WriteToTempFile(CMimePartFile& window, const std::string& extension, bool wholeFile,
                            const MimeContext& context);

}  // namespace mime
