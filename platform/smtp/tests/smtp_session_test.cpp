// The SMTP transaction against a scripted server: the commands in their order, multi-line replies, the
// fall-back to HELO, and the replies that end the transaction without the message being sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "scripted_network.h"
#include "smtp_session.h"

namespace {

class RecordingHost : public SmtpHost {
 public:
  SCODE YieldToSpooler() override { return yieldResult; }
  void ReplyRefused(const std::string& command, const SmtpReply& reply) override {
    refused.push_back(command + " -> " + std::to_string(reply.code) + " " + reply.text);
  }
  SCODE yieldResult = 0;
  std::vector<std::string> refused;
};

class SmtpSessionTest : public testing::Test {
 protected:
  void SetUp() override {
    char directory[MAX_PATH];
    GetTempPathA(sizeof directory, directory);
    // One file a test: the tests run side by side, each in a process of its own.
    file = std::string(directory) + "smtp_session_test" + std::to_string(GetCurrentProcessId()) + ".txt";
    std::ofstream(file, std::ios::binary) << "Subject: hi\r\n\r\n.hidden dot\r\nlast";
  }
  void TearDown() override { DeleteFileA(file.c_str()); }

  SmtpEnvelope Envelope() const { return {"client.test", "<ann@example.test>", {"<bob@x.test>", "<carol@y.test>"}}; }

