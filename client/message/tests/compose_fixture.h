// The compose window's fixtures: the client started on the user "anne" with the default store open and BOOK.DLL
// as the session's address book, and the same with the transport, SMTP.DLL to the tests' Exim and POP3.DLL
// from the Dovecot fixture's mailbox "composed".
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "client_program.h"
#include "compose_frame.h"
#include "folder_lists.h"
#include "message_doc.h"
#include "password_cipher.h"
#include "resource.h"
#include "settings_file.h"

const int kPickName = 5110;  // the address book's choice among several matching names

// What a submitted message holds.
struct Queued {
  std::string subject, body;
  std::vector<std::string> recipients;  // "type name <address>"
  // Starts at a value that no real length has, so a message without a sent-folder property differs
  // from one whose identifier is present but empty. A cancelled folder choice is expected to give
  // 0, not 0xFFFFFFFF.
  ULONG sentFolderLength = 0xFFFFFFFF;
  ULONG attachments = 0;
};

// MAPI answers a property it can't supply with an error type in the tag, so the tag no longer
// equals the one asked for. Comparing the whole tag keeps the error code in the union from being
// read as a string pointer; such a property reads as "".
inline std::string TextOf(const SPropValue& value, ULONG tag) {
  return value.ulPropTag == tag && value.Value.lpszA ? value.Value.lpszA : "";
}

