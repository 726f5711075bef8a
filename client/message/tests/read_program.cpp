/*
 * Drives the client from outside, through window messages and direct calls on the message store,
 * and reads back what its windows show. StartWith comes first: it starts the client, writes the
 * messages into the store through AddMail and keeps their entry identifiers in ids_, in the order
 * given. Open then selects a line, sends the open command and picks the topmost window found by
 * Readers. The services in TheReaderListServices are shared by the whole program, so they are
 * emptied before and after each test.
 */
#include "read_program.h"

#include <cstring>

#include "resource.h"

namespace {

// Passes one group per recipient type, each with a single entry of two properties. Group lays out
// its one entry in place so that it can be read as an ADRLISTCOMP.
void AddRecipients(LPMESSAGE message, const char* to, const char* cc) {
  struct Group {
    ULONG type, count;
    ADRENTRY entry;
  };
  SPropValue toProps[2] = {}, ccProps[2] = {};
  toProps[0].ulPropTag = ccProps[0].ulPropTag = PR_DISPLAY_NAME;
  toProps[0].Value.lpszA = const_cast<char*>(to);
  ccProps[0].Value.lpszA = const_cast<char*>(cc);
  toProps[1].ulPropTag = ccProps[1].ulPropTag = PR_RECIPIENT_TYPE;
  toProps[1].Value.l = MAPI_TO;
  ccProps[1].Value.l = MAPI_CC;
  Group toGroup = {MAPI_TO, 1, {1, 2, toProps}}, ccGroup = {MAPI_CC, 1, {1, 2, ccProps}};
  struct {
    ULONG cComponents;
    // Without a cc the count is 1, so the second group, whose name is then null, is not part of
    // the list.
    LPADRLISTCOMP aComponents[2];
  } list = {cc ? 2u : 1u, {reinterpret_cast<LPADRLISTCOMP>(&toGroup), reinterpret_cast<LPADRLISTCOMP>(&ccGroup)}};
  message->ModifyRecipients(MODRECIP_ADD, reinterpret_cast<LPADRLIST>(&list));
}

}  // namespace

void ReadWindow::SetUp() {
  MailboxProgram::SetUp();
  if (HasFatalFailure()) return;
  StartedReplies().clear();
  TheReaderListServices = ReaderListServices();
}

void ReadWindow::TearDown() {
  TheReaderListServices = ReaderListServices();
  MailboxProgram::TearDown();
}

CMessageList* ReadWindow::StartWith(const std::vector<Mail>& mails) {
  // A test may start the client several times on the same store. The earlier messages stay there,
  // but ids_ holds only those of the latest start.
  ids_.clear();
  if (!Start()) return nullptr;
  for (const Mail& mail : mails) ids_.push_back(AddMail(mail));
  CMessageList* list = ListOf("\\IN-TRAY");
  if (list) Select(list, {});
  return list;
}

std::string ReadWindow::AddMail(const Mail& mail) {
  LPMAPIFOLDER folder = Folder("IN-TRAY");
  LPMESSAGE message = nullptr;
  folder->CreateMessage(nullptr, 0, &message);
  std::vector<SBinary> lines;
  for (const char* line : mail.headerLines)
    lines.push_back({static_cast<ULONG>(strlen(line) + 1), reinterpret_cast<LPBYTE>(const_cast<char*>(line))});
  SPropValue values[5] = {};
  values[0].ulPropTag = PR_SUBJECT;
  values[0].Value.lpszA = const_cast<char*>(mail.subject);
  values[1].ulPropTag = PR_SENDER_NAME;
  values[1].Value.lpszA = const_cast<char*>("Bob");
  values[2].ulPropTag = PR_CLIENT_SUBMIT_TIME;
  // Units of 100 ns counted from 1970, not from 1601 as in a usual FILETIME: divided by 10,000,000
  // this is 1,700,000,000 seconds, or 22:13:20 GMT on that day.
  uint64_t when = 17000000000000000ULL;  // 14 Nov 2023, as the engine stores times
  values[2].Value.ft = {DWORD(when), DWORD(when >> 32)};
  values[3].ulPropTag = PR_BODY;
  values[3].Value.lpszA = const_cast<char*>(mail.body);
  // The low half, 0x1102, is the type PT_MV_BINARY, which is why the value goes into MVbin.
  values[4].ulPropTag = 0x81801102;
  values[4].Value.MVbin = {static_cast<ULONG>(lines.size()), lines.data()};
  // With no header lines the fifth value is left out, so the message lacks the property instead of
  // having an empty one.
  message->SetProps(lines.empty() ? 4 : 5, values, nullptr);
  AddRecipients(message, mail.to, mail.cc);
  // The message stays open after saving because its entry identifier is still to be taken from it.
  message->SaveChanges(KEEP_OPEN_READWRITE);
  folder->Release();
  return EntryIdOfReleased(message);
}

