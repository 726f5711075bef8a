// CNetwork from the built network library, made through a transport session as a reception module makes
// it, against loopback servers of the tests' own.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "loopback_server.h"
#include "modal.h"
#include "trace_window.h"
#include "transport_harness.h"

namespace {

using SetEmptyPollLimitProc = void(WINAPI*)(long);
constexpr long kNormalEmptyPollLimit = 100000;

class NetworkTest : public TestModuleSessionTest {
 protected:
  void Start() {
    MakeNetwork();
    if (HasFatalFailure()) return;
    ASSERT_EQ(network->Initialise(), 1);
  }

  void ConnectTo(LoopbackServer& server) {
    server.Start();
    ASSERT_EQ(network->Prepare("no-such-service", server.port(), "127.0.0.1"), 1);
    ASSERT_EQ(network->Connect(), 1);
  }

  void SetEmptyPollLimit(long limit) {
    auto set = ExportAs<SetEmptyPollLimitProc>(GetProcAddress(GetModuleHandleA("TCPLINK.DLL"), "SetEmptyPollLimit"));
    ASSERT_NE(set, nullptr);
    set(limit);
  }

  void TearDown() override {
    if (network) SetEmptyPollLimit(kNormalEmptyPollLimit);
    TestModuleSessionTest::TearDown();
  }

