// Messages put into the real store the way received mail lies there: properties, recipients and attachments,
// saved in the store's root folder and kept open.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "client_state.h"
#include "mapi_loader.h"

// Becomes one row of three properties in StoreMessage. An empty id is stored as a binary value of
// length zero, not left out.
struct StoredRecipient {
  ULONG type;
  std::string name;
  std::string id;  // entry identifier bytes
};

// Describes one attachment for StoreMessage. An empty extension, file name or path leaves its
// property out altogether, and embeddedSubject is read only when the method is
// ATTACH_EMBEDDED_MSG.
struct StoredAttachment {
  StoredAttachment(LONG method, std::string extension, std::string fileName, std::string path, std::string data,
                   bool withData = true, std::string embeddedSubject = "")
      : method(method),
        extension(std::move(extension)),
        fileName(std::move(fileName)),
        path(std::move(path)),
        data(std::move(data)),
        withData(withData),
        embeddedSubject(std::move(embeddedSubject)) {}
  LONG method;
  std::string extension, fileName, path, data;
  // Tells an attachment with empty data, whose property exists with length zero, from one that has
  // no data property at all.
  bool withData;
  std::string embeddedSubject;  // for an attached message (method 5)
};

// A value of each kind for the property list.
// The values point into the texts given: they must outlive the call that stores them.
inline SPropValue TextValue(ULONG tag, const char* text) {
  SPropValue value = {};
  value.ulPropTag = tag;
  // SPropValue has no const text pointer, hence the cast; the text itself is not copied.
  value.Value.lpszA = const_cast<LPSTR>(text);
  return value;
}

// Pass a string that has a name: a temporary is gone at the end of the full expression, and a
// value kept in a variable would then point at freed text.
inline SPropValue TextValue(ULONG tag, const std::string& text) { return TextValue(tag, text.c_str()); }

inline SPropValue BinaryValue(ULONG tag, const std::string& bytes) {
  SPropValue value = {};
  value.ulPropTag = tag;
  // The length travels with the pointer, so zero bytes inside an identifier survive.
  value.Value.bin.cb = static_cast<ULONG>(bytes.size());
  value.Value.bin.lpb = reinterpret_cast<LPBYTE>(const_cast<char*>(bytes.data()));
  return value;
}

inline SPropValue LongValue(ULONG tag, LONG number) {
  SPropValue value = {};
  value.ulPropTag = tag;
  value.Value.l = number;
  return value;
}