// Binary mode keeps "\n" as a single byte, so a test decides the line ends itself. The temporary
// stream closes at the end of the statement, so the file is complete when the client reads it.
inline void WriteFileText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class ComposeWindow : public ClientProgram {
 protected:
  void SetUp() override {
    ClientProgram::SetUp();
    // A failed ASSERT leaves just the function it stands in, so the base's failure has to be asked
    // for here before the client is started.
    if (HasFatalFailure()) return;
    StartClient();
  }
  // Kept apart from SetUp so that a derived fixture can prepare files and profile keys between the
  // base's set-up and the client's start.
  void StartClient() {
    ASSERT_TRUE(Start("/n anne"));
    TheMainWindow->OpenStoreAtStartup();
    ASSERT_NE(CurrentStore, nullptr);
    ASSERT_NE(MapiAddressBook, nullptr);
    Setting("environment", "animate_sent", "0");
    template_ = new CMultiDocTemplate(IDR_COMPOSE, RUNTIME_CLASS(CDoc), RUNTIME_CLASS(CComposeFrame),
                                      RUNTIME_CLASS(CFrameView));
  }
  void TearDown() override {
    // The handle is tested rather than frame_, because a test may already have closed the window
    // and the frame object with it. The window and its pending messages go before the template,
    // which the open document still points to.
    if (::IsWindow(window_)) ::DestroyWindow(window_);
    PumpPending();
    delete template_;
    ClientProgram::TearDown();
  }

  // Remembers the window it opened last; AddToBook, Fill and ListNames work on that one, so a test
  // calls Open first. A frame of another class makes the cast, and so the result, null.
  CComposeFrame* Open() {
    CDocument* doc = template_->OpenDocumentFile(nullptr);
    PumpPending();
    if (!doc) return nullptr;
    POSITION at = doc->GetFirstViewPosition();
    frame_ = dynamic_cast<CComposeFrame*>(doc->GetNextView(at)->GetParentFrame());
    window_ = frame_ ? frame_->m_hWnd : nullptr;
    return frame_;
  }

  void AddToBook(const char* name, const char* address) {
    ULONG length = 0;
    LPENTRYID id = nullptr;
    ASSERT_EQ(frame_->AddToAddressBook(name, address, &length, &id), 0) << name;
    // The new entry's identifier comes back in a MAPI buffer that the caller must free; the tests
    // have no use for it.
    Mapi.freeBuffer(id);
  }

  // Replaces all four texts. Leaving out cc empties that field, so nothing stays there from an
  // earlier Fill.
  void Fill(const char* to, const char* subject, const char* body, const char* cc = "") {
    frame_->to_.SetWindowText(to);
    frame_->subject_.SetWindowText(subject);
    frame_->cc_.SetWindowText(cc);
    frame_->View()->SetWindowText(body);
  }

  // The messages waiting in the store's outgoing queue, in order.
  std::vector<Queued> Queue() {
    std::vector<Queued> out;
    LPMAPITABLE table = nullptr;
    // A queue that can't be opened looks the same as an empty one to the caller.
    if (CurrentStore->GetOutgoingQueue(0, &table) != S_OK) return out;
    LPSRowSet rows = nullptr;
    table->QueryRows(1000, 0, &rows);
    for (ULONG r = 0; rows && r < rows->cRows; ++r) {
      for (ULONG v = 0; v < rows->aRow[r].cValues; ++v) {
        const SPropValue& id = rows->aRow[r].lpProps[v];
        // No columns were chosen for this table, so the identifier is looked for by its tag and
        // not by its position.
        if (id.ulPropTag != PR_ENTRYID) continue;
        ULONG type = 0;
        LPUNKNOWN object = nullptr;
        if (CurrentStore->OpenEntry(id.Value.bin.cb, reinterpret_cast<LPENTRYID>(id.Value.bin.lpb), nullptr, 0, &type,
                                    &object) == S_OK)
          out.push_back(Read(static_cast<LPMESSAGE>(object)));
        if (object) object->Release();
      }
      // Each row's property array is a separate allocation, so it is freed here, and the row set
      // itself after the loop.
      Mapi.freeBuffer(rows->aRow[r].lpProps);
    }
    if (rows) Mapi.freeBuffer(rows);
    table->Release();
    return out;
  }

  static Queued Read(LPMESSAGE message) {
    Queued queued;
    SizedSPropTagArray<3> tags = {3, {PR_SUBJECT, PR_BODY, PR_SENTMAIL_ENTRYID}};
    ULONG count = 0;
    LPSPropValue values = nullptr;
    // The values come back in the order of the tags, with an error entry for a missing one, so the
    // fixed indexes below hold. A missing property also turns the result into a warning, so the
    // array is tested instead of the return code.
    message->GetProps(tags.get(), &count, &values);
    if (values) {
      queued.subject = TextOf(values[0], PR_SUBJECT);
      queued.body = TextOf(values[1], PR_BODY);
      if (values[2].ulPropTag == PR_SENTMAIL_ENTRYID) queued.sentFolderLength = values[2].Value.bin.cb;
      Mapi.freeBuffer(values);
    }
    LPMAPITABLE table = nullptr;
    if (message->GetAttachmentTable(0, &table) == S_OK) {
      table->GetRowCount(0, &queued.attachments);
      table->Release();
      table = nullptr;
    }
    LPSRowSet rows = nullptr;
    SizedSPropTagArray<3> columns = {3, {PR_RECIPIENT_TYPE, PR_DISPLAY_NAME, PR_EMAIL_ADDRESS}};
    if (message->GetRecipientTable(0, &table) == S_OK) {
      // Fixes the column order, so v[0] is the type, v[1] the name and v[2] the address in each
      // row below.
      table->SetColumns(columns.get(), 0);
      table->QueryRows(100, 0, &rows);
      for (ULONG r = 0; rows && r < rows->cRows; ++r) {
        const SPropValue* v = rows->aRow[r].lpProps;
        std::string line = std::to_string(v[0].Value.l) + " " + TextOf(v[1], PR_DISPLAY_NAME);
        std::string address = TextOf(v[2], PR_EMAIL_ADDRESS);
        if (!address.empty()) line += " <" + address + ">";
        queued.recipients.push_back(line);
        Mapi.freeBuffer(rows->aRow[r].lpProps);
      }
      if (rows) Mapi.freeBuffer(rows);
      table->Release();
    }
    return queued;
  }

  // The names of the window's current list, "type name" with "+id" when the entry has an identifier.
  std::vector<std::string> ListNames() {
    std::vector<std::string> names;
    // This is the list held by the window, before anything is submitted; Queue shows what reached
    // the store.
    LPADRLIST list = frame_->RecipientList();
    for (ULONG c = 0; list && c < list->cComponents; ++c) {
      // A component may be null or have no entries, as for a Cc field holding just separators;
      // both add no names.
      for (ULONG e = 0; list->aComponents[c] && e < list->aComponents[c]->cEntries; ++e) {
        const ADRENTRY& entry = list->aComponents[c]->aEntries[e];
        std::string name, id, type;
        for (ULONG v = 0; v < entry.cValues; ++v) {
          const SPropValue& value = entry.rgPropVals[v];
          if (value.ulPropTag == PR_DISPLAY_NAME) name = TextOf(value, PR_DISPLAY_NAME);
          if (value.ulPropTag == PR_RECIPIENT_TYPE) type = std::to_string(value.Value.l);
          // An identifier of length 0 counts as none, so the name is listed as unresolved: "1 eve"
          // against "1 Dora +id".
          if (value.ulPropTag == PR_ENTRYID && value.Value.bin.cb) id = " +id";
          if (value.ulPropTag == PR_EMAIL_ADDRESS) id += " <" + TextOf(value, PR_EMAIL_ADDRESS) + ">";
        }
        names.push_back(type + " " + name + id);
      }
    }
    return names;
  }

  CMultiDocTemplate* template_ = nullptr;
  CComposeFrame* frame_ = nullptr;
  HWND window_ = nullptr;  // the frame deletes itself with its window
};