// Opens the message afresh, so the answer comes from the store and not from the list or a window.
// A message that cannot be opened counts as unread.
bool ReadWindow::ReadInStore(const std::string& id) {
  ULONG type = 0;
  LPMESSAGE message = nullptr;
  CurrentStore->OpenEntry(static_cast<ULONG>(id.size()), reinterpret_cast<LPENTRYID>(const_cast<char*>(id.data())),
                          nullptr, 0, &type, reinterpret_cast<LPUNKNOWN*>(&message));
  if (!message) return false;
  SizedSPropTagArray<1> flags = {1, {PR_MESSAGE_FLAGS}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  message->GetProps(flags.get(), &count, &values);
  bool read = values && (values[0].Value.l & MSGFLAG_READ) != 0;
  if (values) Mapi.freeBuffer(values);
  message->Release();
  return read;
}

void ReadWindow::Select(CMessageList* list, const std::vector<int>& lines) {
  // Index -1 addresses all lines of a multiple-selection list box, so an empty vector just clears
  // the selection.
  list->List().SetSel(-1, FALSE);
  for (int line : lines) list->List().SetSel(line, TRUE);
  if (!lines.empty()) list->List().SetCaretIndex(lines.front());
}

std::vector<int> ReadWindow::Selected(CMessageList* list) {
  std::vector<int> lines;
  for (int line = 0; line < list->List().GetCount(); ++line)
    if (list->List().GetSel(line) > 0) lines.push_back(line);
  return lines;
}

std::vector<int> ReadWindow::OpenCounts(CMessageList* list) {
  std::vector<int> counts;
  for (int line = 0; line < list->List().GetCount(); ++line) counts.push_back(list->List().Entry(line)->openCount);
  return counts;
}

std::vector<CReadFrame*> ReadWindow::Readers() {
  std::vector<CReadFrame*> found;
  HWND client = ::FindWindowExA(TheMainWindow->m_hWnd, nullptr, "MDIClient", nullptr);
  // GetWindow walks the siblings from the top of the Z order down, which gives the order callers
  // rely on. Children of other kinds fail the cast and are skipped.
  for (HWND child = ::GetWindow(client, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    if (auto* reader = dynamic_cast<CReadFrame*>(CWnd::FromHandlePermanent(child))) found.push_back(reader);
  return found;
}

CReadFrame* ReadWindow::Open(CMessageList* list, int line) {
  Select(list, {line});
  list->SendMessage(WM_COMMAND, ID_OPEN_MESSAGE);
  PumpPending();
  std::vector<CReadFrame*> readers = Readers();
  return readers.empty() ? nullptr : readers.front();
}

std::string ReadWindow::Text(CWnd* window) {
  CString text;
  // A missing or destroyed window gives an empty text, so a comparison fails instead of the test
  // crashing.
  if (window && window->m_hWnd) window->GetWindowText(text);
  return text.str();
}

namespace {

// What a menu item or toolbar button of the command would show.
class StateProbe : public CCmdUI {
 public:
  void Enable(BOOL on) override {
    enabled = on;
    // Tells DoUpdate that a handler has decided; otherwise its fallback for commands without an
    // update handler would overwrite the state.
    m_bEnableChanged = TRUE;
  }
  void SetCheck(int) override {}
  void SetText(const char*) override {}
  BOOL enabled = FALSE;
};

}  // namespace

std::string ReadWindow::State(UINT command) {
  StateProbe probe;
  probe.m_nID = command;
  // The command is routed from the main window to its active child, so the window under test must
  // be active. TRUE grays a command that nothing handles.
  probe.DoUpdate(TheMainWindow, TRUE);
  return probe.enabled ? "enabled" : "grayed";
}