// A new message of the store's root folder with the values, recipients and attachments, saved; none when
// the store refused it.
inline LPMESSAGE StoreMessage(std::vector<SPropValue> values, const std::vector<StoredRecipient>& recipients = {},
                              const std::vector<StoredAttachment>& attachments = {}) {
  ULONG type = 0;
  LPUNKNOWN object = nullptr;
  // An entry identifier of length zero stands for the root folder of the store.
  if (CurrentStore->OpenEntry(0, nullptr, nullptr, MAPI_MODIFY, &type, &object) != S_OK) return nullptr;
  auto* folder = static_cast<LPMAPIFOLDER>(object);
  LPMESSAGE message = nullptr;
  folder->CreateMessage(nullptr, 0, &message);
  // The message holds its own reference, so the folder can go at once, also when no message was
  // created.
  folder->Release();
  if (!message) return nullptr;
  // A refusal is remembered in ok, which makes the later && chains skip their calls and the end
  // release the message.
  bool ok = message->SetProps(static_cast<ULONG>(values.size()), values.data(), nullptr) == S_OK;
  if (!recipients.empty()) {
    // The structure ends in an array whose length is known only at run time, so it is laid out in
    // a byte buffer of the computed size.
    std::vector<char> block(CbNewADRLISTCOMP(recipients.size()));
    auto* group = reinterpret_cast<LPADRLISTCOMP>(block.data());
    // One group holds all recipients, whatever their type: each row carries its own
    // PR_RECIPIENT_TYPE, and the rows keep the order given.
    group->ulRecipType = MAPI_TO;
    group->cEntries = static_cast<ULONG>(recipients.size());
    std::vector<std::vector<SPropValue>> rows;
    for (const StoredRecipient& r : recipients)
      rows.push_back({LongValue(PR_RECIPIENT_TYPE, static_cast<LONG>(r.type)), TextValue(PR_DISPLAY_NAME, r.name),
                      BinaryValue(PR_ENTRYID, r.id)});
    for (size_t i = 0; i < rows.size(); ++i) {
      group->aEntries[i].ulReserved1 = 0;
      group->aEntries[i].cValues = static_cast<ULONG>(rows[i].size());
      // Only a pointer is stored, so rows must stay alive and unchanged until ModifyRecipients has
      // returned.
      group->aEntries[i].rgPropVals = rows[i].data();
    }
    std::vector<char> outer(CbNewADRLIST(1));
    auto* list = reinterpret_cast<LPADRLIST>(outer.data());
    list->cComponents = 1;
    list->aComponents[0] = group;
    ok = ok && message->ModifyRecipients(MODRECIP_ADD, list) == S_OK;
  }
  for (const StoredAttachment& a : attachments) {
    LPATTACH attach = nullptr;
    ULONG number = 0;
    if (message->CreateAttach(nullptr, 0, &number, &attach) != S_OK) return nullptr;
    std::vector<SPropValue> props = {LongValue(PR_ATTACH_METHOD, a.method)};
    if (!a.extension.empty()) props.push_back(TextValue(PR_ATTACH_EXTENSION, a.extension));
    if (!a.fileName.empty()) props.push_back(TextValue(PR_ATTACH_FILENAME, a.fileName));
    if (!a.path.empty()) props.push_back(TextValue(PR_ATTACH_PATHNAME, a.path));
    // An attached message has no data bytes of its own; its content goes through an object opened
    // on the attachment below.
    if (a.withData && a.method != ATTACH_EMBEDDED_MSG) props.push_back(BinaryValue(PR_ATTACH_DATA_BIN, a.data));
    if (a.method == ATTACH_EMBEDDED_MSG) {
      LPUNKNOWN inner = nullptr;
      ok = ok && attach->OpenProperty(PR_ATTACH_DATA_OBJ, &IID_IMessage, 0, MAPI_CREATE | MAPI_MODIFY, &inner) == S_OK;
      if (inner) {
        SPropValue subject = TextValue(PR_SUBJECT, a.embeddedSubject);
        auto* embedded = static_cast<LPMESSAGE>(inner);
        // Saving runs from the inside out: the embedded message, then the attachment, then the
        // outer message. Each save only hands its changes to the object around it, so a missing
        // one would lose the content.
        ok = ok && embedded->SetProps(1, &subject, nullptr) == S_OK && embedded->SaveChanges(0) == S_OK;
        inner->Release();
      }
    }
    ok = ok && attach->SetProps(static_cast<ULONG>(props.size()), props.data(), nullptr) == S_OK &&
         attach->SaveChanges(0) == S_OK;
    attach->Release();
  }
  // KEEP_OPEN_READWRITE leaves the message usable after the save. The caller gets the reference
  // and has to release it.
  if (!ok || message->SaveChanges(KEEP_OPEN_READWRITE) != S_OK) {
    message->Release();
    return nullptr;
  }
  return message;
}

// The text of one property of a message or attachment; empty when it has none.
inline std::string PropText(LPMAPIPROP object, ULONG tag) {
  // Asks for a single property. One that the object lacks comes back with an error type in its
  // tag, so the comparison of tags fails and the text stays empty.
  SizedSPropTagArray<1> tags = {1, {tag}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  std::string text;
  if (object->GetProps(tags.get(), &count, &values) == S_OK && values && values[0].ulPropTag == tag) {
    // Text and binary come back as their bytes and a long as decimal digits, so 5 gives "5". Other
    // property types give an empty text.
    if (PROP_TYPE(tag) == PT_STRING8 && values[0].Value.lpszA) text = values[0].Value.lpszA;
    if (PROP_TYPE(tag) == PT_BINARY)
      text.assign(reinterpret_cast<const char*>(values[0].Value.bin.lpb), values[0].Value.bin.cb);
    if (PROP_TYPE(tag) == PT_LONG) text = std::to_string(values[0].Value.l);
  }
  // Outside the block above because GetProps can allocate the array even when its result is not
  // S_OK.
  if (values) Mapi.freeBuffer(values);
  return text;
}
