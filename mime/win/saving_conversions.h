// The body of a message in the saving direction: the message text, each attachment and the multipart and
// embedded-message structures, each found in the conversion table and carried out by an internal routine,
// by storing the data as it is, or by an external program; and the part header and transfer encoding that
// every part is written with.
#pragma once

#include "cmime_save.h"
#include "conversion_table.h"
#include "part_file.h"

#include <string>

namespace mime {

class SavingConversions {
 public:
  explicit SavingConversions(CMimeSave& run) : run_(run), context_(run.RunContext()) {}

  bool ConvertMAPIMessage(IMessage* message, bool topLevel, const MapiPartDetails& details);
  bool FindMAPIConversion(const std::string& mapiType, const std::string& mimeType, const char* defaultConversion,
                          const char* defaultEncoding, bool allowMessageTypes, MimeTypeMapping& result, bool* found,
                          bool externalOnly);
  bool CarryOutMAPIConversion(MimeTypeMapping& result, CMimePartFile& window, bool found, MapiPartDetails& details,
                              IMessage* message, bool headersOnly);
  bool DoMAPIConversion(const std::string& mapiType, const std::string& mimeType, const char* defaultConversion,
                        const std::string& defaultEncoding, CMimePartFile& window, MapiPartDetails& details);

  // Part headers and data.
  bool WritePartHeader(const std::string& typeText, const MimeTypeMapping& result, const MapiPartDetails& details,
                       const std::string& encoding, bool nameParameter, bool convertedParameter);
  // The part header and then the data in the named encoding: the encoder is settled (an encoding program
  // run) before the header is written, so the header names the encoding really used.
  bool WritePartWithData(const std::string& typeText, const MimeTypeMapping& result, const MapiPartDetails& details,
                         const std::string& encoding, bool nameParameter, bool convertedParameter,
                         CMimePartFile& window, bool binary, bool knownSendable = false);

 private:
  enum class Encoder { Copy, Base64, QuotedPrintable };
  struct SettledEncoding {
    std::string label;
    Encoder encoder = Encoder::Base64;
  };
  // knownSendable: the data was checked already and holds nothing that sending must encode.
  SettledEncoding SettleEncoding(const std::string& name, CMimePartFile& window, const MimeTypeMapping& result,
                                 const MapiPartDetails& details, bool binary, bool knownSendable);
  bool StoreData(Encoder encoder, CMimePartFile& window, bool binary, bool emptyLine);
  std::string ContentTypeText(const std::string& typeText, const MimeTypeMapping& result,
                              const MapiPartDetails& details, bool nameParameter, bool convertedParameter);

  bool DoMAPIInternalConversion(MimeTypeMapping& result, CMimePartFile& window, MapiPartDetails& details,
                                IMessage* message, bool headersOnly);
  bool DoMAPIExternalConversion(MimeTypeMapping& result, CMimePartFile& window, MapiPartDetails& details);
  bool RunMAPIExternalConversion(const std::string& commandTemplate, const std::string& inFile,
                                 const std::string& outFile, const MimeTypeMapping& result,
                                 const MapiPartDetails& details);

  // The message text, attachments and internal routines.
  bool ConvertMessageBody(LPSPropValue props, ULONG count, bool* nothingWritten);
  bool ConvertAttachment(IMessage* message, ULONG number);
  bool WriteExternalBodyPart(const std::string& mapiType, const std::string& mimeType, CMimePartFile& window,
                             MapiPartDetails& details, const std::string& path);
  bool ConvertMsgToMixed(IMessage* message, MimeTypeMapping& result, MapiPartDetails& details);
  bool ConvertMsgToMessage(IMessage* message, MimeTypeMapping& result, MapiPartDetails& details);
  bool ConvertToText(CMimePartFile& window, MimeTypeMapping& result, MapiPartDetails& details, bool headersOnly);
  bool ConvertToOctet(CMimePartFile& window, MimeTypeMapping& result, MapiPartDetails& details, bool headersOnly);
  bool ConvertSingleAttachment(IMessage* message, LPMAPITABLE table);
  std::string MakeBoundary();

  CMimeSave& run_;
  const MimeContext& context_;
};

}  // namespace mime
