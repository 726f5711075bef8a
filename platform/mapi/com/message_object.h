// IMessage and IAttach. A message works on its own copy of the content until SaveChanges; an attachment
// on a copy of its part until its SaveChanges hands it to the message; an embedded message hands its
// content to its attachment the same way.
#pragma once

#include <memory>

#include "com_object.h"
#include "message_content.h"
#include "open_store.h"

namespace mapicom {

class AttachObject;

class MessageObject : public PropObject<IMessage> {
 public:
  static SCODE OpenSaved(std::shared_ptr<OpenStore> open, uint64_t number, MessageObject*& out);
  // `held`: saves keep it in the store but in no folder until one with MAPI_SPOOLER_DELIVER.
  static MessageObject* CreateIn(std::shared_ptr<OpenStore> open, uint64_t folder, bool held = false);
  static MessageObject* Embedded(AttachObject* parent, mapistore::MessageContent content);

  const mapistore::MessageContent& content() const { return content_; }
  void PutAttachment(const mapistore::Attachment& a);

  HRESULT STDMETHODCALLTYPE GetAttachmentTable(ULONG flags, LPMAPITABLE* table) override;
  HRESULT STDMETHODCALLTYPE OpenAttach(ULONG number, LPCIID iid, ULONG flags, LPATTACH* attach) override;
  HRESULT STDMETHODCALLTYPE CreateAttach(LPCIID iid, ULONG flags, ULONG* number, LPATTACH* attach) override;
  HRESULT STDMETHODCALLTYPE DeleteAttach(ULONG number, ULONG_PTR ui, LPVOID progress, ULONG flags) override;
  HRESULT STDMETHODCALLTYPE GetRecipientTable(ULONG flags, LPMAPITABLE* table) override;
  HRESULT STDMETHODCALLTYPE ModifyRecipients(ULONG flags, LPADRLIST mods) override;
  HRESULT STDMETHODCALLTYPE SubmitMessage(ULONG flags) override;
  MAPI_UNNAMED_SLOT(Slot26)
  HRESULT STDMETHODCALLTYPE SetReadFlag(ULONG flags) override;

 protected:
  SCODE Current(PropBag& out) override;
  SCODE Write(const std::vector<Prop>& props) override;
  SCODE Erase(const std::vector<uint16_t>& ids) override;
  bool IsComputed(uint32_t tag) const override;
  SCODE Save(ULONG flags) override;

 private:
  MessageObject() = default;
  ~MessageObject() override;
  SCODE AddRecipients(const ADRLISTCOMP& group, ULONG flags);

  std::shared_ptr<OpenStore> open_;
  uint64_t number_ = 0;
  uint64_t folder_ = 0;
  bool delivery_ = false;           // created in the receive folder: its first save is new mail
  bool held_ = false;               // saved out of every folder until the spooler delivers it
  bool stored_ = false;             // the store holds it (opened from the store, or saved once)
  AttachObject* parent_ = nullptr;  // an embedded message's attachment (one reference held)
  mapistore::MessageContent content_;
};

class AttachObject : public PropObject<IAttach> {
 public:
  AttachObject(MessageObject* message, mapistore::Attachment part);
  void PutEmbedded(const mapistore::MessageContent& content);

 protected:
  SCODE Current(PropBag& out) override;
  SCODE Write(const std::vector<Prop>& props) override;
  SCODE Erase(const std::vector<uint16_t>& ids) override;
  bool IsComputed(uint32_t tag) const override;
  SCODE Save(ULONG flags) override;
  SCODE OpenObject(ULONG tag, LPCIID iid, ULONG flags, LPUNKNOWN* out) override;
  SCODE SetObject(ULONG tag, LPUNKNOWN object) override;

 private:
  ~AttachObject() override;
  MessageObject* message_;  // one reference held
  mapistore::Attachment part_;
};

}  // namespace mapicom
