// The real road of a reply and a forward: a message lying in the store as received mail, with an attachment,
// is replied to with its text quoted and forwarded with a file attached; both go out through the transport
// and SMTP.DLL to the tests' Exim and come back through POP3.DLL, the file's bytes whole.
#include "attachment_list.h"
#include "compose_fixture.h"
#include "compose_parts.h"
#include "drop_list_combo.h"
#include "stored_message.h"

namespace {

class ReplySending : public ComposeSending {
 protected:
  void TearDown() override {
    for (LPMESSAGE message : held_) message->Release();
    ComposeSending::TearDown();
  }

  // The first message of the folder with the subject, opened; none when there is none.
  LPMESSAGE Find(const char* folderName, const std::string& subject) {
    LPMAPIFOLDER folder = OpenFolder(folderName);
    if (!folder) return nullptr;
    ULONG type = 0;
    LPMESSAGE found = nullptr;
    LPMAPITABLE table = nullptr;
    SizedSPropTagArray<2> columns = {2, {PR_SUBJECT, PR_ENTRYID}};
    if (folder->GetContentsTable(0, &table) == S_OK) {
      table->SetColumns(columns.get(), 0);
      LPSRowSet rows = nullptr;
      table->QueryRows(1000, 0, &rows);
      for (ULONG r = 0; rows && r < rows->cRows; ++r) {
        const SPropValue* v = rows->aRow[r].lpProps;
        if (!found && TextOf(v[0], PR_SUBJECT) == subject && v[1].ulPropTag == PR_ENTRYID) {
          LPUNKNOWN message = nullptr;
          if (CurrentStore->OpenEntry(v[1].Value.bin.cb, reinterpret_cast<LPENTRYID>(v[1].Value.bin.lpb), nullptr, 0,
                                      &type, &message) == S_OK)
            found = static_cast<LPMESSAGE>(message);
        }
        Mapi.freeBuffer(rows->aRow[r].lpProps);
      }
      if (rows) Mapi.freeBuffer(rows);
      table->Release();
    }
    folder->Release();
    if (found) held_.push_back(found);
    return found;
  }

  std::vector<LPMESSAGE> held_;
};

TEST_F(ReplySending, AReplyAndAForwardWithAFileGoOutAndComeBackWhole) {
  ClientParts parts;
  AddReplyParts(parts);
  Setting("reply_defaults", "include_marker", ">");
  ASSERT_TRUE(Open());
  ULONG length = 0;
  LPENTRYID id = nullptr;
  ASSERT_EQ(frame_->AddToAddressBook("Composed", "composed@corvan.test", &length, &id), 0);
  std::string composed(reinterpret_cast<const char*>(id), length);
  Mapi.freeBuffer(id);
  LPMESSAGE source = StoreMessage({TextValue(PR_SUBJECT, "Travel"), TextValue(PR_BODY, "Meet at noon.\r\n"),
                                   TextValue(PR_SENDER_NAME, "Composed"), BinaryValue(PR_SENDER_ENTRYID, composed)},
                                  {}, {{ATTACH_BY_VALUE, ".TXT", "plan.txt", "", "the plan"}});
  ASSERT_NE(source, nullptr);
  held_.push_back(source);

  frame_->GetActiveDocument()->SetTitle("Re: Travel");
  parts.startReply(frame_->GetActiveDocument(), source, ID_REPLY_SENDER_INCLUDE);
  frame_->OnSend();
  EXPECT_EQ(frame_->Message(), nullptr);

  // The forward takes a file larger than the engine passes by value.
  std::string bytes;
  for (int i = 0; i < 40000; ++i) bytes += static_cast<char>((i * 7 + i / 256) & 0xFF);
  std::string file = folder_ + "anne\\ticket.bin";
  WriteFileText(file, bytes);
  ASSERT_TRUE(Open());
  frame_->GetActiveDocument()->SetTitle("Travel");
  parts.startReply(frame_->GetActiveDocument(), source, ID_FORWARD);
  frame_->to_.SetWindowText("Composed");
  {
    modal::Script script;
    script.Loop("Open").Answer(IDOK, file);
    frame_->OnAttach();
    EXPECT_EQ(script.Remaining(), "");
  }
  frame_->OnSend();
  EXPECT_EQ(frame_->Message(), nullptr);

  EXPECT_TRUE(PumpUntil([this] { return Mailbox().find("Subject: Re: Travel") != std::string::npos; })) << Mailbox();
  EXPECT_TRUE(PumpUntil([this] { return Mailbox().find("Subject: Travel") != std::string::npos; })) << Mailbox();
  TheMainWindow->SendMessage(WM_COMMAND, ID_NEW_MAIL_CHECK);
  EXPECT_TRUE(PumpUntil([this] {
    std::vector<std::string> in = Subjects("IN-TRAY");
    return std::count(in.begin(), in.end(), "Re: Travel") == 1 && std::count(in.begin(), in.end(), "Travel") == 1;
  }));

  LPMESSAGE reply = Find("IN-TRAY", "Re: Travel");
  ASSERT_NE(reply, nullptr);
  EXPECT_NE(PropText(reply, PR_BODY).find("> Meet at noon."), std::string::npos) << PropText(reply, PR_BODY);
  LPMESSAGE forward = Find("IN-TRAY", "Travel");
  ASSERT_NE(forward, nullptr);
  EXPECT_NE(PropText(forward, PR_BODY).find("Meet at noon."), std::string::npos);
  ASSERT_TRUE(Open());  // the window that hosts the list
  CDropListCombo list;
  ASSERT_TRUE(list.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 100, 100), frame_, 29));
  CAttachmentList attachments;
  attachments.Load(list, forward);
  ASSERT_EQ(attachments.Count(), 1u);
  ASSERT_TRUE(OpenAttachment(*attachments.Item(0), forward));
  std::ifstream in(attachments.Item(0)->path.str(), std::ios::binary);
  std::stringstream arrived;
  arrived << in.rdbuf();
  EXPECT_TRUE(arrived.str() == bytes) << arrived.str().size() << " bytes arrived";
}

}  // namespace
