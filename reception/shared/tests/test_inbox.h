// The receive folder of a message store of the test's own, of the MAPI stand-in, as the spooler hands a
// transport the messages it fills.
#pragma once
#include <string>
#include <vector>

#include "mapi_early.h"
#include "store_objects.h"

class TestInbox {
 public:
  TestInbox() = default;
  ~TestInbox();
  TestInbox(const TestInbox&) = delete;
  TestInbox& operator=(const TestInbox&) = delete;

  // Makes the store in `directory`\STORE; a failure fails the test.
  void Open(const std::string& directory);
  // A new message of the folder, for the caller to release.
  IMessage* NewMessage();
  // The subjects of the messages the folder holds, in the order they were saved.
  std::vector<std::string> Subjects() const;
  static std::string Subject(IMessage* message);
  // PR_ENTRYID's bytes; empty when the object has none.
  static std::string EntryId(IMAPIProp* object);

  IMAPIFolder* folder() const { return folder_; }

 private:
  mapicom::MsgStoreObject* store_ = nullptr;
  IMAPIFolder* folder_ = nullptr;
};
