/*
 * Delivers a message by collecting its recipients' SMTP paths, writing it to a temporary file and
 * handing both to the SMTP session. Initialise must succeed before Logon or Deliver does anything,
 * and Logon gives the network object the server's name and port. The session calls back into this
 * object to yield and to report refused replies. A shared cancel flag, set by Cancel and cleared
 * at the start of each delivery, is how a running transaction learns that it should stop.
 */
#include "smtp_module.h"

#include "address_search.h"
#include "boundary.h"
#include "cmime_save.h"
#include "mime_box_host.h"
#include "module_library.h"
#include "smtp_address.h"
#include "smtp_app.h"
#include "xport_catalogue.h"

namespace {

constexpr int kCodeReply = 1501;
constexpr int kCodeRecipients = 1502;
constexpr int kCodeNotSaved = 1503;

std::string ProfileString(const char* profile, const char* section, const char* key, const char* defaultValue) {
  char value[256] = "";
  GetPrivateProfileStringA(section, key, defaultValue, value, sizeof value, profile);
  return value;
}

// A recipient without a type counts as SMTP, and case does not matter: "", "smtp" and "SMTP:"
// pass, while "FAX" does not.
bool IsSmtpType(const std::string& type) {
  return type.empty() || lstrcmpiA(type.c_str(), "SMTP") == 0 || lstrcmpiA(type.c_str(), "SMTP:") == 0;
}

}  // namespace

CSMTP::CSMTP(CXportSupport* support, const char* section) : CLogonObject(support), section_(section) {}

CSMTP::~CSMTP() {
  // Quit still talks through the network object, so it has to come before Destroy.
  if (session_) session_->Quit();
  if (m_pNetwork) m_pNetwork->Destroy();
}

void WINAPI CSMTP::Destroy() { delete this; }

// The methods the transport calls: each ends in its failure when something is thrown.
int WINAPI CSMTP::Initialise() try {
  m_pNetwork = MakeModuleNetwork(m_pSupport);
  if (!m_pNetwork) return 0;
  session_ = std::make_unique<SmtpSession>(m_pNetwork, this);
  // Set last, so that a failure or exception above leaves Logon and Deliver refusing to run.
  initialised_ = true;
  return 1;
} catch (...) {
  boundary::CaughtOutOfMemory();
  return 0;
}

int WINAPI CSMTP::Logon(int) try {
  if (!initialised_) return 0;
  hostName_ = ProfileString(m_pSupport->m_pszProfileFile, section_, "HostName", kDefaultHostName);
  return m_pNetwork->Prepare("smtp", 25, hostName_.c_str()) ? 1 : 0;
} catch (...) {
  boundary::CaughtOutOfMemory();
  return 0;
}

void WINAPI CSMTP::Cancel(int now) try {
  cancel_ = true;
  // Drop closes a connection kept open between two messages. A transaction under way ends through
  // cancel_, which the session checks between commands and data blocks.
  if (now && session_) session_->Drop();
} catch (...) {
  boundary::CaughtOutOfMemory();
}

// Takes the first usable name: the configured one, the network's own, then "localhost". SmtpPath
// serves only as a check here; the bare name is returned, because it goes into the EHLO line
// without angle brackets.
std::string CSMTP::HelloName() const {
  const char* configured = m_pSupport->m_pszHostName;
  if (configured && *configured && SmtpPath(configured)) return configured;
  char name[256] = "";
  m_pNetwork->HostName(name, sizeof name);
  return *name && SmtpPath(name) ? name : "localhost";
}

