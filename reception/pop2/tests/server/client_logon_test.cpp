// A profile whose transport names POP2.DLL, logged on through MAPI.DLL as the mail client logs on: the
// spooler that the logon starts fetches from the tests' POP2 server while the caller pumps its messages.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "file_count.h"
#include "password_cipher.h"
#include "user_fixture.h"

namespace {

LONG STDMETHODCALLTYPE CountNewMail(LPVOID context, ULONG count, LPNOTIFICATION) {
  *static_cast<int*>(context) += static_cast<int>(count);
  return 0;
}

class Pop2ClientLogonTest : public UserFixture {
 protected:
  void SetUp() override {
    UserFixture::SetUp();
    for (const char* file : {"XPORT.DLL", "TCPLINK.DLL", "POP2.DLL", "BOOK.DLL"})
      ASSERT_TRUE(CopyFileA((std::string(CORVAN_BIN_DIR) + "/" + file).c_str(), (program_ + file).c_str(), FALSE));
    ASSERT_TRUE(CopyFileA("TESTMOD.DLL", (program_ + "TESTMOD.DLL").c_str(), FALSE));  // the delivery module
    Key("AddressBooks", "AddressBook1", "PersonalBook");                               // the skeleton's book
    Key("Transports", "Transport1", "Internet");
    Key("Internet", "CurrentRecv", "POP2");
    Key("Internet", "CurrentSend", "LOCALSEND");
    Key("LOCALSEND", "DLLName", "TESTMOD.DLL");
    Key("POP2", "HostName", "127.0.0.1");
    Key("POP2", "LoginName", "client");
    Key("POP2", "LeaveMail", "0");
    PasswordKey key = MakePasswordKey("Mail Corvan POP2 Transport Module", profile_);
    Key("POP2", "Password", EncipherPassword("secret", key, "POP2"));
  }
};

TEST_F(Pop2ClientLogonTest, MailArrivesInTheStoreWhileTheCallerPumps) {
  LPMAPISESSION session = nullptr;
  LPMDB store = nullptr;
  ASSERT_NO_FATAL_FAILURE(LogonWithStore(MAPI_EXTENDED, session, store));
  int arrived = 0;
  LPUNKNOWN connection = nullptr;
  ASSERT_EQ(store->RegisterNotification(0, nullptr, fnevNewMail, CountNewMail, &arrived, &connection), S_OK);
  EXPECT_TRUE(PumpUntil([&arrived] { return arrived == 2; }, 30000)) << arrived;
  connection->Release();
  store->Release();
  session->Logoff(0, 0, 0);
  session->Release();
  std::string mailbox = "Z:" POP2_SERVER_DIR "/mail/client";
  for (char& c : mailbox)
    if (c == '/') c = '\\';
  EXPECT_EQ(CountFiles(mailbox, "*.txt"), 0) << "the messages stay on the server";
}

}  // namespace
