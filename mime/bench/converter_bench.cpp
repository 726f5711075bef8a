// Converts every file of a folder into a new store's receive folder as a reception module does (create the
// message, open it with the converter, populate its attachments, save it) and prints the counts and times,
// with the time of each phase.
//   converter_bench INPUT-FOLDER STORE-FOLDER TEMP-FOLDER
#include "bench_store.h"
#include "cmime_msg.h"
#include "fake_support.h"
#include "mapi_memory.h"
#include "open_store.h"
#include "store_objects.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace mime;

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: converter_bench INPUT-FOLDER STORE-FOLDER TEMP-FOLDER\n");
    return 2;
  }
  // Parts too large for a property go to files in TMP.
  SetEnvironmentVariableA("TMP", argv[3]);
  std::vector<InputFile> files = ListFolder(argv[1]);
  if (files.empty()) {
    std::fprintf(stderr, "converter_bench: no file in %s\n", argv[1]);
    return 1;
  }

  FakeSupport support;
  support.allocators = {mapicom::LocalAllocateBuffer, mapicom::LocalAllocateMore, mapicom::LocalFreeBuffer};
  auto* store = OpenBenchmarkStore(argv[2]);
  HRESULT hr = 0;
  IMAPIFolder* folder = OpenReceiveFolder(store);

  double openTime = 0, populateTime = 0, saveTime = 0;
  unsigned long long bytes = 0;
  int converted = 0;
  Clock::time_point start = Clock::now();
  for (const InputFile& file : files) {
    IMessage* message = nullptr;
    hr = folder->CreateMessage(nullptr, 0, &message);
    if (FAILED(hr)) Fail("CreateMessage", hr);
    bool ok;
    {
      CMimeMsg converter(&support, true, nullptr);
      uint32_t parts = 0;
      Clock::time_point phase = Clock::now();
      ok = converter.OpenMessage(message, file.path, &parts) == message;
      openTime += Since(phase);
      phase = Clock::now();
      if (ok && parts > 0) ok = converter.PopulateMessageAttachments();
      populateTime += Since(phase);
    }
    Clock::time_point phase = Clock::now();
    if (ok) ok = SUCCEEDED(message->SaveChanges(0));
    saveTime += Since(phase);
    message->Release();
    if (!ok) {
      std::fprintf(stderr, "converter_bench: %s was not converted\n", file.path.c_str());
      continue;
    }
    ++converted;
    bytes += file.size;
  }
  double total = Since(start);
  folder->Release();
  store->Release();

  double megabytes = bytes / 1048576.0;
  std::printf("%d of %zu messages, %.1f MB in %.3f s: %.0f messages/s, %.1f MB/s\n", converted, files.size(), megabytes,
              total, converted / total, megabytes / total);
  std::printf("phases: open %.3f s, attachments %.3f s, save %.3f s\n", openTime, populateTime, saveTime);
  std::printf("seconds %.6f\n", total);
  return converted == static_cast<int>(files.size()) ? 0 : 1;
}
