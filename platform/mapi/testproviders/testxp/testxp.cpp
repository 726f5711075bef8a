// A transport with a scripted mailbox, for the tests of the spooler and of programs that use it.
//
// Its profile section names a mailbox directory (`Mailbox`: each *.msg file is one waiting message, its
// first line the subject, the rest the body), an outbox directory (`Outbox`: each sent message becomes a
// file holding its subject), a log file (`Log`: one line per entry point call), how often each reception
// yields (`YieldsPerMessage`), how many submissions fail before one succeeds (`FailSubmissions`), and a name
// to resolve in the session's address book at logon (`Resolve`).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "mapi_spi.h"

#ifndef TESTXP_VERSION
// This is only what the provider reports about itself; _InitTransport checks the caller's version
// against SPI_VERSION.
#define TESTXP_VERSION SPI_VERSION
#endif

namespace {

// One logon's state: created by TransportLogon, handed out as the logon object and also as the
// reference of its messages, and deleted by TransportLogoff.
struct Session {
  IXPSupport* support = nullptr;
  LPFREEBUFFER free = nullptr;
  std::string mailbox, outbox, log;
  int yields = 0;
  int failuresLeft = 0;
  int sent = 0;
  bool busy = false;
  bool cancel = false;
};

// Values longer than the buffer are cut to MAX_PATH - 1 characters.
std::string Key(const std::string& profile, const std::string& section, const char* key) {
  char value[MAX_PATH] = {};
  GetPrivateProfileStringA(section.c_str(), key, "", value, sizeof value, profile.c_str());
  return value;
}

void Log(const Session* s, const std::string& line) {
  if (s->log.empty()) return;
  // The file is opened and closed for each line, so the log can be read while the session is still
  // running.
  if (FILE* f = fopen(s->log.c_str(), "a")) {
    fprintf(f, "%s\n", line.c_str());
    fclose(f);
  }
}

std::vector<std::string> Waiting(const Session* s) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA((s->mailbox + "\\*.msg").c_str(), &found);
  if (h == INVALID_HANDLE_VALUE) return names;
  // FindFirstFileA has already delivered the first name, so the loop stores before it advances.
  do names.push_back(found.cFileName);
  while (FindNextFileA(h, &found));
  FindClose(h);
  // The file system promises no order. Sorting makes StartMessage take files by name, as text:
  // "10.msg" comes before "2.msg".
  std::sort(names.begin(), names.end());
  return names;
}

// Shows that the support object reaches the session's address book.
void ResolveAtLogon(Session* s, const std::string& name) {
  // The outcome is only logged; a name that does not resolve, or a missing address book, does not
  // fail the logon.
  LPADRBOOK book = nullptr;
  SCODE sc = s->support->OpenAddressBook(nullptr, 0, &book);
  if (MapiFailed(sc)) {
    Log(s, "no address book");
    return;
  }
  LPSTR display = nullptr, type = nullptr;
  ULONG size = 0;
  LPENTRYID id = nullptr;
  sc = book->ResolveName(0, const_cast<LPSTR>(name.c_str()), 0, &display, &size, &id, &type);
  // The name goes into the log before its memory is freed, and is read only on S_OK.
  Log(s, "resolved " + name + " as " + (sc == S_OK ? std::string(display) : "nothing"));
  s->free(display);
  s->free(id);
  s->free(type);
  book->Release();
}

Session* Of(LPXPLOGON session) { return static_cast<Session*>(session); }

HRESULT DeinitTransport(ULONG) { return S_OK; }