// The real road: the profile names the transport with SMTP.DLL to the tests' Exim, which delivers into the
// Dovecot fixture's mailbox "composed", and POP3.DLL fetching that mailbox; the spooler runs in this
// program's message loop.
class ComposeSending : public ComposeWindow {
 protected:
  void SetUp() override {
    // Skips ComposeWindow's SetUp, which would start the client before the modules and the
    // transport's profile keys are in place.
    ClientProgram::SetUp();
    if (HasFatalFailure()) return;
    std::string failed;
    ASSERT_TRUE(programs_->Copy(CORVAN_BIN_DIR, {"XPORT.DLL", "TCPLINK.DLL", "POP3.DLL", "SMTP.DLL"}, failed))
        << failed;
    std::string profile = folder_ + "anne\\user.prf";
    ProfileKey("Transports", "NumberOfTransports", "1");
    ProfileKey("Transports", "Transport1", "Internet");
    ProfileKey("Internet", "CurrentSend", "SMTP");
    ProfileKey("Internet", "CurrentRecv", "POP3");
    ProfileKey("Internet", "MailAddress", "composed@corvan.test");
    ProfileKey("Internet", "RealName", "Anne");
    ProfileKey("SMTP", "DLLName", "SMTP.DLL");
    ProfileKey("SMTP", "HostName", "127.0.0.1");
    ProfileKey("POP3", "HostName", "127.0.0.1");
    ProfileKey("POP3", "LoginName", "composed");
    ProfileKey("POP3", "LeaveMail", "0");
    ProfileKey("POP3", "PollTime", "1");
    // The key is derived from the profile's path too, so the password is enciphered for this very
    // file.
    ProfileKey(
        "POP3", "Password",
        EncipherPassword("secret", MakePasswordKey("Mail Corvan POP3 Transport Module", profile), "POP3").c_str());
    ComposeWindow::StartClient();
  }

  // A mailbox file that doesn't exist yet reads as empty text, so a test can poll before the first
  // delivery.
  std::string Mailbox() {
    std::ifstream in(std::string(CORVAN_DOVECOT_DIR) + "/home/composed/inbox", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Pumps the spooler's loop until `done` holds or a minute has passed.
  template <typename Done>
  bool PumpUntil(Done done) {
    // The unsigned difference stays right even when the tick count wraps to 0 during the wait.
    DWORD start = GetTickCount();
    while (!done()) {
      if (GetTickCount() - start > 60000) return false;
      // Sleeping alone would bring nothing forward, since the spooler needs this thread's messages
      // and idle calls; the pause just keeps the loop from spinning.
      PumpPending();
      ShellApp().OnIdle(0);
      Sleep(50);
    }
    return true;
  }

  // A folder found by its name, opened; none when there is none.
  LPMAPIFOLDER OpenFolder(const char* folderName) {
    CEntryID id;
    if (ChooseFolder(folderName, id) != 0) return nullptr;
    ULONG type = 0;
    LPUNKNOWN object = nullptr;
    if (CurrentStore->OpenEntry(id.Length(), reinterpret_cast<LPENTRYID>(const_cast<uint8_t*>(id.Bytes())), nullptr, 0,
                                &type, &object) != S_OK)
      return nullptr;
    // The caller owns the reference and must release the folder, as Subjects does.
    return static_cast<LPMAPIFOLDER>(object);
  }

  // The subjects of a folder found by its name.
  std::vector<std::string> Subjects(const char* folderName) {
    std::vector<std::string> subjects;
    LPMAPIFOLDER folder = OpenFolder(folderName);
    // A missing folder gives an empty list, just as an empty folder does, which suits polling with
    // PumpUntil.
    if (!folder) return subjects;
    LPMAPITABLE table = nullptr;
    SizedSPropTagArray<1> columns = {1, {PR_SUBJECT}};
    if (folder->GetContentsTable(0, &table) == S_OK) {
      // With one column chosen, the subject is lpProps[0]; a message without one adds an empty
      // string.
      table->SetColumns(columns.get(), 0);
      LPSRowSet rows = nullptr;
      table->QueryRows(1000, 0, &rows);
      for (ULONG r = 0; rows && r < rows->cRows; ++r) {
        subjects.push_back(TextOf(rows->aRow[r].lpProps[0], PR_SUBJECT));
        Mapi.freeBuffer(rows->aRow[r].lpProps);
      }
      if (rows) Mapi.freeBuffer(rows);
      table->Release();
    }
    folder->Release();
    return subjects;
  }
};
