// POP2.DLL loaded by the transport as its reception module, with the network library, fetching from the
// tests' POP2 server into a store of the MAPI stand-in as the spooler does: Poll, then StartMessage for each
// waiting message. The server and its mailboxes come from pop2-server, started by this folder's CMake.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "file_count.h"
#include "password_cipher.h"
#include "test_directory.h"
#include "test_inbox.h"
#include "trace_window.h"
#include "transport_harness.h"

namespace {

constexpr const char* kModuleTitle = "Mail Corvan POP2 Transport Module";
constexpr const char* kSection = "POP2";

// A path of the Linux side as Wine's drive Z: shows it.
std::string WinePath(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return "Z:" + path;
}

class Pop2ServerTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestModule();
    profile.UseReceptionModule(kSection, "POP2.DLL");
    ASSERT_NO_FATAL_FAILURE(inbox.Open(directory.Path()));
  }

  void TearDown() override {
    if (session) transport.spi->TransportLogoff(session, 0);
  }

  void LogOn(const char* login, bool leaveMail) {
    profile.Set(kSection, "LoginName", login);
    PasswordKey key = MakePasswordKey(kModuleTitle, profile.path());
    profile.Set(kSection, "Password", EncipherPassword("secret", key, kSection).c_str());
    profile.Set(kSection, "LeaveMail", leaveMail ? "1" : "0");
    ASSERT_EQ(transport.Logon(&support, LOGON_NO_DIALOG, &session), S_OK);
  }

  // Polls and starts every waiting message: the status of each.
  std::vector<SCODE> Fetch() {
    std::vector<SCODE> statuses;
    ULONG count = 0;
    EXPECT_EQ(transport.spi->Poll(session, &count), S_OK);
    for (ULONG i = 0; i < count; ++i) {
      IMessage* message = inbox.NewMessage();
      statuses.push_back(transport.spi->StartMessage(session, 0, message, &reference));
      message->Release();
    }
    return statuses;
  }

  // The commands of every session of `login` the server's log shows, HELO left out.
  static std::vector<std::vector<std::string>> Sessions(const std::string& login) {
    std::ifstream log(WinePath(POP2_SERVER_DIR "/pop2.log"));
    std::map<std::string, std::vector<std::string>> events;
    for (std::string line; std::getline(log, line);) {
      size_t blank = line.find(' ');
      events[line.substr(0, blank)].push_back(line.substr(blank + 1));
    }
    std::vector<std::vector<std::string>> sessions;
    for (const auto& [id, lines] : events) {
      if (std::find(lines.begin(), lines.end(), "< HELO " + login + " ********") == lines.end()) continue;
      std::vector<std::string> commands;
      for (const std::string& line : lines)
        if (line.compare(0, 2, "< ") == 0 && line.compare(0, 6, "< HELO") != 0) commands.push_back(line.substr(2));
      sessions.push_back(commands);
    }
    return sessions;
  }

  // The messages the server still holds for `login`.
  static int OnServer(const std::string& login) {
    return CountFiles(WinePath(POP2_SERVER_DIR "/mail/" + login), "*.txt");
  }

  TestDirectory directory{"pop2server"};
  TestInbox inbox;
  TestProfile profile;
  FakeXPSupport support{profile.path(), TestProfile::kTransportSection};
  Transport transport;
  LPXPLOGON session = nullptr;
  ULONG_PTR reference = 0;
};

TEST_F(Pop2ServerTest, FetchesThroughTheTransportReadingOnlyTheFirstLengthAndDeletes) {
  LogOn("transport", false);
  EXPECT_EQ(Fetch(), (std::vector<SCODE>{S_OK, S_OK}));
  EXPECT_EQ(inbox.Subjects(), (std::vector<std::string>{"lone dot", "plain text"}));
  EXPECT_EQ(OnServer("transport"), 0);
  EXPECT_TRUE(Fetch().empty());
  EXPECT_EQ(Sessions("transport"),
            (std::vector<std::vector<std::string>>{{"QUIT"},  // the logon's check of the login
                                                   {"READ", "RETR", "ACKD", "RETR", "ACKD", "QUIT"},
                                                   {"QUIT"}}));
}

TEST_F(Pop2ServerTest, TheNetworkTraceShowsHeloWithoutThePassword) {
  CloseTraceWindows();
  profile.Set("TestNet", "EnableLogging", "1");
  LogOn("trace", true);
  EXPECT_EQ(Fetch(), std::vector<SCODE>{S_OK});
  std::vector<std::string> lines = TraceLines();
  bool sawMasked = false;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    if (line.find("HELO trace ********") != std::string::npos) sawMasked = true;
  }
  EXPECT_TRUE(sawMasked);
  CloseTraceWindows();
}

// The spooler's cancel reaches the running download through the transport's notification: the status is 1,
// nothing is stored and nothing acknowledged.
TEST_F(Pop2ServerTest, ACancelDuringTheDownloadReturnsOneAndKeepsTheMessageOnTheServer) {
  LogOn("cancel", false);
  support.onYield = [this] {
    if (reference) {
      ULONG flags = NOTIFY_CANCEL_MESSAGE;
      transport.spi->TransportNotify(session, &flags, reference);
    }
    return S_OK;
  };
  EXPECT_EQ(Fetch(), std::vector<SCODE>{1});
  support.onYield = nullptr;
  EXPECT_TRUE(inbox.Subjects().empty());
  EXPECT_EQ(OnServer("cancel"), 1);
  std::vector<std::vector<std::string>> sessions = Sessions("cancel");
  ASSERT_FALSE(sessions.empty());
  EXPECT_EQ(sessions.back(), (std::vector<std::string>{"READ", "RETR", "QUIT"}));
}

}  // namespace
