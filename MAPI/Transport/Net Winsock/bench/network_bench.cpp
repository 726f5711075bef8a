// Receives the same bulk of bytes from a loopback server twice, through CNetwork as a module uses it and
// through a plain blocking socket reader, and prints both rates and their ratio.
//   network_bench.exe [megabytes]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "loopback_server.h"
#include "transport_harness.h"

namespace {

// Both readers ask for the same block size, so the ratio compares the reading paths and not the
// buffer sizes.
constexpr int kBlock = 8192;
constexpr size_t kServerPiece = 65536;

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Goes through a transport logon because the network object is built on the support object found
// after it. Gives the seconds taken, or -1 when the logon, the connection or the transfer fails.
double ThroughNetwork(size_t total) {
  TestProfile profile;
  profile.UseTestModules();
  FakeXPSupport support(profile.path(), TestProfile::kTransportSection);
  Transport transport;
  LPXPSESSION session = nullptr;
  if (transport.Logon(&support, 0, &session) != S_OK) return -1;
  CXportSupport* xport = ReceptionControl()->support;
  CNetworkBase* network = xport->m_pfnConstructNetwork(1, xport);
  LoopbackServer server;
  server.SendPattern(total, kServerPiece);
  server.Start();
  double seconds = -1;
  if (network->Initialise() && network->Prepare("bench", server.port(), "127.0.0.1") && network->Connect()) {
    std::unique_ptr<char[]> buffer(new char[kBlock]);
    // The clock starts after the connection is made and the buffer allocated, so neither counts as
    // transfer time.
    auto start = std::chrono::steady_clock::now();
    size_t received = 0;
    while (received < total) {
      // Zero means that no data has arrived yet; it adds nothing and the loop asks again. A closed
      // connection comes back as a negative value.
      int n = network->Recv(buffer.get(), kBlock);
      if (n < 0) break;
      received += static_cast<size_t>(n);
    }
    if (received == total) seconds = Seconds(start);
    network->Close();
  }
  // Needed after a failed Initialise or Connect as well: the object can only be deleted through
  // Destroy.
  network->Destroy();
  transport.spi->TransportLogoff(session, 0);
  return seconds;
}

double ThroughPlainSocket(size_t total) {
  LoopbackServer server;
  server.SendPattern(total, kServerPiece);
  server.Start();
  SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(server.port());
  if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
  std::unique_ptr<char[]> buffer(new char[kBlock]);
  auto start = std::chrono::steady_clock::now();
  size_t received = 0;
  while (received < total) {
    int n = recv(s, buffer.get(), kBlock, 0);
    // On this blocking socket zero means that the server has closed, so it ends the loop, unlike
    // the zero of CNetwork::Recv.
    if (n <= 0) break;
    received += static_cast<size_t>(n);
  }
  double seconds = received == total ? Seconds(start) : -1;
  closesocket(s);
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  size_t megabytes = argc > 1 ? strtoul(argv[1], nullptr, 10) : 200;
  // A shift by 20 multiplies by 1048576: the default 200 gives 209715200 bytes.
  size_t total = megabytes << 20;
  double plain = ThroughPlainSocket(total);
  double network = ThroughNetwork(total);
  // Besides the -1 of a failed run this refuses a time of zero, by which the rates below would
  // divide.
  if (plain <= 0 || network <= 0) {
    fprintf(stderr, "network_bench: a transfer did not complete\n");
    return 1;
  }
  printf("received %zu MB in blocks of %d bytes\n", megabytes, kBlock);
  printf("plain blocking reader: %.2f s (%.1f MB/s)\n", plain, megabytes / plain);
  printf("CNetwork::Recv:        %.2f s (%.1f MB/s)\n", network, megabytes / network);
  // Above 1 means CNetwork took longer: 3 s against 2 s prints 1.50.
  printf("ratio CNetwork/plain:  %.2f\n", network / plain);
  return 0;
}
