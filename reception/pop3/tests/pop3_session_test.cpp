// The POP3 session against a scripted server.
#include "pop3_session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "message_file.h"
#include "scripted_network.h"

namespace {

class RecordingHost final : public SessionHost {
 public:
  SCODE YieldToSpooler() override { return yieldStatus; }
  void UnexpectedGreeting(const std::string& greeting) override { shown.push_back("greeting: " + greeting); }
  void CommandRefused(const std::string& reply) override { shown.push_back("refused: " + reply); }
  bool RetryAfterTimeout() override { return false; }

  SCODE yieldStatus = 0;
  std::vector<std::string> shown;
};

Pop3Login Login(bool leaveMail = true) { return {"anne", "secret", PassProtocol::kNormal, leaveMail}; }

ScriptedNetwork& LoggedIn(ScriptedNetwork& server, const std::string& stat) {
  return server.On("USER anne", "+OK\r\n").On("PASS secret", "+OK logged in\r\n").On("STAT", stat);
}

class Pop3SessionTest : public testing::Test {
 protected:
  ScriptedNetwork server{"+OK ready\r\n"};
  RecordingHost host;
  Pop3Session session{&server, &host};
  const bool notCancelled = false;
};

TEST_F(Pop3SessionTest, LastAnswerSetsTheFirstMessageAndNothingIsDeletedWhenMailStays) {
  LoggedIn(server, "+OK 5 900\r\n")
      .On("LAST", "+OK 3\r\n")
      .On("RETR 4", "+OK\r\nfour\r\n.\r\n")
      .On("RETR 5", "+OK\r\nfive\r\n.\r\n")
      .On("QUIT", "+OK bye\r\n");
  ASSERT_EQ(session.Open(Login(), nullptr), 2);
  EXPECT_TRUE(session.connected());
  for (const char* body : {"four\r\n", "five\r\n"}) {
    MessageFile file;
    ASSERT_EQ(session.Retrieve(file.get(), notCancelled), 0);
    EXPECT_EQ(file.Contents(), body);
    ASSERT_EQ(session.Saved(), 0);
  }
  EXPECT_FALSE(session.connected());
  EXPECT_EQ(server.sent().back(), "QUIT");
  for (const auto& command : server.sent()) EXPECT_NE(command.substr(0, 4), "DELE");
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(Pop3SessionTest, DeleIsSentOnlyAfterTheSave) {
  LoggedIn(server, "+OK 1 10\r\n").On("RETR 1", "+OK\r\nbody\r\n.\r\n").On("DELE 1", "+OK\r\n");
  ASSERT_EQ(session.Open(Login(false), nullptr), 1);
  EXPECT_FALSE(server.SentCommand("LAST"));
  MessageFile file;
  ASSERT_EQ(session.Retrieve(file.get(), notCancelled), 0);
  EXPECT_FALSE(server.SentCommand("DELE 1"));
  ASSERT_EQ(session.Saved(), 0);
  EXPECT_TRUE(server.SentCommand("DELE 1"));
  EXPECT_EQ(server.sent().back(), "QUIT");
}

TEST_F(Pop3SessionTest, EmptyMailboxQuitsAtOnce) {
  LoggedIn(server, "+OK 0 0\r\n").On("LAST", "+OK 0\r\n");
  EXPECT_EQ(session.Open(Login(), nullptr), 0);
  EXPECT_FALSE(session.connected());
  EXPECT_EQ(server.sent().back(), "QUIT");
  EXPECT_EQ(server.closes(), 1);
}

TEST_F(Pop3SessionTest, ErrGreetingIsShownAndQuit) {
  ScriptedNetwork refusing("-ERR go away\r\n");
  Pop3Session refused(&refusing, &host);
  EXPECT_EQ(refused.Open(Login(), nullptr), -1);
  EXPECT_EQ(host.shown, std::vector<std::string>{"greeting: -ERR go away"});
  EXPECT_EQ(refusing.sent(), std::vector<std::string>{"QUIT"});
  EXPECT_EQ(refusing.closes(), 1);
}

TEST_F(Pop3SessionTest, RefusedCommandsAreShownWithTheServersText) {
  const char* steps[] = {"USER anne", "PASS secret", "STAT", "LAST"};
  for (const char* refusedStep : steps) {
    ScriptedNetwork peer("+OK ready\r\n");
    for (const char* step : steps) {
      std::string good = std::string(step) == "STAT"   ? "+OK 2 20\r\n"
                         : std::string(step) == "LAST" ? "+OK 0\r\n"
                                                       : "+OK\r\n";
      peer.On(step, std::string(step) == refusedStep ? "-ERR no such thing\r\n" : good);
    }
    RecordingHost seen;
    Pop3Session refused(&peer, &seen);
    EXPECT_EQ(refused.Open(Login(), nullptr), -1) << refusedStep;
    EXPECT_EQ(seen.shown, std::vector<std::string>{"refused: -ERR no such thing"}) << refusedStep;
    EXPECT_EQ(peer.sent().back(), "QUIT") << refusedStep;
  }
}

TEST_F(Pop3SessionTest, ALostConnectionFailsWithoutQuit) {
  server.On("USER anne", "+OK\r\n");  // PASS gets no reply
  EXPECT_EQ(session.Open(Login(), nullptr), -1);
  EXPECT_NE(server.sent().back(), "QUIT");
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(Pop3SessionTest, RpopSendsTheLoginName) {
  server.On("USER anne", "+OK\r\n").On("RPOP anne", "+OK\r\n").On("STAT", "+OK 0 0\r\n").On("LAST", "+OK 0\r\n");
  EXPECT_EQ(session.Open({"anne", "", PassProtocol::kRpop, true}, nullptr), 0);
  EXPECT_TRUE(server.SentCommand("RPOP anne"));
  for (const auto& command : server.sent()) EXPECT_NE(command.substr(0, 4), "PASS");
}

TEST_F(Pop3SessionTest, RepliesLongerThanTheBufferAreReadToTheirEnd) {
  for (size_t length : {1000u, 1021u, 1022u, 1023u, 1024u, 3000u}) {
    ScriptedNetwork peer("+OK " + std::string(length, 'g') + "\r\n");
    peer.On("USER anne", "+OK " + std::string(length, 'u') + "\r\n")
        .On("PASS secret", "+OK\r\n")
        .On("STAT", "+OK 1 " + std::string(length, '9') + "\r\n")
        .On("LAST", "+OK 0\r\n");
    RecordingHost seen;
    Pop3Session longReplies(&peer, &seen);
    EXPECT_EQ(longReplies.Open(Login(), nullptr), 1) << length;
    EXPECT_TRUE(seen.shown.empty()) << length;
  }
}

TEST_F(Pop3SessionTest, MessagesComeOutWholeWhateverTheChunking) {
  const std::string wire = "..first\r\nline.\r\n...\r\n.\rx\r\nend\r\n.\r\n";
  const std::string message = ".first\r\nline.\r\n..\r\n\rx\r\nend\r\n";
  std::vector<std::vector<int>> chunkings = {{1}, {2}, {3}, {5}, {7}, {1024}, {0, 1, 0, 4}};
  for (int first = 1; first < static_cast<int>(wire.size()); ++first) chunkings.push_back({first, 1024});
  for (const auto& chunks : chunkings) {
    ScriptedNetwork peer("+OK ready\r\n");
    LoggedIn(peer, "+OK 1 40\r\n").On("LAST", "+OK 0\r\n").On("RETR 1", "+OK 40 octets\r\n" + wire);
    peer.SetChunks(chunks);
    Pop3Session chunked(&peer, &host);
    ASSERT_EQ(chunked.Open(Login(), nullptr), 1);
    MessageFile file;
    ASSERT_EQ(chunked.Retrieve(file.get(), notCancelled), 0) << chunks[0];
    EXPECT_EQ(file.Contents(), message) << chunks[0] << " " << chunks.size();
  }
}

TEST_F(Pop3SessionTest, AnEmptyMessageEndsAtOnce) {
  LoggedIn(server, "+OK 1 0\r\n").On("LAST", "+OK 0\r\n").On("RETR 1", "+OK 0 octets\r\n.\r\n");
  ASSERT_EQ(session.Open(Login(), nullptr), 1);
  MessageFile file;
  EXPECT_EQ(session.Retrieve(file.get(), notCancelled), 0);
  EXPECT_EQ(file.Contents(), "");
}

TEST_F(Pop3SessionTest, FailedRetrievalsAndTheirStatus) {
  const struct {
    const char* name;
    std::string retrReply;
    size_t failAfter;
    SCODE yield;
    bool cancel;
    SCODE status;
  } cases[] = {
      {"refused", "-ERR no such message\r\n", std::string::npos, 0, false, E_FAIL},
      {"connection lost", "+OK\r\nhalf a mess", 6, 0, false, MAPI_E_NETWORK_ERROR},
      {"cancelled", "+OK\r\nbody\r\n.\r\n", std::string::npos, 0, true, MAPI_E_USER_CANCEL},
      {"spooler cancels", "+OK\r\nbody\r\n.\r\n", std::string::npos, MAPI_W_CANCEL_MESSAGE, false, MAPI_E_USER_CANCEL},
      {"spooler stops", "+OK\r\nbody\r\n.\r\n", std::string::npos, 1, false, kStatusNothingReceived},
  };
  for (const auto& c : cases) {
    ScriptedNetwork peer("+OK ready\r\n");
    LoggedIn(peer, "+OK 1 40\r\n").On("RETR 1", c.retrReply);
    RecordingHost seen;
    seen.yieldStatus = c.yield;
    Pop3Session failing(&peer, &seen);
    ASSERT_EQ(failing.Open(Login(false), nullptr), 1) << c.name;
    peer.FailAfter(c.failAfter);
    MessageFile file;
    const bool cancel = c.cancel;
    EXPECT_EQ(failing.Retrieve(file.get(), cancel), c.status) << c.name;
    failing.Disconnect(c.status);
    EXPECT_FALSE(failing.connected()) << c.name;
    for (const auto& command : peer.sent()) EXPECT_NE(command.substr(0, 4), "DELE") << c.name;
    EXPECT_EQ(peer.SentCommand("QUIT"), c.status != MAPI_E_NETWORK_ERROR) << c.name;
  }
}

// The server states counts; nothing is kept per message it claims.
TEST_F(Pop3SessionTest, AHugeCountCostsNothingUntilTheMessagesCome) {
  LoggedIn(server, "+OK 100000000 1000\r\n")
      .On("RETR 1", "+OK\r\none\r\n.\r\n")
      .On("RETR 2", "-ERR no such message\r\n");
  ASSERT_EQ(session.Open(Login(false), nullptr), 100000000);
  MessageFile file;
  ASSERT_EQ(session.Retrieve(file.get(), notCancelled), 0);
  EXPECT_EQ(session.left(), 99999999);
  MessageFile next;
  EXPECT_EQ(session.Retrieve(next.get(), notCancelled), E_FAIL);  // the count was wrong
}

// A value with a line break would reach the server as a command of its own: nothing is sent at all.
TEST_F(Pop3SessionTest, ALoginWithALineBreakIsNeverSent) {
  for (Pop3Login login :
       {Pop3Login{"anne\r\nDELE 1", "secret"}, Pop3Login{"anne", "secret\nDELE 1"}, Pop3Login{"anne", "secret\r"}}) {
    ScriptedNetwork peer("+OK ready\r\n");
    LoggedIn(peer, "+OK 1 10\r\n");
    Pop3Session refusing(&peer, &host);
    EXPECT_EQ(refusing.Open(login, nullptr), -1);
    EXPECT_TRUE(peer.sent().empty());
  }
  EXPECT_TRUE(SendableLoginText("anne smith"));
  EXPECT_FALSE(SendableLoginText("a\rb"));
}

class Pop3UidlTest : public Pop3SessionTest {
 protected:
  void SetUp() override { std::filesystem::remove(path); }
  void TearDown() override { std::filesystem::remove(path); }

  // Logs in to a server of `count` messages that refuses LAST, lists `listing` and sends message `retrieved`.
  void OpenRefusingLast(int count, const std::string& listing, int retrieved) {
    LoggedIn(server, "+OK " + std::to_string(count) + " 40\r\n")
        .On("LAST", "-ERR Unknown command: LAST\r\n")
        .On("UIDL", "+OK\r\n" + listing + ".\r\n")
        .On("RETR " + std::to_string(retrieved), "+OK\r\nbody\r\n.\r\n");
    ASSERT_EQ(session.Open(Login(), &received), 1);
    MessageFile file;
    ASSERT_EQ(session.Retrieve(file.get(), notCancelled), 0);
    EXPECT_EQ(file.Contents(), "body\r\n");
  }

  bool Remembered(const std::string& uid) const {
    ReceivedUids after(path, "mail.example", "anne");
    return after.Load() && after.Contains(uid);
  }

  std::string path = (std::filesystem::temp_directory_path() /
                      ("pop3_uids_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name())))
                         .string();
  ReceivedUids received{path, "mail.example", "anne"};
};

TEST_F(Pop3UidlTest, RefusedLastFallsBackToTheIdsAlreadyReceived) {
  ReceivedUids before(path, "mail.example", "anne");
  before.Add("id-1");
  before.Add("id-gone");
  ASSERT_TRUE(before.Save());

  OpenRefusingLast(2, "1 id-1\r\n2 id-2\r\n", 2);
  ASSERT_EQ(session.Saved(), 0);
  EXPECT_TRUE(host.shown.empty());
  EXPECT_TRUE(Remembered("id-1"));
  EXPECT_TRUE(Remembered("id-2"));
  EXPECT_FALSE(Remembered("id-gone"));
}

TEST_F(Pop3UidlTest, AMessageNotSavedIsNotRemembered) {
  OpenRefusingLast(1, "1 id-1\r\n", 1);
  session.Disconnect(MAPI_E_DISK_ERROR);
  EXPECT_FALSE(Remembered("id-1"));
}

// With ids from the server, mail that does not stay there is remembered too: a message saved in a session
// that was cut before QUIT is deleted by the next session, not saved again.
TEST_F(Pop3UidlTest, ReceivedIdsAreKeptWhenMailIsDeletedToo) {
  ReceivedUids before(path, "mail.example", "anne");
  ASSERT_TRUE(before.Record("id-1"));  // saved, but its session never reached QUIT
  LoggedIn(server, "+OK 2 40\r\n")
      .On("UIDL", "+OK\r\n1 id-1\r\n2 id-2\r\n.\r\n")
      .On("DELE 1", "+OK\r\n")
      .On("RETR 2", "+OK\r\ntwo\r\n.\r\n")
      .On("DELE 2", "-ERR cannot delete\r\n");
  ASSERT_EQ(session.Open(Login(false), &received), 1);
  EXPECT_FALSE(server.SentCommand("LAST"));
  EXPECT_TRUE(server.SentCommand("DELE 1"));
  MessageFile file;
  ASSERT_EQ(session.Retrieve(file.get(), notCancelled), 0);
  EXPECT_EQ(file.Contents(), "two\r\n");
  bool remembered = false;
  EXPECT_EQ(session.Saved(&remembered), E_FAIL);  // the deletion was refused ...
  EXPECT_TRUE(remembered);                        // ... but the message is received: the next session deletes it
  EXPECT_TRUE(Remembered("id-2"));
  EXPECT_FALSE(server.SentCommand("RETR 1"));
  EXPECT_EQ(host.shown, std::vector<std::string>{"refused: -ERR cannot delete"});
}

// The answer to LAST still counts where the server gives one, and the ids keep what it missed.
TEST_F(Pop3UidlTest, LastAndIdsTogether) {
  ASSERT_TRUE(received.Record("id-3"));
  LoggedIn(server, "+OK 4 40\r\n")
      .On("LAST", "+OK 1\r\n")
      .On("UIDL", "+OK\r\n1 id-1\r\n2 id-2\r\n3 id-3\r\n4 id-4\r\n.\r\n");
  EXPECT_EQ(session.Open(Login(), &received), 2);  // 2 and 4
  for (const auto& command : server.sent()) EXPECT_NE(command.substr(0, 4), "DELE");
}

// A listing with a line that is no id cannot be trusted for any: the messages go by their numbers.
TEST_F(Pop3UidlTest, AMalformedListingFallsBackToTheNumbers) {
  LoggedIn(server, "+OK 2 40\r\n").On("UIDL", "+OK\r\n1 id-1\r\n2 id\x01two\r\n.\r\n");
  EXPECT_EQ(session.Open(Login(false), &received), 2);
  EXPECT_FALSE(Remembered("id-1"));
}

}  // namespace