// All or nothing: one recipient without a usable SMTP address stops the loop and fails the whole
// message, so that it never goes to just some of them. On failure the vector may hold the paths
// found so far.
bool CSMTP::Recipients(IMessage* message, std::vector<std::string>* paths) {
  paths->clear();
  LPMAPITABLE table = nullptr;
  if (FAILED(message->GetRecipientTable(0, &table)) || !table) {
    ModuleError(CatalogueText(IDS_NO_RECIPIENT_LIST), kCodeRecipients);
    return false;
  }
  // The order here fixes the indexes below: v[1] is the address, v[2] its type, v[3] the entry id.
  // MAPI returns a property it lacks with an error tag in the same place, hence the tag checks
  // before each value is read.
  SizedSPropTagArray<4> columns = {4, {PR_RECIPIENT_TYPE, PR_EMAIL_ADDRESS, PR_ADDRTYPE, PR_ENTRYID}};
  LPSRowSet rows = nullptr;
  bool usable = SUCCEEDED(table->SetColumns(columns.get(), 0)) && SUCCEEDED(table->QueryRows(0x7FFFFFFF, 0, &rows)) &&
                rows != nullptr;
  IAddrBook* book = nullptr;
  MapiAllocators allocators{m_pSupport->m_pfnAllocateBuffer, m_pSupport->m_pfnAllocateMore,
                            m_pSupport->m_pfnFreeBuffer};
  // usable is tested first because rows may be null when it is false.
  for (ULONG r = 0; usable && r < rows->cRows; ++r) {
    const SPropValue* v = rows->aRow[r].lpProps;
    std::string address = v[1].ulPropTag == PR_EMAIL_ADDRESS && v[1].Value.lpszA ? v[1].Value.lpszA : "";
    std::string type = v[2].ulPropTag == PR_ADDRTYPE && v[2].Value.lpszA ? v[2].Value.lpszA : "";
    if (address.empty() && v[3].ulPropTag == PR_ENTRYID && v[3].Value.bin.lpb) {
      // An address book entry that the recipient names.
      if (!book && m_pSupport->m_pMAPISupport) m_pSupport->m_pMAPISupport->OpenAddressBook(nullptr, 1, &book);
      mime::CMimeBoxHost boxes(m_pSupport->m_pMAPISupport);
      mime::MimeContext context(&boxes, mime::CMime::Settings().warningFlags, false);
      std::vector<uint8_t> id(v[3].Value.bin.lpb, v[3].Value.bin.lpb + v[3].Value.bin.cb);
      std::optional<mime::BookEntryDetails> entry = mime::GetAddressBookEntry(book, id, allocators, context);
      if (entry) {
        address = entry->address;
        type = entry->addressType;
      }
    }
    std::optional<std::string> path = IsSmtpType(type) ? SmtpPath(address) : std::nullopt;
    if (path) {
      paths->push_back(*path);
    } else {
      usable = false;
    }
  }
  if (rows) {
    // Each row's property array is an allocation of its own and has to be freed before the row set
    // that points to it.
    for (ULONG r = 0; r < rows->cRows; ++r) allocators.freeBuffer(rows->aRow[r].lpProps);
    allocators.freeBuffer(rows);
  }
  if (book) book->Release();
  table->Release();
  if (!usable || paths->empty()) {
    ModuleError(CatalogueText(IDS_NO_RECIPIENT_LIST), kCodeRecipients);
    return false;
  }
  return true;
}

SCODE WINAPI CSMTP::Deliver(IMessage* message) try {
  cancel_ = false;
  if (!initialised_ || !message) return kStatusNetworkError;
  SmtpEnvelope envelope;
  if (!Recipients(message, &envelope.recipients)) return kStatusRefused;
  const char* mailAddress = m_pSupport->m_pszMailAddress ? m_pSupport->m_pszMailAddress : "";
  std::optional<std::string> from = SmtpPath(mailAddress);
  // Without a valid sender address the envelope carries the empty path "<>", which SMTP allows,
  // and the writer below gets an empty address too.
  envelope.from = from ? *from : "<>";
  envelope.helloName = HelloName();

  std::string file = NewTemporaryFile("SMTP");
  bool written = false;
  if (!file.empty()) {
    mime::CMimeSave writer(m_pSupport->m_pMAPISupport, section_, m_pSupport->m_pszRealName, from ? mailAddress : "");
    written = writer.SaveMessageFile(message, file, true, false);
  }
  // Covers both a missing temporary file name and a failed save; a partly written file is removed.
  if (!written) {
    if (!file.empty()) DeleteFileA(file.c_str());
    ModuleError(CatalogueText(IDS_NOT_SAVED_TO_TEMPORARY_FILE), kCodeNotSaved);
    return kStatusDiskError;
  }
  // cancel_ goes by reference, so a Cancel that arrives during the send is seen.
  SCODE status = session_->Send(envelope, file, cancel_);
  DeleteFileA(file.c_str());
  return status;
} catch (...) {
  return boundary::FailureStatus();
}

std::string CSMTP::CatalogueText(int id) const { return ModuleText(m_pSupport->m_pApp->m_hResInstance, id); }

void CSMTP::ModuleError(const std::string& text, int code) const {
  m_pSupport->m_pApp->ModuleError(m_pSupport->m_hWnd, text.c_str(), code);
}

SCODE CSMTP::YieldToSpooler() { return m_pSupport->Yield(0); }

void CSMTP::ReplyRefused(const std::string&, const SmtpReply& reply) {
  // A reply with code 550 and text "No such user" is shown as "550 No such user", cut at 200
  // characters.
  std::string server = std::to_string(reply.code) + " " + reply.text;
  if (server.size() > 200) server.resize(200);
  ModuleError(CatalogueText(IDS_UNEXPECTED_SMTP_REPLY) + "\n\"" + server + "\"", kCodeReply);
}
