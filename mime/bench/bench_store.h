// What the engine's benchmarks share: the files of the input folder, the benchmark store and its receive
// folder, and the end of a run that cannot go on.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "mapi_memory.h"
#include "open_store.h"
#include "store_objects.h"

[[noreturn]] inline void Fail(const char* what, HRESULT hr) {
  std::fprintf(stderr, "benchmark: %s failed (0x%08lX)\n", what, static_cast<unsigned long>(hr));
  std::exit(1);
}

// The store in the folder, new or as it is.
inline mapicom::MsgStoreObject* OpenBenchmarkStore(const std::string& folder) {
  std::shared_ptr<mapicom::OpenStore> open;
  HRESULT hr = mapicom::OpenStore::Get(folder, "Benchmark Store", "bench-store", true, open);
  if (FAILED(hr)) Fail("OpenStore", hr);
  return new mapicom::MsgStoreObject(open);
}

inline IMAPIFolder* OpenReceiveFolder(mapicom::MsgStoreObject* store) {
  ULONG size = 0;
  LPENTRYID id = nullptr;
  HRESULT hr = store->GetReceiveFolder(nullptr, 0, &size, &id);
  if (FAILED(hr)) Fail("GetReceiveFolder", hr);
  ULONG type = 0;
  LPUNKNOWN folder = nullptr;
  hr = store->OpenEntry(size, id, nullptr, MAPI_MODIFY, &type, &folder);
  if (FAILED(hr)) Fail("OpenEntry", hr);
  mapicom::Free(id);
  return reinterpret_cast<IMAPIFolder*>(folder);
}

struct InputFile {
  std::string path;
  unsigned long long size;
};

inline std::vector<InputFile> ListFolder(const std::string& folder) {
  std::vector<InputFile> files;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return files;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    files.push_back({folder + "\\" + found.cFileName,
                     (static_cast<unsigned long long>(found.nFileSizeHigh) << 32) | found.nFileSizeLow});
  } while (FindNextFileA(search, &found));
  FindClose(search);
  std::sort(files.begin(), files.end(), [](const InputFile& a, const InputFile& b) { return a.path < b.path; });
  return files;
}
