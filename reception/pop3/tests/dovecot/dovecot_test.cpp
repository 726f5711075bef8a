// The POP3 session against Dovecot through the network library of the bin folder, as a transport session
// makes it. The server and its mailboxes come from the dovecot-fixture of this folder's CMake.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "cutting_proxy.h"
#include "message_file.h"
#include "modal.h"
#include "pop3_session.h"
#include "transport_harness.h"

namespace {

// A path of the Linux side as Wine's drive Z: shows it.
std::string WinePath(std::string path) {
  // "/srv/mail" gives "Z:\srv\mail".
  for (char& c : path)
    if (c == '/') c = '\\';
  return "Z:" + path;
}

std::string ReadFile(const std::string& path) {
  // Binary mode keeps CR LF pairs as they are for the byte-for-byte comparisons. A file that
  // cannot be opened reads as empty text.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A message file as the server hands it out: CR LF lines, a leading "From " quoted as mbox quotes it.
std::string AsServed(const std::string& path) {
  std::istringstream source(ReadFile(path));
  std::string served;
  for (std::string line; std::getline(source, line);) {
    if (line.compare(0, 5, "From ") == 0) line.insert(0, ">");
    // getline drops the LF, so a last line without one is given CR LF as well.
    served += line + "\r\n";
  }
  return served;
}

// `list` joins Linux paths with ';'. Their order matters, as the tests compare file i with message
// i.
std::vector<std::string> MailboxFiles(const char* list) {
  std::vector<std::string> files;
  std::istringstream paths(list);
  for (std::string path; std::getline(paths, path, ';');) files.push_back(WinePath(path));
  return files;
}

// Collects in `shown` the texts the session reports, so that a test can count and compare them,
// and declines a retry after a timeout.
class YieldingHost final : public SessionHost {
 public:
  explicit YieldingHost(CXportSupport* support) : supportObject_(support) {}
  SCODE YieldToSpooler() override { return supportObject_->Yield(0); }
  void UnexpectedGreeting(const std::string& greeting) override { shown.push_back(greeting); }
  void CommandRefused(const std::string& reply) override { shown.push_back(reply); }
  bool RetryAfterTimeout() override { return false; }
  std::vector<std::string> shown;

 private:
  CXportSupport* supportObject_;
};

class DovecotTest : public TestModuleSessionTest {
 protected:
  void SetUp() override {
    TestModuleSessionTest::SetUp();
    MakeNetwork();
    // A fatal assertion in a called function returns from that function alone, so SetUp checks for
    // it before it uses `network`.
    if (HasFatalFailure()) return;
    ASSERT_EQ(network->Initialise(), 1);
    ASSERT_EQ(network->Prepare("pop-3", 110, "127.0.0.1"), 1);
    host = std::make_unique<YieldingHost>(xport);
    pop3 = std::make_unique<Pop3Session>(network, host.get());
  }

  void TearDown() override {
    // The session was given pointers to the network and `host`, so it goes before the base class
    // tears down its part.
    pop3.reset();
    TestModuleSessionTest::TearDown();
  }

  // Every waiting message, each saved as it comes.
  std::vector<std::string> FetchAll(const Pop3Login& login, ReceivedUids* received) {
    std::vector<std::string> messages;
    int waiting = pop3->Open(login, received);
    EXPECT_GE(waiting, 0);
    const bool notCancelled = false;
    for (int i = 0; i < waiting; ++i) {
      MessageFile file;
      EXPECT_EQ(pop3->Retrieve(file.get(), notCancelled), 0);
      EXPECT_EQ(pop3->Saved(), 0);
      messages.push_back(file.Contents());
    }
    // After the last Saved the session is expected to have ended by itself; no test calls
    // Disconnect after FetchAll.
    EXPECT_FALSE(pop3->connected());
    return messages;
  }

  // A count of the server's last logout line for `login`: `what` is "retr" or "del" ("retr=3/1200").
  int LoggedCount(const std::string& login, const std::string& what) {
    // The server writes its log in its own time, so the file is read up to 50 times, 50 ms apart,
    // before -1 is returned.
    for (int attempt = 0; attempt < 50; ++attempt, Sleep(50)) {
      std::istringstream log(ReadFile(WinePath(DOVECOT_DIR "/dovecot.log")));
      std::string last;
      for (std::string line; std::getline(log, line);)
        if (line.find("pop3(" + login + ")") != std::string::npos && line.find("Logged out") != std::string::npos)
          last = line;
      size_t at = last.find(" " + what + "=");
      // The 2 stands for the blank and the "=", and stoi stops at the slash: " retr=3/1200" gives
      // 3.
      if (at != std::string::npos) return std::stoi(last.substr(at + what.size() + 2));
    }
    return -1;
  }

  std::string ReceivedPath() const { return profile.path() + ".uid"; }

  std::unique_ptr<YieldingHost> host;
  std::unique_ptr<Pop3Session> pop3;
};

TEST_F(DovecotTest, FetchesAndDeletesEveryMessage) {
  // With the last field false a message is deleted once it is saved; the "del" count below depends
  // on it.
  const Pop3Login login{"deleting", "secret", PassProtocol::kNormal, false};
  std::vector<std::string> files = MailboxFiles(DOVECOT_DELETING_MAILBOX);
  std::vector<std::string> messages = FetchAll(login, nullptr);
  ASSERT_EQ(messages.size(), files.size());
  for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(messages[i], AsServed(files[i])) << files[i];
  EXPECT_TRUE(host->shown.empty());
  EXPECT_EQ(LoggedCount("deleting", "retr"), static_cast<int>(files.size()));
  EXPECT_EQ(LoggedCount("deleting", "del"), static_cast<int>(files.size()));
  // A second login finds an empty mailbox, so the deletions have taken effect.
  EXPECT_EQ(pop3->Open(login, nullptr), 0);
}

TEST_F(DovecotTest, MailLeftOnTheServerIsFetchedOnce) {
  // Dovecot refuses LAST: the ids of the messages received are kept beside the profile.
  const Pop3Login login{"leaving", "secret", PassProtocol::kNormal, true};
  std::vector<std::string> files = MailboxFiles(DOVECOT_LEAVING_MAILBOX);
  ReceivedUids received(ReceivedPath(), "127.0.0.1", "leaving");
  std::vector<std::string> messages = FetchAll(login, &received);
  ASSERT_EQ(messages.size(), files.size());
  for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(messages[i], AsServed(files[i])) << files[i];
  EXPECT_EQ(LoggedCount("leaving", "del"), 0);

  // A new object starts with no ids in memory, so a count of 0 shows that they came back from the
  // file.
  ReceivedUids again(ReceivedPath(), "127.0.0.1", "leaving");
  EXPECT_EQ(pop3->Open(login, &again), 0);
  EXPECT_TRUE(host->shown.empty());
  DeleteFileA(ReceivedPath().c_str());
}

TEST_F(DovecotTest, AWrongPasswordIsShownWithTheServersReply) {
  EXPECT_EQ(pop3->Open({"empty", "wrong", PassProtocol::kNormal, false}, nullptr), -1);
  // The -1 alone would not tell a refused login from a failed connection; the text shown does.
  ASSERT_EQ(host->shown.size(), 1u);
  EXPECT_EQ(host->shown[0].compare(0, 4, "-ERR"), 0) << host->shown[0];
  EXPECT_FALSE(pop3->connected());
}

TEST_F(DovecotTest, AnEmptyMailboxHasNothingWaiting) {
  EXPECT_EQ(pop3->Open({"empty", "secret", PassProtocol::kNormal, false}, nullptr), 0);
  EXPECT_FALSE(pop3->connected());
  EXPECT_TRUE(host->shown.empty());
}

TEST_F(DovecotTest, AConnectionLostInRetrDeletesNothingAndTheNextPollGetsTheMessage) {
  const Pop3Login login{"interrupted", "secret", PassProtocol::kNormal, false};
  {
    // The 200 bytes begin with the status line of the reply, so the whole reply has to be longer
    // than that for the cut to fall inside the message.
    CuttingProxy proxy(static_cast<unsigned short>(std::stoi(ReadFile(WinePath(DOVECOT_DIR "/port")))), 200);
    ASSERT_EQ(network->Prepare("no-such-service", proxy.port(), "127.0.0.1"), 1);
    ASSERT_EQ(pop3->Open(login, nullptr), 1);
    modal::Script script;
    script.Box("").Press(IDOK);  // the network library tells of the lost connection
    MessageFile file;
    const bool notCancelled = false;
    EXPECT_EQ(pop3->Retrieve(file.get(), notCancelled), MAPI_E_NETWORK_ERROR);
    EXPECT_EQ(script.Remaining(), "");
    // Ends the client's side before the proxy's destructor waits for its thread and before the
    // session is opened again.
    pop3->Disconnect(MAPI_E_NETWORK_ERROR);
  }
  ASSERT_EQ(network->Prepare("pop-3", 110, "127.0.0.1"), 1);
  EXPECT_EQ(FetchAll(login, nullptr).size(), 1u);
  // Read from the last logout line, that of the second session, which retrieved and deleted the
  // message.
  EXPECT_EQ(LoggedCount("interrupted", "del"), 1);
}

}  // namespace
