// The message converter of the receiving side: one Internet message file becomes one MAPI message, with
// header properties, recipients, the first text part as the message text and every other part as an
// attachment.
#pragma once

#include "body_part.h"
#include "cmime.h"
#include "conversion_choice.h"
#include "conversion_table.h"
#include "header_properties.h"
#include "message_image.h"

#include <cstdint>
#include <memory>
#include <string>

namespace mime {

class CMimePartFile;
class CMimeEmbeddedMsg;

class CMimeMsg : public CMime {
 public:
  enum State { kClosed = 0, kOpened = 1, kConverted = 2 };
  static constexpr uint32_t kToEnd = 0xFFFFFFFF;

  CMimeMsg(IXPSupport* support, bool receiveMode, const char* section);
  virtual ~CMimeMsg();

  // The same message on success, null on failure (with its message).
  IMessage* OpenMessage(IMessage* message, const std::string& fileName, uint32_t* partCount);
  bool PopulateMessageAttachments();
  virtual void Close();

  State GetState() const { return state_; }
  bool ReceiveMode() const { return receiveMode_; }

 protected:
  friend class LoadingConversions;

  bool InitialMessageConversion(uint32_t start, uint32_t end);
  bool OpenAttachment(uint32_t partNumber, IAttach* attachment);
  bool MessageBodyConversion();
  void CommitMessageProperties();
  ConversionChooser Chooser();

  std::string fileName_;
  // The message file's bytes, read once for the whole conversion.
  std::shared_ptr<const MessageImage> image_;
  IMessage* message_ = nullptr;
  bool ownsMessage_ = false;  // an embedded message that the converter created
  State state_ = kClosed;
  bool receiveMode_;
  std::unique_ptr<HeaderProperties> properties_;
  bool mime_ = false;
  bool contentTypeInvalid_ = false;
  MimeBodyPart top_;
  bool bodyTaken_ = false;
  uint32_t partCount_ = 0;
  ULONG messageFlags_ = 0;
  IAttach* currentAttachment_ = nullptr;
  int depth_ = 0;  // how deep the message lies inside the message that was received
  MimeContext context_;

 private:
  bool LoadMessageImage();
  // The window shows the part's data: its own data file, or its range of the message file.
  bool ShowPart(CMimePartFile& window, const MimeBodyPart& part);
  bool ReadBodyStructure(uint32_t bodyStart, uint32_t end, uint32_t fileLength);
  bool GetBodyPartContents(MimeBodyPart& part, std::string* text, bool* tooLarge);
  void SetDeliveryTime();
  void ResetState();
};

// A message carried inside a body part, made the embedded message of the current attachment.
class CMimeEmbeddedMsg : public CMimeMsg {
 public:
  CMimeEmbeddedMsg(IXPSupport* support, bool receiveMode);
  ~CMimeEmbeddedMsg() override { CMimeEmbeddedMsg::Close(); }
  void Close() override;

  bool deleteFile = false;  // the message file is a temporary file of the engine's own

  // The converter fills the embedded message of this attachment.
  void SetAttachment(IAttach* attachment) { currentAttachment_ = attachment; }
  // How many multiparts and messages enclose the message's own top part.
  void SetDepth(int depth) { depth_ = depth; }
  using CMimeMsg::CommitMessageProperties;
  using CMimeMsg::InitialMessageConversion;
  // image: the enclosing message's bytes, used when they are the named file's.
  void SetMessageFile(const std::string& name, bool mime, std::shared_ptr<const MessageImage> image) {
    fileName_ = name;
    mime_ = mime;
    image_ = std::move(image);
  }
  IMessage* Message() const { return message_; }
  // The embedded message is saved into its attachment before the attachment itself is saved.
  void SaveMessage() {
    if (message_ != nullptr) message_->SaveChanges(KEEP_OPEN_READWRITE);
  }
};

}  // namespace mime
