#include "cmime_msg.h"

#include "body_structure.h"
#include "book_container.h"
#include "configuration_file.h"
#include "header_table.h"
#include "header_walk.h"
#include "loading_conversions.h"
#include "message_file.h"
#include "mime_date.h"
#include "mime_file.h"
#include "part_file.h"
#include "part_header.h"
#include "rfc822_scanner.h"
#include "temp_files.h"
#include "uuencode_finder.h"

#include <algorithm>
#include <cstring>

namespace mime {

namespace {

constexpr uint32_t kLargestBody = 0x8000;

}  // namespace

CMimeMsg::CMimeMsg(IXPSupport* support, bool receiveMode, const char* section)
    : CMime(support, section), receiveMode_(receiveMode), context_(Context(receiveMode)) {
  ResetState();
  LoadTablesWhenNamesChanged(context_);
}

CMimeMsg::~CMimeMsg() {
  if (state_ != kClosed) CMimeMsg::Close();
}

ConversionChooser CMimeMsg::Chooser() {
  return ConversionChooser(Tables(), context_, Settings().chooseAlternativesByTableOrder, image_,
                           [this](MimeBodyPart& externalBody) {
                             return LoadingConversions(*this).FindExternalMIMEMappingType(externalBody);
                           });
}

void CMimeMsg::ResetState() {
  fileName_.clear();
  image_.reset();
  if (ownsMessage_ && message_ != nullptr) message_->Release();
  message_ = nullptr;
  ownsMessage_ = false;
  properties_.reset();
  mime_ = contentTypeInvalid_ = bodyTaken_ = false;
  top_ = MimeBodyPart();
  partCount_ = 0;
  messageFlags_ = 0;
  currentAttachment_ = nullptr;
}

void CMimeMsg::Close() {
  for (auto& child : top_.children) LoadingConversions::RemoveOwnedFiles(*child);
  ResetState();
  state_ = kClosed;
}

IMessage* CMimeMsg::OpenMessage(IMessage* message, const std::string& fileName, uint32_t* partCount) {
  if (message == nullptr) {
    context_.Error("LOADING: Null Message pointer passed. (OpenMessage)");
    return nullptr;
  }
  if (state_ != kClosed) Close();
  message_ = message;
  if (partCount != nullptr) *partCount = 0;
  fileName_ = fileName;
  if (!FindMessageFile(fileName_)) {
    context_.Error("LOADING: Could not find message file. (OpenMessage)");
    Close();
    return nullptr;
  }
  if (!InitialMessageConversion(0, kToEnd)) {
    Close();
    return nullptr;
  }
  if (receiveMode_) properties_->SetHeaderProp(kRowMessageFile, fileName_.c_str(), false);
  CommitMessageProperties();
  if (partCount != nullptr) *partCount = partCount_;
  return message_;
}

bool CMimeMsg::LoadMessageImage() {
  if (image_ && image_->Holds(fileName_)) return true;
  image_ = ReadMessageImage(fileName_);
  return image_ != nullptr;
}

bool CMimeMsg::ShowPart(CMimePartFile& window, const MimeBodyPart& part) {
  if (part.dataFileName.empty() && image_ && image_->Holds(fileName_))
    return window.SetImage(*image_, part.bodyStart, part.bodyEnd);
  const std::string& source = part.dataFileName.empty() ? fileName_ : part.dataFileName;
  return window.SetFile(source, part.bodyStart, part.bodyEnd, false);
}

bool CMimeMsg::InitialMessageConversion(uint32_t start, uint32_t end) {
  if (!LoadMessageImage()) {
    context_.Error("LOADING: error opening message file. (InitialMessageConversion)");
    return false;
  }
  const std::string& bytes = image_->Bytes();
  MemoryMimeFile file(bytes.data(), uint32_t(bytes.size()));
  if (message_ == nullptr) {
    if (currentAttachment_ == nullptr) {
      context_.Error("LOADING: No Message object and Null attachment (InitialMessageConversion)");
      return false;
    }
    LPUNKNOWN created = nullptr;
    if (FAILED(currentAttachment_->OpenProperty(PR_ATTACH_DATA_OBJ, &IID_IMessage, 0, MAPI_CREATE | MAPI_MODIFY,
                                                &created)) ||
        created == nullptr) {
      context_.Error("LOADING: Creation of Embedded Attachment Message failed. (InitialMessageConversion)");
      return false;
    }
    message_ = reinterpret_cast<IMessage*>(created);
    ownsMessage_ = true;
  }
  properties_ = std::make_unique<HeaderProperties>(Allocators(), context_);
  if (!properties_->Allocate()) {
    context_.Error("LOADING: Allocating property array (InitialMessageConversion)");
    return false;
  }
  RecipientList recipients(Allocators());

  std::string block;
  uint32_t bodyStart = 0;
  top_.headerStart = start;
  if (!GetPartHeader(file, start, end, &block, &bodyStart, context_) || block.empty()) {
    context_.Error("LOADING: Reading Header Details. (InitialMessageConversion)");
    properties_.reset();
    return false;
  }

  SizedSPropTagArray<1> flagTag = {1, {PR_MESSAGE_FLAGS}};
  ULONG count = 0;
  LPSPropValue flags = nullptr;
  messageFlags_ = 0;
  if (SUCCEEDED(message_->GetProps(flagTag.get(), &count, &flags)) && flags != nullptr && count == 1 &&
      flags[0].ulPropTag == PR_MESSAGE_FLAGS)
    messageFlags_ = flags[0].Value.ul;
  if (flags != nullptr) Allocators().freeBuffer(flags);

  AddressBookAccess access{AddressBook(), OpenModifiableContainer(AddressBook(), Allocators(), context_)};
  HeaderWalkResult walk =
      MapHeadersToProperties(block, mime_, *properties_, access, recipients, top_, Allocators(), context_);
  if (access.container != nullptr) access.container->Release();
  mime_ = walk.mime;
  contentTypeInvalid_ = walk.contentTypeInvalid;
  top_.depth = depth_;
  SetDeliveryTime();
  if (recipients.Count() > 0 && FAILED(message_->ModifyRecipients(1, recipients.List())))
    context_.Error("LOADING: Modifying recipients failed. (InitialMessageConversion)");

  uint32_t fileLength = file.Length();
  if (!ReadBodyStructure(bodyStart, end, fileLength)) return false;
  bool converted = MessageBodyConversion();
  if (bodyTaken_ && partCount_ > 0) --partCount_;
  state_ = kOpened;
  return converted;
}

bool CMimeMsg::ReadBodyStructure(uint32_t bodyStart, uint32_t end, uint32_t fileLength) {
  top_.bodyStart = bodyStart;
  top_.bodyEnd = end == kToEnd || end > fileLength ? fileLength : end;
  bool multipart = mime_ && top_.type && StartsWithNoCase(top_.type->c_str(), "multipart/");
  bool oneTextPart = false;
  if (multipart) {
    if (!ParseMIMEMessageBody(*image_, top_, context_)) {
      context_.Warning(kWarnNonConformity, "Parsing of Multipart message failed - assuming it is one textual part.");
      oneTextPart = true;
    }
  } else if (!mime_) {
    MemoryMimeFile file(image_->Bytes().data(), uint32_t(image_->Bytes().size()));
    std::vector<std::unique_ptr<MimeBodyPart>> blocks = FindEmbeddedUUEncode(file, top_, context_);
    if (blocks.empty()) {
      oneTextPart = true;
    } else {
      // The text and the uuencoded files become the parts of one mixed group.
      auto first = std::make_unique<MimeBodyPart>(std::move(top_));
      top_ = MimeBodyPart();
      top_.type = "multipart/mixed";
      top_.depth = first->depth;
      top_.headerStart = first->headerStart;
      top_.bodyStart = first->bodyStart;
      top_.bodyEnd = blocks.back()->bodyEnd;
      top_.children.push_back(std::move(first));
      for (auto& block : blocks) top_.children.push_back(std::move(block));
      multipart = true;
    }
  }
  if (oneTextPart) {
    top_.children.clear();
    top_.type = "text/plain";
    top_.bodyEnd = end == kToEnd || end > fileLength ? fileLength : end;
  }
  if (!multipart || oneTextPart) {
    partCount_ = 1;
    return true;
  }
  ConversionChooser chooser = Chooser();
  const char* defaultType = nullptr;
  partCount_ = 1;
  while (chooser.GetNthMIMEBodyPartDetails(top_, partCount_ + 1, false, nullptr, &defaultType) != nullptr) ++partCount_;
  return true;
}

void CMimeMsg::SetDeliveryTime() {
  // The file's time as the suite's date value, through its date text as a Date field would give it.
  const uint64_t kFileTimeOf1970 = 116444736000000000ULL;
  WIN32_FILE_ATTRIBUTE_DATA attributes;
  uint64_t time = 0;
  if (GetFileAttributesExA(fileName_.c_str(), GetFileExInfoStandard, &attributes)) {
    uint64_t fileTime =
        (uint64_t(attributes.ftLastWriteTime.dwHighDateTime) << 32) | attributes.ftLastWriteTime.dwLowDateTime;
    if (fileTime > kFileTimeOf1970) {
      CMimeDate date(false, false);
      date.Format(uint32_t((fileTime - kFileTimeOf1970) / 10000000));
      if (date.SetText(date.GetText())) time = date.GetValue();
    }
  }
  LPSPropValue values = properties_->Values();
  for (int slot : {kRowDeliveryTime, kRowClientSubmitTime}) {
    if (slot == kRowClientSubmitTime && properties_->IsSet(slot)) continue;
    values[slot].ulPropTag = HeaderTable[slot].tag;
    values[slot].Value.ft.dwLowDateTime = DWORD(time);
    values[slot].Value.ft.dwHighDateTime = DWORD(time >> 32);
  }
}

bool CMimeMsg::MessageBodyConversion() {
  ConversionChooser chooser = Chooser();
  MimeBodyPart* part = nullptr;
  int32_t row = -1;
  if (!chooser.FindMIMEConversion(top_, 1, false, part, &row) || !SameTextNoCase(part->mapiType.c_str(), ".TXT"))
    return true;
  std::string text;
  bool tooLarge = false;
  bool converted = !SameTextNoCase(part->conversion.c_str(), "<none>");
  if (!GetBodyPartContents(*part, &text, &tooLarge)) {
    if (tooLarge) return true;
    context_.Error("LOADING: Failed to Read First Part (MessageBodyConversion)");
    return false;
  }
  properties_->HeaderValueToProp(kRowBody, HeaderTable[kRowBody].tag, text.c_str(), false, 0);
  if (part->type)
    properties_->HeaderValueToProp(kRowBodyType, HeaderTable[kRowBodyType].tag, part->type->c_str(), false, 0);
  if (!part->parameters.empty())
    properties_->HeaderValueToProp(kRowBodyParameters, HeaderTable[kRowBodyParameters].tag, part->parameters.c_str(),
                                   false, 0);
  if (!part->description.empty())
    properties_->HeaderValueToProp(kRowBodyDescription, HeaderTable[kRowBodyDescription].tag, part->description.c_str(),
                                   false, 0);
  properties_->Values()[kRowBodyConverted].ulPropTag = HeaderTable[kRowBodyConverted].tag;
  properties_->Values()[kRowBodyConverted].Value.b = converted ? 1 : 0;
  bodyTaken_ = true;
  return true;
}

bool CMimeMsg::GetBodyPartContents(MimeBodyPart& part, std::string* text, bool* tooLarge) {
  *tooLarge = false;
  CMimePartFile window(context_);
  if (!ShowPart(window, part)) {
    context_.Error("LOADING: Finding the Message file. (GetBodyPartContents)");
    return false;
  }
  bool converted = false;
  std::unique_ptr<CMimeEmbeddedMsg> embedded;
  if (!LoadingConversions(*this).DoMIMEConversion(part, window, &converted, false, &embedded)) {
    context_.Error("LOADING: Conversion Failed (GetBodyPartContents)");
    return false;
  }
  if (window.GetLength() >= kLargestBody) {
    *tooLarge = true;
    return false;
  }
  if (!window.Open()) return false;
  text->resize(window.GetLength());
  UINT got = text->empty() ? 0 : window.Read(&(*text)[0], UINT(text->size()));
  window.Close();
  if (got < text->size()) {
    context_.Error("LOADING: Failed to read part contents (GetBodyPartContents)");
    text->resize(got);  // the bytes actually read
  }
  // A zero byte would end the text early.
  text->erase(std::remove(text->begin(), text->end(), '\0'), text->end());
  return true;
}

void CMimeMsg::CommitMessageProperties() {
  if (partCount_ != 0) {
    messageFlags_ |= MSGFLAG_HASATTACH;
  } else {
    messageFlags_ &= ~ULONG(MSGFLAG_HASATTACH);
  }
  // An enclosed message whose header could not be read has no property array: it stays as it is, empty.
  if (properties_) {
    LPSPropValue values = properties_->Values();
    values[kRowMessageFlags].ulPropTag = PR_MESSAGE_FLAGS;
    values[kRowMessageFlags].Value.ul = messageFlags_;
    if (message_ != nullptr) message_->SetProps(kHeaderPropertySlots, values, nullptr);
  }
  state_ = kConverted;
}

bool CMimeMsg::PopulateMessageAttachments() {
  if (state_ != kConverted) {
    context_.Error("LOADING: Attempt to populate an unopen message. (PopulateMessageAttachments)");
    return false;
  }
  for (uint32_t n = 1; n <= partCount_; ++n) {
    ULONG number = 0;
    IAttach* attachment = nullptr;
    if (FAILED(message_->CreateAttach(nullptr, 0, &number, &attachment)) || attachment == nullptr) {
      context_.Error("LOADING: Could not create attachment (PopulateMessageAttachments)");
      return false;
    }
    bool ok = OpenAttachment(n, attachment);
    attachment->Release();
    if (!ok) return false;
  }
  return true;
}

CMimeEmbeddedMsg::CMimeEmbeddedMsg(IXPSupport* support, bool receiveMode) : CMimeMsg(support, receiveMode, nullptr) {}

void CMimeEmbeddedMsg::Close() {
  if (message_ != nullptr && deleteFile && !fileName_.empty()) DeleteFileA(fileName_.c_str());
  deleteFile = false;
  CMimeMsg::Close();
}

}  // namespace mime