HRESULT TransportLogon(IXPSupport* support, ULONG_PTR, LPSTR profileName, ULONG* flags, LPXPLOGON* out) {
  *out = nullptr;
  LPPROFSECT section = nullptr;
  if (MapiFailed(support->OpenProfileSection(nullptr, 0, &section))) return MAPI_E_LOGON_FAILED;
  LPALLOCATEBUFFER allocate = nullptr;
  LPALLOCATEMORE more = nullptr;
  LPFREEBUFFER free = nullptr;
  support->GetMemAllocRoutines(&allocate, &more, &free, nullptr);
  // The profile functions need a file path and a section name, so both are asked of the section
  // object.
  SizedSPropTagArray<2> tags = {2, {PR_PROFILE_FILE_PATH, PR_PROFILE_SECTION_NAME}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  SCODE sc = section->GetProps(tags.get(), &count, &values);
  section->Release();
  // Warnings are refused too: with one, a value may hold an error code instead of the string that
  // is read below.
  if (sc != S_OK) {
    if (values) free(values);
    return MAPI_E_LOGON_FAILED;
  }
  // Copied into strings because the values are freed on the next line.
  std::string profile = values[0].Value.lpszA, name = values[1].Value.lpszA;
  free(values);

  auto* s = new Session;
  s->support = support;
  s->free = free;
  s->mailbox = Key(profile, name, "Mailbox");
  s->outbox = Key(profile, name, "Outbox");
  s->log = Key(profile, name, "Log");
  s->yields = GetPrivateProfileIntA(name.c_str(), "YieldsPerMessage", 0, profile.c_str());
  s->failuresLeft = GetPrivateProfileIntA(name.c_str(), "FailSubmissions", 0, profile.c_str());
  // Only the mailbox is required; Log, for one, does nothing without a file name.
  if (s->mailbox.empty()) {
    delete s;
    return MAPI_E_LOGON_FAILED;
  }
  // The flags bring the caller's options in and carry the provider's answer out, so they are read
  // before they are overwritten below.
  Log(s, std::string("logon ") + profileName + (*flags & LOGON_NO_DIALOG ? " no-dialog" : ""));
  std::string resolve = Key(profile, name, "Resolve");
  if (!resolve.empty()) ResolveAtLogon(s, resolve);
  *flags = LOGON_SP_IDLE | LOGON_SP_POLL | LOGON_SP_RESOLVE;
  *out = s;
  return S_OK;
}

HRESULT AddressTypes(LPXPLOGON, ULONG* flags, ULONG* count, LPSTR** types, ULONG* uidCount, LPMAPIUID** uids) {
  // Static, because the caller receives pointers to the list and uses them after the return.
  static char smtp[] = "SMTP:";
  static LPSTR list[] = {smtp};
  *flags = 0;
  *count = 1;
  *types = list;
  *uidCount = 0;
  *uids = nullptr;
  return S_OK;
}

HRESULT RegisterRecipOptions(LPXPLOGON, ULONG, LPVOID* a, LPVOID* b, LPVOID* c, LPVOID* d, LPVOID* e, LPVOID* f) {
  *a = *b = *c = *d = *e = *f = nullptr;
  return S_OK;
}

HRESULT RegisterMessageOptions(LPXPLOGON, LPVOID* a, LPVOID* b, LPVOID* c, LPVOID* d, LPVOID* e, LPVOID* f, LPVOID* g) {
  *a = *b = *c = *d = *e = *f = *g = nullptr;
  return S_OK;
}

HRESULT TransportNotify(LPXPLOGON session, ULONG* flags, ULONG_PTR ref) {
  Session* s = Of(session);
  // The reference is the session pointer that SubmitMessage and StartMessage gave out. The flag is
  // acted on in StartMessage, between yields.
  if ((*flags & NOTIFY_CANCEL_MESSAGE) && ref == reinterpret_cast<ULONG_PTR>(s)) s->cancel = true;
  char line[64];
  snprintf(line, sizeof line, "notify %08lx", static_cast<unsigned long>(*flags));
  Log(s, line);
  return S_OK;
}

HRESULT Idle(LPXPLOGON, ULONG) { return S_OK; }

HRESULT TransportLogoff(LPXPLOGON session, ULONG) {
  Session* s = Of(session);
  // Logged first, as the log's name goes with the session; the caller's pointer is invalid after
  // this call.
  Log(s, "logoff");
  s->support->Release();
  delete s;
  return S_OK;
}

HRESULT SubmitMessage(LPXPLOGON session, ULONG, LPMESSAGE message, ULONG_PTR* ref, ULONG* retry) {
  Session* s = Of(session);
  if (s->busy) return MAPI_E_BUSY;
  *ref = reinterpret_cast<ULONG_PTR>(s);
  // With FailSubmissions at 2, the first two calls fail with a network error and the third writes
  // its file.
  if (s->failuresLeft > 0) {
    --s->failuresLeft;
    *retry = 300;
    Log(s, "submit failed");
    return MAPI_E_NETWORK_ERROR;
  }
  SizedSPropTagArray<1> tags = {1, {PR_SUBJECT}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  SCODE sc = message->GetProps(tags.get(), &count, &values);
  // Only S_OK means that the value is a string. It is copied out before the values are freed.
  std::string subject = sc == S_OK ? values[0].Value.lpszA : "";
  if (values) s->free(values);
  // Numbers start at 1 in each session, so a later session with the same outbox writes over the
  // earlier files. A failed open uses up its number as well.
  std::string path = s->outbox + "\\" + std::to_string(++s->sent) + ".sent";
  FILE* f = fopen(path.c_str(), "w");
  if (!f) return MAPI_E_DISK_ERROR;
  fprintf(f, "%s\n", subject.c_str());
  fclose(f);
  Log(s, "submit " + subject);
  return S_OK;
}

HRESULT EndMessage(ULONG_PTR, ULONG* flags) {
  *flags = 0;
  return S_OK;
}

HRESULT Poll(LPXPLOGON session, ULONG* count) {
  Session* s = Of(session);
  *count = static_cast<ULONG>(Waiting(s).size());
  Log(s, "poll " + std::to_string(*count));
  return S_OK;
}

// Reads the first waiting file into the message, yielding as a module waiting on the network does.
HRESULT StartMessage(LPXPLOGON session, ULONG, LPMESSAGE message, ULONG_PTR* ref) {
  Session* s = Of(session);
  *ref = reinterpret_cast<ULONG_PTR>(s);
  // Cleared for each reception, so that an earlier cancellation does not stop this one.
  s->cancel = false;
  std::vector<std::string> waiting = Waiting(s);
  if (waiting.empty()) return XP_NOTHING_RECEIVED;
  for (int i = 0; i < s->yields; ++i) {
    SCODE answer = s->support->SpoolerYield(0);
    // A cancellation can arrive as the answer to the yield or through TransportNotify while
    // yielding. Either way the file stays in the mailbox, and a later call finds it again.
    if (answer == MAPI_W_CANCEL_MESSAGE || s->cancel) {
      Log(s, "start cancelled");
      return MAPI_E_USER_CANCEL;
    }
    if (answer != S_OK) {
      Log(s, "start stopped");
      return XP_NOTHING_RECEIVED;
    }
  }
  std::string path = s->mailbox + "\\" + waiting.front();
  // Binary mode keeps the body's line ends as they are, which is why the subject's "\r" is removed
  // by hand below.
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return MAPI_E_DISK_ERROR;
  std::string text;
  char chunk[512];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
  fclose(f);
  size_t eol = text.find('\n');
  // "Hi\r\nText" breaks at 3 and gives the subject "Hi" and the body "Text"; a file without a line
  // break is all subject.
  std::string subject = text.substr(0, eol == std::string::npos ? text.size() : eol);
  if (!subject.empty() && subject.back() == '\r') subject.pop_back();
  std::string body = eol == std::string::npos ? "" : text.substr(eol + 1);
  SPropValue props[2] = {};
  props[0].ulPropTag = PR_SUBJECT;
  // The values point into the two strings, which must stay unchanged until SetProps returns.
  props[0].Value.lpszA = const_cast<LPSTR>(subject.c_str());
  props[1].ulPropTag = PR_BODY;
  props[1].Value.lpszA = const_cast<LPSTR>(body.c_str());
  SCODE sc = message->SetProps(2, props, nullptr);
  if (sc == S_OK) sc = message->SaveChanges(0);
  // The file goes only once the message is saved, so after a failure it is still waiting for the
  // next attempt.
  if (sc == S_OK) DeleteFileA(path.c_str());
  Log(s, "start " + subject);
  return sc;
}

// The caller finds each function by its place in the table, so the order must match
// XPProviderTable.
const XPProviderTable kTable = {DeinitTransport,        TransportLogon,  AddressTypes, RegisterRecipOptions,
                                RegisterMessageOptions, TransportNotify, Idle,         TransportLogoff,
                                SubmitMessage,          EndMessage,      Poll,         StartMessage};

}  // namespace

extern "C" HRESULT _InitTransport(ULONG, ULONG spiVersion, ULONG* providerVersion, const XPProviderTable** table) {
  *providerVersion = TESTXP_VERSION;
  *table = &kTable;
  // Only an exact version match is accepted, though both outputs are filled in either case.
  return spiVersion == SPI_VERSION ? S_OK : MAPI_E_VERSION;
}
