// A writing process for the kill test: saves messages "m<n>" into the IN-TRAY of the store in the given
// directory without end, deleting the oldest now and then, and prints "saved <n>" after each save returns.
// A second argument sets how many record bytes come between checkpoints.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "store.h"

using namespace mapistore;

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) return 2;
  if (argc == 3) SetCheckpointGap(std::strtoull(argv[2], nullptr, 10), 2);
  std::unique_ptr<Store> store;
  if (Store::Open(argv[1], true, store) != S_OK) return 1;
  int next = 0;
  for (uint64_t id : store->MessagesIn(kInTray)) {
    MessageContent m;
    if (store->LoadContent(id, m) != S_OK) return 1;
    next = std::max(next, std::atoi(m.props.Text(PR_SUBJECT).c_str() + 1) + 1);
  }
  for (;; ++next) {
    MessageContent m;
    m.props.Set(Prop::Text(PR_SUBJECT, "m" + std::to_string(next)));
    m.props.Set(Prop::Text(PR_BODY, std::string(4000 + next % 5000, 'b')));
    if (store->SaveMessage(store->NewMessageNumber(), kInTray, m, true) != S_OK) return 1;
    std::printf("saved %d\n", next);
    std::fflush(stdout);
    if (next % 4 == 3) {
      uint32_t done;
      if (store->DeleteMessages(kInTray, {*store->MessagesIn(kInTray).begin()}, done) != S_OK) return 1;
    }
  }
}
