// MAPISP.EXE <profile file> [/p password] [/polls N] [/timeout seconds]: the spooler without the client. Logs
// on to the profile through MAPI.DLL, runs N rounds of polling, receiving and sending (by default until a round
// gets nothing done, at most kMaxRounds), logs off, and prints a line per message received or sent and a
// summary. Every box is answered by itself (printed to the error stream, the default button taken). After the
// time limit it cancels what runs and logs off. A damage report of the store is printed first. Exit status 0
// when nothing failed, 1 when something did (the time limit or the round limit reached included) or the store
// reports damage, 2 for a wrong command line.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "mapi_memory.h"
#include "mapisp_session.h"
#include "modal.h"
#include "session_spooler.h"
#include "time_limit.h"

namespace {

struct Options {
  std::string profile;
  std::string password;
  int polls = 0;    // 0: until a round gets nothing done
  int timeout = 0;  // seconds; 0: no limit
};

// Rounds that each get something done, at most: a server that keeps handing out mail does not hold the
// spooler for good.
constexpr int kMaxRounds = 50;

bool ParseOptions(int argc, char** argv, Options& options) {
  if (argc < 2) return false;
  options.profile = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    if ((arg == "/p" || arg == "-p") && i + 1 < argc) {
      options.password = argv[++i];
    } else if ((arg == "/polls" || arg == "-polls") && i + 1 < argc) {
      options.polls = std::atoi(argv[++i]);
      if (options.polls <= 0) return false;
    } else if ((arg == "/timeout" || arg == "-timeout") && i + 1 < argc) {
      options.timeout = std::atoi(argv[++i]);
      if (options.timeout <= 0 || options.timeout > 24 * 3600) return false;
    } else {
      return false;
    }
  }
  return true;
}

std::string Subject(LPMESSAGE message) {
  SizedSPropTagArray<1> tags = {1, {PR_SUBJECT}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  std::string subject;
  if (message->GetProps(tags.get(), &count, &values) == S_OK) subject = values[0].Value.lpszA;
  mapicom::Free(values);
  return subject;
}

class Report : public spooler::SpoolerEvents {
 public:
  void Received(const std::string& transport, LPMESSAGE message) override {
    ++received;
    std::printf("received via %s: \"%s\"\n", transport.c_str(), Subject(message).c_str());
  }
  void ReceiveFailed(const std::string& transport, SCODE status) override {
    ++failed;
    std::printf("receive failed via %s: status 0x%08lX\n", transport.c_str(), static_cast<unsigned long>(status));
  }
  void Sent(const std::string& transport, LPMESSAGE message) override {
    ++sent;
    std::printf("sent via %s: \"%s\"\n", transport.c_str(), Subject(message).c_str());
  }
  void SendFailed(const std::string& transport, LPMESSAGE message, SCODE status, uint32_t retry) override {
    ++failed;
    std::printf("send failed via %s: \"%s\": status 0x%08lX, tried again after %u seconds\n", transport.c_str(),
                Subject(message).c_str(), static_cast<unsigned long>(status), retry);
  }
  void LoggedOff() override {}

  int received = 0, sent = 0, failed = 0;
};

}  // namespace

int main(int argc, char** argv) {
  modal::AnswerBoxesHeadless();  // nobody is there to press a button
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: MAPISP <profile file> [/p password] [/polls N] [/timeout seconds]\n");
    return 2;
  }
  std::unique_ptr<mapisp::TimeLimit> limit;
  if (options.timeout) limit = std::make_unique<mapisp::TimeLimit>(options.timeout);
  mapisp::Logon logon;
  std::string problem;
  if (!logon.Open(options.profile, options.password, problem)) {
    std::fprintf(stderr, "MAPISP: %s\n", problem.c_str());
    return 1;
  }
  for (size_t at = 0, end; at < logon.storeDamage().size(); at = end + 1) {
    end = logon.storeDamage().find('\n', at);
    if (end == std::string::npos) end = logon.storeDamage().size();
    std::fprintf(stderr, "MAPISP: %s\n", logon.storeDamage().substr(at, end - at).c_str());
  }
  Report report;
  spoolerhost::TransportLogonInfo info;
  info.profileFile = logon.profileFile();
  info.profileName = logon.login();
  info.openAddressBook = [&logon](LPADRBOOK* book) { return logon.session()->OpenAddressBook(0, nullptr, 0, book); };
  mapiproviders::ProviderError error;
  std::unique_ptr<spoolerhost::SessionSpooler> spool =
      spoolerhost::SessionSpooler::Start(logon.store(), info, &report, 0, error);
  if (!spool) {
    std::fprintf(stderr, "MAPISP: %s\n", error.message.c_str());
    return 1;
  }
  spooler::Spooler& spooler = spool->spooler();
  if (limit) limit->Watch(&spooler);
  bool stopped = false;
  for (int round = 1;; ++round) {
    if (limit && limit->Reached()) {
      stopped = true;
      break;
    }
    int before = report.received + report.sent;
    spooler.RequestPoll();
    spooler.Step();
    if (limit && limit->Reached()) {
      stopped = true;
      break;
    }
    if (options.polls ? round >= options.polls : report.received + report.sent == before) break;
    if (!options.polls && round >= kMaxRounds) {
      std::fprintf(stderr, "MAPISP: stopped after %d rounds that each got something done\n", kMaxRounds);
      stopped = true;
      break;
    }
  }
  if (limit) limit->Watch(nullptr);
  spool.reset();  // logs the transports off
  std::printf("MAPISP: %d received, %d sent, %d failed%s\n", report.received, report.sent, report.failed,
              logon.storeDamage().empty() ? "" : "; the message store is damaged");
  return report.failed || stopped || !logon.storeDamage().empty() ? 1 : 0;
}