  std::string Line(int size = 256) {
    std::string buffer(static_cast<size_t>(size), '\x7f');
    int length = network->Gets(&buffer[0], size);
    if (length < 0) return "(failed)";
    EXPECT_EQ(buffer[static_cast<size_t>(length)], '\0');
    return buffer.substr(0, static_cast<size_t>(length));
  }
};

// The stack's services file, where getservbyname looks a service up.
std::string ServicesFile() {
  char directory[MAX_PATH];
  GetSystemDirectoryA(directory, sizeof directory);
  return std::string(directory) + "\\drivers\\etc\\services";
}

void AddService(const std::string& line) {
  std::ifstream in(ServicesFile(), std::ios::binary);
  std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  if (contents.find(line) != std::string::npos) return;
  std::ofstream out(ServicesFile(), std::ios::binary | std::ios::app);
  out << "\r\n" << line << "\r\n";
}

TEST_F(NetworkTest, FindsTheServicePortInTheServicesFile) {
  Start();
  LoopbackServer server(48110);
  AddService("corvan-test 48110/tcp");
  server.Send("+OK ready\r\n");
  server.Start();
  ASSERT_EQ(network->Prepare("corvan-test", 1, "127.0.0.1"), 1);
  ASSERT_EQ(network->Connect(), 1);
  EXPECT_EQ(Line(), "+OK ready");
}

TEST_F(NetworkTest, AnUnknownServiceTakesTheDefaultPortAndANameIsLookedUp) {
  Start();
  LoopbackServer server;
  server.Send("+OK\r\n");
  server.Start();
  ASSERT_EQ(network->Prepare("no-such-service", server.port(), "localhost"), 1);
  ASSERT_EQ(network->Connect(), 1);
  EXPECT_EQ(Line(), "+OK");
}

TEST_F(NetworkTest, ARefusedConnectionIsReportedWithItsSocketError) {
  Start();
  unsigned short closedPort;
  {
    LoopbackServer probe;
    closedPort = probe.port();
  }
  modal::Script script;
  script.Box("Unable to connect to network socket.:\nError 61: ECONNREFUSED: Connection refused").Press(IDOK);
  ASSERT_EQ(network->Prepare("no-such-service", closedPort, "127.0.0.1"), 1);
  EXPECT_EQ(network->Connect(), 0);
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(NetworkTest, LinesAreAssembledAcrossReadsAndEndAtCrLfOrABareLf) {
  Start();
  LoopbackServer server;
  server.Send("+O").Pause(50).Send("K\r").Pause(50).Send("\nsecond\nthird\r\n");
  ConnectTo(server);
  EXPECT_EQ(Line(), "+OK");
  EXPECT_EQ(Line(), "second");
  EXPECT_EQ(Line(), "third");
}

TEST_F(NetworkTest, ALineLongerThanTheBufferFillsItAndLeavesTheRest) {
  Start();
  LoopbackServer server;
  server.Send("abcdefghij\r\n");
  ConnectTo(server);
  // The fifth byte read gives way to the terminator.
  EXPECT_EQ(Line(5), "abcd");
  EXPECT_EQ(Line(), "fghij");
}

TEST_F(NetworkTest, ALineReadLeavesWhatFollowsItForTheNextRead) {
  Start();
  LoopbackServer server;
  server.Send("+OK 9 octets\r\nbody\r\n.\r\n+OK bye\r\n");
  ConnectTo(server);
  ASSERT_EQ(Line(), "+OK 9 octets");
  char buffer[9];
  std::string data;
  while (data.size() < sizeof buffer) {
    int n = network->Recv(buffer, static_cast<int>(sizeof buffer - data.size()));
    ASSERT_GE(n, 0);
    data.append(buffer, static_cast<size_t>(n));
  }
  EXPECT_EQ(data, "body\r\n.\r\n");
  EXPECT_EQ(Line(), "+OK bye");
}

TEST_F(NetworkTest, BlocksArriveWholeAndAnEmptyPollReadsNothing) {
  Start();
  LoopbackServer server;
  const size_t total = 300000;
  server.Pause(300).SendPattern(total, 1000).CloseConnection();
  ConnectTo(server);
  char buffer[4096];
  EXPECT_EQ(network->Recv(buffer, sizeof buffer), 0);
  std::string data;
  while (data.size() < total) {
    int n = network->Recv(buffer, sizeof buffer);
    ASSERT_GE(n, 0);
    data.append(buffer, static_cast<size_t>(n));
  }
  ASSERT_EQ(data.size(), total);
  for (size_t i = 0; i < total; ++i) {
    if (data[i] != LoopbackServer::PatternByte(i)) FAIL() << "byte " << i;
  }
  modal::Script script;
  script.Box("ENETRESET: Network dropped connection or reset").Press(IDOK);
  int n;
  while ((n = network->Recv(buffer, sizeof buffer)) == 0) {
  }
  EXPECT_EQ(n, -1);
}

TEST_F(NetworkTest, APeerThatClosesDuringALineIsReported) {
  Start();
  LoopbackServer server;
  server.Send("+OK part").CloseConnection();
  ConnectTo(server);
  modal::Script script;
  script.Box("ENETRESET: Network dropped connection or reset").Press(IDOK);
  EXPECT_EQ(Line(), "(failed)");
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(NetworkTest, CommandsReachThePeerWhole) {
  Start();
  LoopbackServer server;
  const std::string command = "USER ann\r\n";
  server.Expect(command.size() + 6);
  ConnectTo(server);
  EXPECT_EQ(network->Puts(command.c_str()), 1);
  EXPECT_EQ(network->Send("STAT\r\n", 6), 6);
  EXPECT_EQ(server.Received(), command + "STAT\r\n");
}

TEST_F(NetworkTest, SilenceAsksRetryOrCancelAfterTheEmptyPollCount) {
  Start();
  SetEmptyPollLimit(20);
  LoopbackServer server;
  server.Pause(3000);
  ConnectTo(server);
  modal::Script script;
  script.Box("Timeout while getting reply.").Press(IDRETRY);
  script.Box("Timeout while getting reply.").Press(IDCANCEL);
  EXPECT_EQ(Line(), "(failed)");
  EXPECT_EQ(script.Remaining(), "");
  // Every empty poll yields to the spooler.
  EXPECT_GE(support->yields, 39);
}

TEST_F(NetworkTest, APeerThatReadsNothingTimesACommandOut) {
  Start();
  SetEmptyPollLimit(20);
  LoopbackServer server;
  ConnectTo(server);
  // More than the socket buffers hold, to a peer that never reads.
  std::string command(64 << 20, 'x');
  modal::Script script;
  script.Box("Timeout while sending command.").Press(IDCANCEL);
  EXPECT_EQ(network->Puts(command.c_str()), 0);
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(NetworkTest, AStopFromTheSpoolerEndsAWaitingLineRead) {
  Start();
  LoopbackServer server;
  server.Pause(2000);
  ConnectTo(server);
  support->onYield = [] { return static_cast<SCODE>(1); };
  EXPECT_EQ(Line(), "(failed)");
  support->onYield = nullptr;
}

TEST_F(NetworkTest, AnObjectThatWasNotInitialisedRefusesWork) {
  MakeNetwork();
  modal::Script script;
  script.Box("Network has not been Initialised.").Press(IDOK);
  EXPECT_EQ(network->Prepare("pop-3", 110, "127.0.0.1"), 0);
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(NetworkTest, HostNameIsTheStacksName) {
  Start();
  char name[256];
  network->HostName(name, sizeof name);
  EXPECT_STRNE(name, "");
  EXPECT_STRNE(name, "unknown");
}

TEST_F(NetworkTest, TheTraceShowsEveryStepButNoPasswordAndKeepsTheNewestLines) {
  CloseTraceWindows();
  profile.Set("TestNet", "EnableLogging", "1");
  Start();
  LoopbackServer server;
  server.Expect(34);
  ConnectTo(server);
  EXPECT_EQ(network->Puts("PASS s3cret\r\n"), 1);
  EXPECT_EQ(network->Puts("HELO ann w0rd\r\n"), 1);
  EXPECT_EQ(network->Send("PASS s3cret\r\n", 6), 6);
  std::vector<std::string> lines = TraceLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Initialising Mail Corvan Winsock Transport");
  bool sawMasked = false;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
    EXPECT_EQ(line.find("w0rd"), std::string::npos) << line;
    if (line == "Sending string \"PASS ********\r\n\"") sawMasked = true;
  }
  EXPECT_TRUE(sawMasked);
  EXPECT_EQ(server.Received(), "PASS s3cret\r\nHELO ann w0rd\r\nPASS s");

  char buffer[16];
  for (int i = 0; i < 600; ++i) network->Recv(buffer, sizeof buffer);
  lines = TraceLines();
  EXPECT_EQ(lines.size(), 1000u);
  EXPECT_EQ(lines.back(), "No Data yet");
  CloseTraceWindows();
}

TEST_F(NetworkTest, OnlyTheFirstInitialisationReadsTheTraceSwitch) {
  CloseTraceWindows();
  Start();
  profile.Set("TestNet", "EnableLogging", "1");
  CNetworkBase* second = xport->m_pfnConstructNetwork(1, xport);
  EXPECT_EQ(second->Initialise(), 1);
  EXPECT_EQ(TraceWindow(), nullptr);
  second->Destroy();
}

}  // namespace
