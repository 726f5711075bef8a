// The choice of a conversion row for each body part of a received message: the row's test and match
// lists, the part's derived file extension, the choice among alternatives and the fall-back to binary data.
// The choice is stored in the part, so it is made once.
#pragma once

#include "body_part.h"
#include "conversion_table.h"
#include "message_image.h"
#include "mime_context.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace mime {

// The X-MAPIfilename= parameter, else name=; none when the part has neither.
std::optional<std::string> GetAttachmentFileName(const MimeBodyPart& part);

// True when every attribute=value item of tests has a parameter of that attribute with an equal value
// (without regard to case, quotes left out). An empty list passes.
bool TestMIMEParameters(const std::string& tests, const std::string& parameters);

class ConversionChooser {
 public:
  // Prepares a message/external-body part: gives it a child with its data; false with a message.
  using ExternalBodyPreparer = std::function<bool(MimeBodyPart& externalBody)>;

  // message: the bytes of the message file that alternative groups are split from (none: not readable).
  ConversionChooser(const ConversionTables& tables, const MimeContext& context, bool alternativesByTableOrder,
                    std::shared_ptr<const MessageImage> message, ExternalBodyPreparer prepareExternal)
      : tables_(tables),
        context_(context),
        alternativesByTableOrder_(alternativesByTableOrder),
        message_(std::move(message)),
        prepareExternal_(std::move(prepareExternal)) {}

  // The row the part's type and parameters pick, or -1; also stores the rendering position and the
  // derived extension (as the part's MAPI type).
  int32_t FindMIMEMappingType(MimeBodyPart& node, const char* defaultType);

  // Part n of the message (0: node itself), with the type that an untyped part stands for. Null when the
  // message has no such part. bodyTaken: the first part became the message text.
  MimeBodyPart* GetNthMIMEBodyPartDetails(MimeBodyPart& top, uint32_t n, bool bodyTaken, MimeBodyPart* node,
                                          const char** defaultType);

  // Gives part n (or node for n = 0) its conversion and MAPI type, falling back to "!octet!"; node then
  // names the part (an alternative replaces its group). False when the part does not exist. *row is the
  // table row, -1 for the fall-back.
  bool FindMIMEConversion(MimeBodyPart& top, uint32_t n, bool bodyTaken, MimeBodyPart*& node, int32_t* row);

  bool FindInternMIMEMappingType(MimeBodyPart*& node, const std::string& name);
  // Picks one part of a multipart/alternative node, which node then names.
  bool FindBestAlternMIMEMappingType(MimeBodyPart*& node);

 private:
  bool ChooseConversion(MimeBodyPart*& node, const char* defaultType, int32_t* row);

  const ConversionTables& tables_;
  const MimeContext& context_;
  bool alternativesByTableOrder_;
  std::shared_ptr<const MessageImage> message_;
  ExternalBodyPreparer prepareExternal_;
};

}  // namespace mime
