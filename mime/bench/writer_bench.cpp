// Converts every file of a folder into a new store (untimed), then opens every message of the store and writes
// it in the sending mode into a file of an output folder; prints the count and the time of the writing.
//   writer_bench INPUT-FOLDER STORE-FOLDER TEMP-FOLDER OUTPUT-FOLDER
#include "bench_store.h"
#include "cmime_msg.h"
#include "cmime_save.h"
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: writer_bench INPUT-FOLDER STORE-FOLDER TEMP-FOLDER OUTPUT-FOLDER\n");
    return 2;
  }
  SetEnvironmentVariableA("TMP", argv[3]);
  std::vector<InputFile> files = ListFolder(argv[1]);
  FakeSupport support;
  support.allocators = {mapicom::LocalAllocateBuffer, mapicom::LocalAllocateMore, mapicom::LocalFreeBuffer};
  auto* store = OpenBenchmarkStore(argv[2]);
  HRESULT hr = 0;
  IMAPIFolder* folder = OpenReceiveFolder(store);
  ULONG type = 0;

  // The messages stay in the store; each is opened for its writing, as the spooler opens a submitted message.
  std::vector<std::string> entryIds;
  for (const InputFile& file : files) {
    IMessage* message = nullptr;
    if (FAILED(hr = folder->CreateMessage(nullptr, 0, &message))) Fail("CreateMessage", hr);
    CMimeMsg converter(&support, true, nullptr);
    uint32_t parts = 0;
    bool ok = converter.OpenMessage(message, file.path, &parts) == message;
    if (ok && parts > 0) ok = converter.PopulateMessageAttachments();
    if (!ok || FAILED(message->SaveChanges(KEEP_OPEN_READWRITE))) Fail(file.path.c_str(), 0);
    SizedSPropTagArray<1> tags = {1, {PR_ENTRYID}};
    ULONG count = 0;
    LPSPropValue values = nullptr;
    if (FAILED(message->GetProps(tags.get(), &count, &values))) Fail("GetProps", 0);
    entryIds.emplace_back(reinterpret_cast<char*>(values[0].Value.bin.lpb), values[0].Value.bin.cb);
    mapicom::Free(values);
    message->Release();
  }

  int written = 0;
  unsigned long long bytes = 0;
  Clock::time_point start = Clock::now();
  for (size_t i = 0; i < entryIds.size(); ++i) {
    LPUNKNOWN opened = nullptr;
    if (FAILED(hr = store->OpenEntry(ULONG(entryIds[i].size()), reinterpret_cast<LPENTRYID>(entryIds[i].data()),
                                     nullptr, 0, &type, &opened)))
      Fail("OpenEntry", hr);
    auto* message = reinterpret_cast<IMessage*>(opened);
    // A hundred files a folder: Wine looks a new name up in the whole folder, which the writer should not pay for.
    std::string sub = std::string(argv[4]) + "\\" + std::to_string(i / 100);
    if (i % 100 == 0) CreateDirectoryA(sub.c_str(), nullptr);
    std::string path = sub + "\\" + std::to_string(i) + ".eml";
    CMimeSave writer(&support, nullptr, "Bench Sender", "bench@corvan.test");
    if (writer.SaveMessageFile(message, path, true, false)) ++written;
    message->Release();
    if ((i + 1) % 1000 == 0)
      std::printf("%zu messages after %.3f s\n", i + 1, std::chrono::duration<double>(Clock::now() - start).count());
    WIN32_FILE_ATTRIBUTE_DATA attributes;
    if (GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &attributes)) bytes += attributes.nFileSizeLow;
  }
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  folder->Release();
  store->Release();
  std::printf("%d of %zu messages written, %.1f MB in %.3f s: %.0f messages/s\n", written, entryIds.size(),
              bytes / 1048576.0, seconds, written / seconds);
  std::printf("seconds %.6f\n", seconds);
  return written == int(entryIds.size()) ? 0 : 1;
}