  std::string file;
  RecordingHost host;
  bool cancel = false;
};

TEST_F(SmtpSessionTest, SendsTheWholeTransaction) {
  ScriptedNetwork network("220-mail.test ESMTP\r\n220 ready\r\n");
  network.On("EHLO client.test", "250-mail.test\r\n250-8BITMIME\r\n250 HELP\r\n")
      .On("MAIL FROM:<ann@example.test>", "250 OK\r\n")
      .On("RCPT TO:<bob@x.test>", "250 Accepted\r\n")
      .On("RCPT TO:<carol@y.test>", "251 forwarded\r\n")
      .On("DATA", "354 go ahead\r\n")
      .On("Subject: hi\r\n\r\n..hidden dot\r\nlast\r\n.", "250 OK id=1\r\n")
      .On("QUIT", "221 bye\r\n");
  SmtpSession session(&network, &host);
  EXPECT_EQ(session.Send(Envelope(), file, cancel), 0);
  EXPECT_TRUE(host.refused.empty());
  EXPECT_EQ(network.closes(), 0);  // kept open for the next message
  session.Quit();
  EXPECT_EQ(network.sent().back(), "QUIT");
  EXPECT_EQ(network.closes(), 1);
}

TEST_F(SmtpSessionTest, TheNextMessageGoesOverTheOpenConnection) {
  ScriptedNetwork network("220 ready\r\n");
  const char* transaction[][2] = {{"MAIL FROM:<ann@example.test>", "250 OK\r\n"},
                                  {"RCPT TO:<bob@x.test>", "250 OK\r\n"},
                                  {"RCPT TO:<carol@y.test>", "250 OK\r\n"},
                                  {"DATA", "354 go\r\n"},
                                  {"Subject: hi\r\n\r\n..hidden dot\r\nlast\r\n.", "250 OK\r\n"}};
  network.On("EHLO client.test", "250 hi\r\n");
  for (auto& step : transaction) network.On(step[0], step[1]);
  network.On("RSET", "250 reset\r\n");
  for (auto& step : transaction) network.On(step[0], step[1]);
  network.On("QUIT", "221 bye\r\n");
  SmtpSession session(&network, &host);
  EXPECT_EQ(session.Send(Envelope(), file, cancel), 0);
  EXPECT_EQ(session.Send(Envelope(), file, cancel), 0);
  session.Quit();
  EXPECT_EQ(std::count(network.sent().begin(), network.sent().end(), "EHLO client.test"), 1);
  EXPECT_TRUE(network.SentCommand("RSET"));
  EXPECT_EQ(network.closes(), 1);
}

TEST_F(SmtpSessionTest, FallsBackToHeloWhenEhloIsUnknown) {
  ScriptedNetwork network("220 old server\r\n");
  network.On("EHLO client.test", "500 unknown command\r\n")
      .On("HELO client.test", "250 hello\r\n")
      .On("MAIL FROM:<ann@example.test>", "250 OK\r\n")
      .On("RCPT TO:<bob@x.test>", "250 OK\r\n")
      .On("RCPT TO:<carol@y.test>", "250 OK\r\n")
      .On("DATA", "354 go\r\n")
      .On("Subject: hi\r\n\r\n..hidden dot\r\nlast\r\n.", "250 OK\r\n")
      .On("QUIT", "221 bye\r\n");
  SmtpSession session(&network, &host);
  EXPECT_EQ(session.Send(Envelope(), file, cancel), 0);
  EXPECT_TRUE(network.SentCommand("HELO client.test"));
  session.Quit();
}

TEST_F(SmtpSessionTest, RefusalsEndTheTransactionUnsent) {
  struct Case {
    const char* refusedCommand;
    const char* reply;
    const char* reported;
  } cases[] = {
      {"MAIL FROM:<ann@example.test>", "553 sender refused\r\n", "MAIL FROM:<ann@example.test> -> 553 sender refused"},
      {"RCPT TO:<carol@y.test>", "550-no such\r\n550 user here\r\n", "RCPT TO:<carol@y.test> -> 550 no such user here"},
      {"DATA", "451 try later\r\n", "DATA -> 451 try later"},
      {"Subject: hi\r\n\r\n..hidden dot\r\nlast\r\n.", "552 too big\r\n", "DATA -> 552 too big"},
  };
  for (const Case& c : cases) {
    host.refused.clear();
    ScriptedNetwork network("220 ready\r\n");
    const char* steps[][2] = {{"EHLO client.test", "250 hi\r\n"},
                              {"MAIL FROM:<ann@example.test>", "250 OK\r\n"},
                              {"RCPT TO:<bob@x.test>", "250 OK\r\n"},
                              {"RCPT TO:<carol@y.test>", "250 OK\r\n"},
                              {"DATA", "354 go\r\n"},
                              {"Subject: hi\r\n\r\n..hidden dot\r\nlast\r\n.", "250 OK\r\n"}};
    for (auto& step : steps) {
      bool refusedHere = std::string(step[0]) == c.refusedCommand;
      network.On(step[0], refusedHere ? c.reply : step[1]);
      if (refusedHere) break;
    }
    network.On("QUIT", "221 bye\r\n");
    SmtpSession session(&network, &host);
    EXPECT_NE(session.Send(Envelope(), file, cancel), 0) << c.refusedCommand;
    ASSERT_EQ(host.refused.size(), 1u) << c.refusedCommand;
    EXPECT_EQ(host.refused[0], c.reported);
    EXPECT_EQ(network.sent().back(), "QUIT");
  }
}

TEST_F(SmtpSessionTest, AGreetingOtherThan220AndADroppedConnectionFail) {
  ScriptedNetwork busy("554 no service\r\n");
  busy.On("QUIT", "221 bye\r\n");
  SmtpSession refused(&busy, &host);
  EXPECT_NE(refused.Send(Envelope(), file, cancel), 0);
  EXPECT_EQ(host.refused.size(), 1u);

  ScriptedNetwork dropping("220 ready\r\n");
  dropping.On("EHLO client.test", "250 hi\r\n").On("MAIL FROM:<ann@example.test>", "250 OK\r\n");
  SmtpSession dropped(&dropping, &host);
  EXPECT_EQ(dropped.Send(Envelope(), file, cancel), kStatusNetworkError);
  EXPECT_FALSE(dropping.SentCommand("QUIT"));
}

TEST_F(SmtpSessionTest, ASpoolerThatAsksToStopEndsTheTransaction) {
  ScriptedNetwork network("220 ready\r\n");
  network.On("EHLO client.test", "250 hi\r\n").On("MAIL FROM:<ann@example.test>", "250 OK\r\n");
  network.On("QUIT", "221 bye\r\n");
  host.yieldResult = 1;
  SmtpSession session(&network, &host);
  EXPECT_EQ(session.Send(Envelope(), file, cancel), kStatusUserCancel);
  EXPECT_FALSE(network.SentCommand("DATA"));
}

}  // namespace
