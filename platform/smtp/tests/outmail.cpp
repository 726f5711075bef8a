// OUTMAIL.EXE <profile file> [/p password] /subject TEXT [/body FILE] [/to ADDR] [/cc ADDR] [/bcc ADDR]
//             [/attach FILE] [/ref FILE] [/embed SUBJECT] [/count N]
// Puts messages into the OUT-TRAY of the user's store and submits them, as a mail client would: the text
// from the file, the recipients by their addresses, attachments by value (/attach) or by reference (/ref)
// and an embedded message with a subject and a line of text (/embed). With /count N there are N such
// messages, their subjects numbered. Sent mail is to move to SENT. Exit status 0 when every message was
// submitted.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "convert.h"
#include "mapi_memory.h"
#include "mapisp_session.h"
#include "message_building.h"

namespace {

struct Options {
  std::string profile, password, subject, body;
  std::vector<std::pair<LONG, std::string>> recipients;
  std::vector<std::string> attach, refs, embed;
  int count = 1;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string BaseName(const std::string& path) {
  size_t slash = path.find_last_of("\\/:");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool Attach(IMessage* message, LONG method, const std::string& path) {
  ULONG number = 0;
  IAttach* attach = nullptr;
  if (message->CreateAttach(nullptr, 0, &number, &attach) != S_OK) return false;
  std::string name = BaseName(path);
  bool ok =
      SetLongProp(attach, PR_ATTACH_METHOD, method) == S_OK && SetTextProp(attach, PR_ATTACH_FILENAME, name) == S_OK;
  size_t dot = name.rfind('.');
  if (ok && dot != std::string::npos) ok = SetTextProp(attach, PR_ATTACH_EXTENSION, name.substr(dot)) == S_OK;
  if (ok && method == ATTACH_BY_VALUE) {
    ok = SetBinaryProp(attach, PR_ATTACH_DATA_BIN, ReadFile(path)) == S_OK;
  } else if (ok) {
    char full[MAX_PATH];
    GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    ok = SetTextProp(attach, PR_ATTACH_PATHNAME, full) == S_OK;
  }
  ok = ok && attach->SaveChanges(KEEP_OPEN_READWRITE) == S_OK;
  attach->Release();
  return ok;
}

bool Embed(IMessage* message, const std::string& subject) {
  ULONG number = 0;
  IAttach* attach = nullptr;
  if (message->CreateAttach(nullptr, 0, &number, &attach) != S_OK) return false;
  LPUNKNOWN object = nullptr;
  bool ok = SetLongProp(attach, PR_ATTACH_METHOD, ATTACH_EMBEDDED_MSG) == S_OK &&
            attach->OpenProperty(PR_ATTACH_DATA_OBJ, &IID_IMessage, 0, MAPI_CREATE | MAPI_MODIFY, &object) == S_OK;
  if (ok) {
    auto* inner = reinterpret_cast<IMessage*>(object);
    ok = SetTextProp(inner, PR_SUBJECT, subject) == S_OK &&
         SetTextProp(inner, PR_BODY, "Inside: " + subject + "\r\n") == S_OK &&
         inner->SaveChanges(KEEP_OPEN_READWRITE) == S_OK;
    inner->Release();
  }
  ok = ok && attach->SaveChanges(KEEP_OPEN_READWRITE) == S_OK;
  attach->Release();
  return ok;
}

// The folder of that name under the root, and its entry identifier.
LPMAPIFOLDER OpenFolder(LPMDB store, const char* name, std::string* entryId) {
  ULONG type = 0;
  LPUNKNOWN object = nullptr;
  if (store->OpenEntry(0, nullptr, nullptr, MAPI_MODIFY, &type, &object) != S_OK) return nullptr;
  auto* root = static_cast<LPMAPIFOLDER>(object);
  LPMAPITABLE table = nullptr;
  LPMAPIFOLDER out = nullptr;
  if (root->GetHierarchyTable(0, &table) == S_OK) {
    SizedSPropTagArray<2> columns = {2, {PR_DISPLAY_NAME, PR_ENTRYID}};
    LPSRowSet rows = nullptr;
    if (table->SetColumns(columns.get(), 0) == S_OK && table->QueryRows(100, 0, &rows) == S_OK) {
      for (ULONG r = 0; r < rows->cRows && !out; ++r) {
        const SPropValue* v = rows->aRow[r].lpProps;
        if (v[0].ulPropTag != PR_DISPLAY_NAME || lstrcmpA(v[0].Value.lpszA, name) != 0) continue;
        entryId->assign(reinterpret_cast<const char*>(v[1].Value.bin.lpb), v[1].Value.bin.cb);
        LPUNKNOWN folder = nullptr;
        if (store->OpenEntry(v[1].Value.bin.cb, reinterpret_cast<LPENTRYID>(v[1].Value.bin.lpb), nullptr, MAPI_MODIFY,
                             &type, &folder) == S_OK)
          out = static_cast<LPMAPIFOLDER>(folder);
      }
      mapicom::FreeRowSet(rows);
    }
    table->Release();
  }
  root->Release();
  return out;
}

bool ParseOptions(int argc, char** argv, Options& o) {
  if (argc < 2) return false;
  o.profile = argv[1];
  for (int i = 2; i + 1 < argc; i += 2) {
    std::string key = argv[i], value = argv[i + 1];
    if (key == "/p")
      o.password = value;
    else if (key == "/subject")
      o.subject = value;
    else if (key == "/body")
      o.body = ReadFile(value);
    else if (key == "/to")
      o.recipients.push_back({MAPI_TO, value});
    else if (key == "/cc")
      o.recipients.push_back({MAPI_CC, value});
    else if (key == "/bcc")
      o.recipients.push_back({MAPI_BCC, value});
    else if (key == "/attach")
      o.attach.push_back(value);
    else if (key == "/ref")
      o.refs.push_back(value);
    else if (key == "/embed")
      o.embed.push_back(value);
    else if (key == "/count")
      o.count = std::atoi(value.c_str());
    else
      return false;
  }
  return argc % 2 == 0 && !o.subject.empty() && o.count > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: OUTMAIL <profile file> [/p password] /subject TEXT [/body FILE] [/to ADDR] "
                 "[/cc ADDR] [/bcc ADDR] [/attach FILE] [/ref FILE] [/embed SUBJECT] [/count N]\n");
    return 2;
  }
  mapisp::Logon logon;
  std::string problem;
  if (!logon.Open(o.profile, o.password, problem)) {
    std::fprintf(stderr, "OUTMAIL: %s\n", problem.c_str());
    return 1;
  }
  std::string outId, sentId;
  LPMAPIFOLDER outTray = OpenFolder(logon.store(), "OUT-TRAY", &outId);
  LPMAPIFOLDER sent = OpenFolder(logon.store(), "SENT", &sentId);
  if (sent) sent->Release();
  if (!outTray) {
    std::fprintf(stderr, "OUTMAIL: the store has no OUT-TRAY\n");
    return 1;
  }
  int submitted = 0;
  for (int n = 1; n <= o.count; ++n) {
    LPMESSAGE message = nullptr;
    if (outTray->CreateMessage(nullptr, 0, &message) != S_OK) break;
    std::string subject = o.count > 1 ? o.subject + " " + std::to_string(n) : o.subject;
    bool ok = SetTextProp(message, PR_SUBJECT, subject) == S_OK;
    if (ok && !o.body.empty()) ok = SetTextProp(message, PR_BODY, o.body) == S_OK;
    for (auto& [type, address] : o.recipients) ok = ok && AddSmtpRecipient(message, type, address, address) == S_OK;
    for (const std::string& file : o.attach) ok = ok && Attach(message, ATTACH_BY_VALUE, file);
    for (const std::string& file : o.refs) ok = ok && Attach(message, ATTACH_BY_REFERENCE, file);
    for (const std::string& inner : o.embed) ok = ok && Embed(message, inner);
    if (ok && !sentId.empty()) {
      // Sent mail moves to SENT.
      SPropValue value = {};
      value.ulPropTag = PR_SENTMAIL_ENTRYID;
      value.Value.bin.cb = ULONG(sentId.size());
      value.Value.bin.lpb = reinterpret_cast<LPBYTE>(sentId.data());
      ok = message->SetProps(1, &value, nullptr) == S_OK;
    }
    ok = ok && message->SubmitMessage(0) == S_OK;
    message->Release();
    if (!ok) break;
    ++submitted;
  }
  outTray->Release();
  std::printf("OUTMAIL: %d submitted\n", submitted);
  return submitted == o.count ? 0 : 1;
}
