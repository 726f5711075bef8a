// Messages built through the stand-in store's own calls, written by the saving direction.
#pragma once

#include "cmime_save.h"
#include "converter_fixture.h"
#include "message_building.h"

#include <fstream>
#include <sstream>

namespace mime {

class Saving : public Converter {
 protected:
  // A new message in the receive folder; the fixture releases it.
  IMessage* NewMessage() {
    if (message_ != nullptr) message_->Release();
    message_ = nullptr;
    EXPECT_EQ(folder_->CreateMessage(nullptr, 0, &message_), S_OK);
    return message_;
  }
  static void SetText(IMAPIProp* object, ULONG tag, const std::string& text) {
    EXPECT_EQ(SetTextProp(object, tag, text), S_OK);
  }
  static void SetLong(IMAPIProp* object, ULONG tag, LONG number) { EXPECT_EQ(SetLongProp(object, tag, number), S_OK); }
  static void SetBinary(IMAPIProp* object, ULONG tag, const std::string& bytes) {
    EXPECT_EQ(SetBinaryProp(object, tag, bytes), S_OK);
  }
  static void SetTime(IMAPIProp* object, ULONG tag, uint64_t mailTime) {
    SPropValue value = {};
    value.ulPropTag = tag;
    value.Value.ft.dwLowDateTime = DWORD(mailTime);
    value.Value.ft.dwHighDateTime = DWORD(mailTime >> 32);
    EXPECT_EQ(object->SetProps(1, &value, nullptr), S_OK);
  }
  static void AddRecipient(IMessage* message, LONG type, const std::string& name, const std::string& address) {
    EXPECT_EQ(AddSmtpRecipient(message, type, name, address), S_OK);
  }
  // A new attachment; the caller sets its properties and calls Done.
  static IAttach* NewAttachment(IMessage* message) {
    ULONG number = 0;
    IAttach* attach = nullptr;
    EXPECT_EQ(message->CreateAttach(nullptr, 0, &number, &attach), S_OK);
    return attach;
  }
  static void Done(IAttach* attach) {
    EXPECT_EQ(attach->SaveChanges(KEEP_OPEN_READWRITE), S_OK);
    attach->Release();
  }
  // The attachment made an embedded message; the caller fills it, saves and releases it, then calls Done.
  static IMessage* NewEmbedded(IAttach* attach) {
    SetLong(attach, PR_ATTACH_METHOD, ATTACH_EMBEDDED_MSG);
    LPUNKNOWN object = nullptr;
    EXPECT_EQ(attach->OpenProperty(PR_ATTACH_DATA_OBJ, &IID_IMessage, 0, MAPI_CREATE | MAPI_MODIFY, &object), S_OK);
    return reinterpret_cast<IMessage*>(object);
  }
  static void AttachByValue(IMessage* message, const std::string& fileName, const std::string& data) {
    IAttach* attach = NewAttachment(message);
    SetLong(attach, PR_ATTACH_METHOD, ATTACH_BY_VALUE);
    SetText(attach, PR_ATTACH_FILENAME, fileName);
    size_t dot = fileName.rfind('.');
    if (dot != std::string::npos) SetText(attach, PR_ATTACH_EXTENSION, fileName.substr(dot));
    SetBinary(attach, PR_ATTACH_DATA_BIN, data);
    Done(attach);
  }

  // The text the saving direction writes for the message; empty when it fails.
  std::string Save(IMessage* message, bool sending, const char* user = "Ann Sender",
                   const char* address = "ann@example.test") {
    std::string path = directory_.Path() + "\\SAVED.TXT";
    CMimeSave save(&support_, nullptr, user, address);
    if (!save.SaveMessageFile(message, path, sending, false)) return std::string();
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

}  // namespace mime
