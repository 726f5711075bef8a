#include "cmime_save.h"

#include "address_search.h"
#include "header_table.h"
#include "header_writing.h"
#include "part_file.h"
#include "rfc822_scanner.h"
#include "saving_conversions.h"
#include "mime_tags.h"

#include <cstring>

namespace mime {

namespace {

// The message's own identifier, from Message-ID.
const ULONG kMessageIdentifier = HeaderTable[kRowMessageIdentifier].tag;
constexpr size_t kOutputBlock = 1 << 16;
constexpr UINT kBoundaryFormatId = 3000;
constexpr const char* kBoundaryFormat = "%li=_Mail_Corvan2_=%li";

// The rows of the header in the order they are written; row 85 writes the body and ends the walk.
constexpr int kHeaderSaveOrder[] = {kRowReturnPath,
                                    kRowReceived,
                                    kRowMessageId,
                                    kRowResentMessageId,
                                    kRowInReplyTo,
                                    kRowReferences,
                                    kRowKeywords,
                                    kRowEncrypted,
                                    kRowMessageFlags,
                                    kRowMessageSize,
                                    kRowMapiPriority,
                                    kRowMapiSensitivity,
                                    kRowMessageClass,
                                    kRowAltRecipAllowed,
                                    kRowReadReceiptTo,
                                    kRowReturnReceiptTo,
                                    kRowDeleteAfterSubmit,
                                    kRowExpiryDate,
                                    kRowDeliveryDate,
                                    kRowIcon,
                                    kRowMiniIcon,
                                    kRowSentMailEntryId,
                                    kRowNormalisedSubject,
                                    kRowSecurity,
                                    kRowReadReceipt,
                                    kRowDeliveryReceipt,
                                    kRowUpdatePab,
                                    kRowRcvdRepresentingName,
                                    kRowReceivedByName,
                                    kRowComments,
                                    kRowPriority,
                                    kRowSensitivity,
                                    kRowTo,
                                    kRowResentTo,
                                    kRowReplyTo,
                                    kRowResentReplyTo,
                                    kRowCc,
                                    kRowResentCc,
                                    kRowBcc,
                                    kRowResentBcc,
                                    kRowMimeVersion,
                                    kRowFrom,
                                    kRowResentFrom,
                                    kRowSender,
                                    kRowResentSender,
                                    kRowSubject,
                                    kRowDate,
                                    kRowResentDate,
                                    kRowMimeHeaderLines,
                                    kRowContentType};

const char* FileExceptionText(int cause) {
  switch (cause) {
    case CFileException::generic:
      return "File Exception: unspecified";
    case CFileException::fileNotFound:
      return "File not found";
    case CFileException::badPath:
      return "Bad path";
    case CFileException::accessDenied:
      return "Access denied";
    case CFileException::invalidFile:
      return "Invalid file";
    case CFileException::badSeek:
      return "Error trying to set the file pointer";
    case CFileException::hardIO:
      return "There was a hardware error";
    case CFileException::sharingViolation:
      return "SHARE.EXE was not loaded, or a shared region was locked";
    case CFileException::lockViolation:
      return "There was an attempt to access/lock a region that was already locked";
    case CFileException::diskFull:
      return "The disk is full";
    default:
      return "Unexpected error condition from Write";
  }
}

// The boundary format of the module the engine is linked into (string 3000), else the built-in one.
std::string LoadBoundaryFormat() {
  HMODULE module = nullptr;
  char text[128] = "";
  if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCSTR>(&LoadBoundaryFormat), &module) &&
      LoadStringA(module, kBoundaryFormatId, text, sizeof text) > 0)
    return text;
  return kBoundaryFormat;
}

int CompareTime64(const FILETIME& a, const FILETIME& b) {
  if (a.dwHighDateTime != b.dwHighDateTime) return a.dwHighDateTime < b.dwHighDateTime ? -1 : 1;
  if (a.dwLowDateTime != b.dwLowDateTime) return a.dwLowDateTime < b.dwLowDateTime ? -1 : 1;
  return 0;
}

uint64_t MailTime(const FILETIME& time) { return (uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime; }

uint64_t MailTimeNow() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  // Windows counts from 1601; the mail time from 1970, in whole seconds.
  uint64_t value = MailTime(now) - 116444736000000000ULL;
  return value - value % 10000000;
}

// The pieces of a names text cut at ";".
std::vector<std::string> NamePieces(const std::string& names) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    size_t semicolon = names.find(';', start);
    pieces.push_back(names.substr(start, semicolon == std::string::npos ? std::string::npos : semicolon - start));
    if (semicolon == std::string::npos) break;
    start = semicolon + 1;
  }
  return pieces;
}

}  // namespace

bool SaveOutput::Write(const char* data, size_t size) {
  if (failed_) return false;
  buffer_.append(data, size);
  return buffer_.size() < kOutputBlock || Flush();
}

bool SaveOutput::Flush() {
  if (failed_) return false;
  if (buffer_.empty()) return true;
  try {
    file_->Write(buffer_.data(), UINT(buffer_.size()));
  } catch (CFileException* error) {
    context_.Error(std::string("Error writing to data file. The error was :") + FileExceptionText(error->m_cause));
    error->Delete();
    failed_ = true;
  }
  buffer_.clear();
  return !failed_;
}

CMimeSave::CMimeSave(IXPSupport* support, const char* section, const char* userName, const char* userAddress)
    : CMime(support, section),
      userName_(userName != nullptr ? userName : ""),
      userAddress_(userAddress != nullptr ? userAddress : ""),
      boundaryFormat_(LoadBoundaryFormat()),
      context_(Context(false)) {
  LoadTablesWhenNamesChanged(context_);
}

CMimeSave::~CMimeSave() = default;

bool CMimeSave::SaveMessageFile(IMessage* message, const std::string& path, bool sending, bool reuse) {
  deliveryTime_ = 0;
  sending_ = sending;
  CFile file;
  CFileException error;
  if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary,
                 &error)) {
    context_.Error("SAVING: Error creating message file '" + path + "'\nError code: errno =" +
                   std::to_string(error.m_lOsError) + " (" + FileExceptionText(error.m_cause) + ")");
    return false;
  }
  bool saved = SaveMessage(message, &file, path.c_str(), sending, reuse);
  if (file.IsOpen()) {
    // Every byte is written by now, so the stamp stays; a flush to the disk is not needed for it.
    if (saved && deliveryTime_ != 0) {
      FILETIME stamp;
      uint64_t windowsTime = deliveryTime_ + 116444736000000000ULL;
      stamp.dwLowDateTime = DWORD(windowsTime);
      stamp.dwHighDateTime = DWORD(windowsTime >> 32);
      SetFileTime(file.m_hFile, nullptr, nullptr, &stamp);
    }
    file.Abort();
  }
  if (!saved) DeleteFileA(path.c_str());
  return saved;
}

bool CMimeSave::SaveMessage(IMessage* message, CFile* file, const char* path, bool sending, bool reuse) {
  SaveOutput output(file, context_);
  if (message == nullptr) {
    context_.Error("SAVING: Invalid Message Passed (SaveMessage)");
    return false;
  }
  // Mail cannot be sent without an originator; an embedded message has none of its own.
  if (sending && userAddress_.empty()) {
    context_.Error("SAVING: No mail address of the user to send from. (SaveMessage)");
    return false;
  }
  if (reuse && path != nullptr) {
    bool done = false;
    if (!ReuseMessageFile(message, path, file, &done)) return false;
    if (done) return true;
  }
  bool saved = SaveMessage(message, output, sending);
  return output.Flush() && saved;
}

bool CMimeSave::SaveMessage(IMessage* message, SaveOutput& output, bool sending) {
  resent_ = unsent_ = false;
  sending_ = sending;
  if (message == nullptr) {
    context_.Error("SAVING: Invalid Message Passed (SaveMessage)");
    return false;
  }
  message_ = message;
  output_ = &output;
  if (FAILED(message_->GetProps(nullptr, &propCount_, &props_)) || props_ == nullptr) {
    props_ = nullptr;
    propCount_ = 0;
    return false;
  }
  const SPropValue* flags = Find(PR_MESSAGE_FLAGS);
  unsent_ = flags != nullptr && (flags->Value.l & MSGFLAG_UNSENT) != 0;
  const SPropValue* client = Find(PR_CLIENT_SUBMIT_TIME);
  const SPropValue* original = Find(PR_ORIGINAL_SUBMIT_TIME);
  resent_ = original != nullptr && (client == nullptr || CompareTime64(original->Value.ft, client->Value.ft) != 0);
  bool written = Walk();
  Allocators().freeBuffer(props_);
  props_ = nullptr;
  propCount_ = 0;
  output_ = nullptr;
  return written && !output.Failed();
}

// The message was loaded from a file: that file becomes the output (moved, or copied where a move cannot
// be made). *done tells whether it did; otherwise the output is open anew for the walk.
bool CMimeSave::ReuseMessageFile(IMessage* message, const char* path, CFile* output, bool* done) {
  *done = false;
  SizedSPropTagArray<1> tags = {1, {PR_MIME_MESSAGE_FILE}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  std::string source;
  if (SUCCEEDED(message->GetProps(tags.get(), &count, &values)) && values != nullptr && count == 1 &&
      values[0].ulPropTag == PR_MIME_MESSAGE_FILE && values[0].Value.lpszA != nullptr)
    source = values[0].Value.lpszA;
  if (values != nullptr) Allocators().freeBuffer(values);
  if (source.empty()) return true;
  const UINT create = CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary;
  output->Close();
  DeleteFileA(path);
  if (MoveFileA(source.c_str(), path)) {
    *done = true;
    return true;
  }
  // The run time's EXDEV, ENOENT and EACCES of a rename.
  DWORD error = GetLastError();
  bool copyInstead = error == ERROR_NOT_SAME_DEVICE || error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
                     error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
  if (!copyInstead) {
    context_.Error("Unknown error while attempting to rename message file. (SaveMessage)");
    return false;
  }
  CMimePartFile window(context_);
  bool readable = window.SetFile(source, 0, CMimePartFile::kToEnd, false);
  if (!output->Open(path, create)) return false;
  if (readable && window.Open()) {
    std::vector<char> block(1 << 16);
    try {
      for (UINT got; (got = window.Read(block.data(), UINT(block.size()))) > 0;) output->Write(block.data(), got);
      *done = true;
    } catch (CFileException* failure) {
      failure->Delete();
      return false;
    }
  }
  return true;
}

bool CMimeSave::Walk() {
  for (int row : kHeaderSaveOrder) {
    if (row == kRowContentType) return SavingConversions(*this).ConvertMAPIMessage(message_, true, MapiPartDetails());
    WriteRow(row);
    if (output_->Failed()) return false;
  }
  return false;
}

const SPropValue* CMimeSave::Find(ULONG tag) const {
  for (ULONG i = 0; i < propCount_; ++i)
    if (props_[i].ulPropTag == tag) return &props_[i];
  return nullptr;
}

std::vector<uint8_t> CMimeSave::Bytes(ULONG tag) const {
  const SPropValue* value = Find(tag);
  if (value == nullptr || value->Value.bin.lpb == nullptr) return {};
  return std::vector<uint8_t>(value->Value.bin.lpb, value->Value.bin.lpb + value->Value.bin.cb);
}

std::string CMimeSave::Text(ULONG tag) const {
  const SPropValue* value = Find(tag);
  return value != nullptr && value->Value.lpszA != nullptr ? value->Value.lpszA : "";
}

bool CMimeSave::IsTrue(ULONG tag) const {
  const SPropValue* value = Find(tag);
  return value != nullptr && value->Value.b != 0;
}

bool CMimeSave::MessageProps(IMessage* message, LPSPropValue* values, ULONG* count, bool* owned) {
  if (message == message_ && props_ != nullptr) {
    *values = props_;
    *count = propCount_;
    *owned = false;
    return true;
  }
  *owned = true;
  *values = nullptr;
  *count = 0;
  return SUCCEEDED(message->GetProps(nullptr, count, values)) && *values != nullptr;
}

bool CMimeSave::WriteLine(const std::string& text, bool lineEnd) {
  if (!output_->Write(text)) return false;
  return !lineEnd || output_->Write("\r\n", 2);
}

bool CMimeSave::WriteBytes(const char* data, size_t size) { return output_->Write(data, size); }

bool CMimeSave::WriteHeaderField(int row, const std::string& text) {
  if (text.empty()) return true;
  if (!HeaderValueIsSafe(text, false)) {
    context_.Error(std::string("SAVING: A header field value holds a line break or a NUL - field not written. ") +
                   "(WriteHeaderField)");
    return true;
  }
  std::string line = row >= 0 ? std::string(HeaderTable[row].name) + " " + text : text;
  return WriteLine(line);
}

bool CMimeSave::WriteAddressField(int row, const std::vector<std::string>& addresses) {
  std::vector<std::string> safe;
  for (const std::string& address : addresses) {
    if (address.empty()) continue;
    if (!HeaderValueIsSafe(address, false)) {
      context_.Error("SAVING: An address holds a line break or a NUL - address not written. (WriteHeaderField)");
      continue;
    }
    safe.push_back(address);
  }
  if (safe.empty()) return false;
  WriteLine(FoldedAddressField(HeaderTable[row].name, safe));
  return true;
}

int CMimeSave::WriteKeptLines(int row) {
  const SPropValue* lines = Find(PR_MIME_HEADER_LINES);
  if (lines == nullptr) return 0;
  const char* name = HeaderTable[row].name;
  size_t length = std::strlen(name);
  int written = 0;
  for (ULONG i = 0; i < lines->Value.MVbin.cValues; ++i) {
    SBinary& value = lines->Value.MVbin.lpbin[i];
    if (value.lpb == nullptr || value.cb < length || value.lpb[0] == '*') continue;
    if (!StartsWithNoCase(std::string(reinterpret_cast<char*>(value.lpb), length).c_str(), name)) continue;
    std::string line;
    if (!KeptLineText(value.lpb, value.cb, &line)) {
      context_.Error("SAVING: A kept header line holds a line break or a NUL - line not written. (WriteRowValue)");
    } else {
      WriteLine(line);
      ++written;
    }
    value.lpb[0] = '*';
  }
  return written;
}

bool CMimeSave::WriteRowValue(int row) {
  ULONG tag = HeaderTable[row].tag;
  if (tag == PR_MIME_HEADER_LINES) return WriteKeptLines(row) > 0;
  const SPropValue* value = Find(tag);
  if (value == nullptr) return false;
  switch (PROP_TYPE(tag)) {
    case PT_LONG:
      return WriteHeaderField(row, std::to_string(value->Value.l));
    case PT_BOOLEAN:
      return WriteHeaderField(row, value->Value.b ? "Yes" : "No");
    case PT_STRING8: {
      std::string text = value->Value.lpszA != nullptr ? value->Value.lpszA : "";
      if (row == kRowSubject) text = EncodeTextStringForInternet(text, true, false, context_);
      return WriteHeaderField(row, text);
    }
    case PT_SYSTIME:
      workingDate_.FormatValue(MailTime(value->Value.ft));
      return WriteHeaderField(row, workingDate_.GetText());
    case PT_CLSID:
      if (value->Value.lpguid == nullptr) return false;
      return WriteHeaderField(row, ClsidText(reinterpret_cast<const uint8_t*>(value->Value.lpguid)));
    case PT_BINARY:
      return WriteHeaderField(row, BinaryValueText(value->Value.bin.lpb, value->Value.bin.cb));
    case PT_MV_BINARY:
      for (ULONG i = 0; i < value->Value.MVbin.cValues; ++i) {
        const SBinary& one = value->Value.MVbin.lpbin[i];
        std::string text(reinterpret_cast<const char*>(one.lpb), one.cb);
        if (!text.empty() && text.back() == '\0') text.pop_back();
        WriteHeaderField(row, text);
      }
      return true;
    default:
      return false;
  }
}

bool CMimeSave::WriteDate(int row, ULONG tag, bool nowWhenMissing) {
  const SPropValue* value = Find(tag);
  uint64_t time = value != nullptr ? MailTime(value->Value.ft) : 0;
  if (value == nullptr && !nowWhenMissing) return false;
  if (value == nullptr) time = MailTimeNow();
  workingDate_.FormatValue(time);
  // A time the date cannot show is no date: left out, or now when sending.
  if (std::strcmp(workingDate_.GetText(), CMimeDate::kInvalidText) == 0) {
    if (!nowWhenMissing) return false;
    workingDate_.FormatValue(MailTimeNow());
  }
  return WriteHeaderField(row, workingDate_.GetText());
}

bool CMimeSave::WriteMessageId(int row, ULONG tag) {
  std::vector<uint8_t> bytes = Bytes(tag);
  if (bytes.empty()) return false;
  return WriteHeaderField(row, MessageIdText(bytes));
}

bool CMimeSave::WriteReferences() {
  std::vector<uint8_t> conversation = Bytes(PR_CONVERSATION_KEY);
  if (conversation.empty() || conversation == Bytes(kMessageIdentifier)) return false;
  std::string text = "Conversation " + MessageIdText(conversation);
  std::vector<uint8_t> parent = Bytes(PR_PARENT_KEY);
  if (!parent.empty()) text += " with last message " + MessageIdText(parent);
  return WriteHeaderField(kRowReferences, text);
}

bool CMimeSave::SameOriginator() const {
  std::vector<uint8_t> representing = Bytes(PR_SENT_REPRESENTING_ENTRYID), sender = Bytes(PR_SENDER_ENTRYID);
  if (Find(PR_SENT_REPRESENTING_ENTRYID) != nullptr && Find(PR_SENDER_ENTRYID) != nullptr)
    return representing == sender;
  return SameTextNoCase(Text(PR_SENT_REPRESENTING_NAME).c_str(), Text(PR_SENDER_NAME).c_str());
}

// From (or Resent-From) by the sender rules: the sent-representing party with a Sender field when it differs
// from the sender, else the sender; the user when sending or when the message names nobody.
bool CMimeSave::WriteFrom(int row, int senderRow, bool keptLinesFirst) {
  if (keptLinesFirst && !sending_ && !unsent_ && WriteKeptLines(row) > 0) return true;
  if (!sending_ && !SameOriginator() &&
      WriteFieldAddressees(row, PR_SENT_REPRESENTING_NAME, PR_SENT_REPRESENTING_ENTRYID, true)) {
    if (!WriteFieldAddressees(senderRow, PR_SENDER_NAME, PR_SENDER_ENTRYID, true)) WriteOriginator(senderRow, true);
    return true;
  }
  if (!sending_ && WriteFieldAddressees(row, PR_SENDER_NAME, PR_SENDER_ENTRYID, true)) return true;
  return WriteOriginator(row, true);
}

bool CMimeSave::WriteRow(int row) {
  const bool R = resent_, S = sending_, U = unsent_;
  switch (row) {
    case kRowReturnPath:
      if (!R || (!S && !U)) WriteKeptLines(row);
      return true;
    case kRowReceived:
    case kRowKeywords:
    case kRowComments:
    case kRowEncrypted:
      WriteKeptLines(row);
      return true;
    case kRowMessageId:
      WriteMessageId(row, R ? PR_PARENT_KEY : kMessageIdentifier);
      return true;
    case kRowResentMessageId:
      if (R) WriteMessageId(row, kMessageIdentifier);
      return true;
    case kRowInReplyTo:
      if (!R && Bytes(PR_PARENT_KEY) != Bytes(kMessageIdentifier)) WriteMessageId(row, PR_PARENT_KEY);
      return true;
    case kRowReferences:
      if (R) {
        WriteKeptLines(row);
      } else if (S || U || WriteKeptLines(row) == 0) {
        WriteReferences();
      }
      return true;
    case kRowMessageClass:
      WriteRowValue(row);
      return true;
    case kRowDeliveryDate: {
      const SPropValue* delivered = Find(PR_MESSAGE_DELIVERY_TIME);
      if (delivered != nullptr) deliveryTime_ = MailTime(delivered->Value.ft);
      return true;
    }
    case kRowMessageFlags:
    case kRowMessageSize:
    case kRowMapiPriority:
    case kRowMapiSensitivity:
    case kRowReceivedByName:
    case kRowAltRecipAllowed:
    case kRowDeleteAfterSubmit:
    case kRowExpiryDate:
    case kRowIcon:
    case kRowMiniIcon:
    case kRowSentMailEntryId:
    case kRowNormalisedSubject:
    case kRowSecurity:
    case kRowReadReceipt:
    case kRowDeliveryReceipt:
    case kRowUpdatePab:
      if (!S) WriteRowValue(row);
      return true;
    case kRowRcvdRepresentingName:
      WriteFieldAddressees(row, PR_RCVD_REPRESENTING_NAME, PR_RCVD_REPRESENTING_ENTRYID, true);
      return true;
    case kRowReadReceiptTo:
      if (IsTrue(PR_READ_RECEIPT_REQUESTED) && !WriteFieldAddressees(row, 0, PR_READ_RECEIPT_ENTRYID, true))
        WriteOriginator(row, true);
      return true;
    case kRowReturnReceiptTo:
      if (IsTrue(PR_ORIGINATOR_DELIVERY_REPORT_REQUESTED) && !WriteFieldAddressees(row, 0, PR_REPORT_ENTRYID, false))
        WriteOriginator(row, false);
      return true;
    case kRowPriority: {
      const SPropValue* priority = Find(PR_PRIORITY);
      if (priority == nullptr) return true;
      std::string text = PriorityText(priority->Value.l);
      if (text.empty())
        context_.Error("SAVING: Invalid message priority - ignoring. (SaveMessage)");
      else
        WriteHeaderField(row, text);
      return true;
    }
    case kRowSensitivity: {
      const SPropValue* sensitivity = Find(PR_SENSITIVITY);
      if (sensitivity == nullptr) return true;
      std::string text = SensitivityText(sensitivity->Value.l);
      if (text.empty())
        context_.Error("SAVING: Invalid message sensitivity - ignoring. (SaveMessage)");
      else
        WriteHeaderField(row, text);
      return true;
    }
    case kRowTo:
      if (R)
        WriteFieldAddressees(row, PR_MIME_TO_NAMES, PR_MIME_TO_ENTRIES, true);
      else
        Destinations(row);
      return true;
    case kRowCc:
      if (R)
        WriteFieldAddressees(row, PR_MIME_CC_NAMES, PR_MIME_CC_ENTRIES, true);
      else
        Destinations(row);
      return true;
    case kRowResentTo:
    case kRowResentCc:
      if (R) Destinations(row);
      return true;
    case kRowReplyTo:
      if (R)
        WriteFieldAddressees(row, PR_MIME_REPLY_TO_NAMES, PR_MIME_REPLY_TO_ENTRIES, true);
      else
        WriteFieldAddressees(row, PR_REPLY_RECIPIENT_NAMES, PR_REPLY_RECIPIENT_ENTRIES, true);
      return true;
    case kRowResentReplyTo:
      if (R) WriteFieldAddressees(row, PR_REPLY_RECIPIENT_NAMES, PR_REPLY_RECIPIENT_ENTRIES, true);
      return true;
    case kRowBcc:
      if (!S) {
        if (R)
          WriteFieldAddressees(row, PR_MIME_BCC_NAMES, PR_MIME_BCC_ENTRIES, true);
        else
          Destinations(row);
      }
      return true;
    case kRowResentBcc:
      if (!S && R) Destinations(row);
      return true;
    case kRowMimeVersion:
      WriteHeaderField(row, "1.0");
      return true;
    case kRowFrom:
      if (!R) {
        WriteFrom(kRowFrom, kRowSender, true);
      } else if (!Bytes(PR_ORIGINAL_AUTHOR_ENTRYID).empty() || !S) {
        if (!WriteFieldAddressees(row, PR_ORIGINAL_AUTHOR_NAME, PR_ORIGINAL_AUTHOR_ENTRYID, true))
          WriteOriginator(row, true);
      } else {
        WriteOriginator(row, true);
      }
      return true;
    case kRowResentFrom:
      if (R) WriteFrom(kRowResentFrom, kRowResentSender, false);
      return true;
    case kRowSubject:
      WriteRowValue(row);
      return true;
    case kRowDate:
      if (R) {
        if (WriteKeptLines(row) == 0) WriteDate(row, PR_ORIGINAL_SUBMIT_TIME, false);
      } else if (S || U || WriteKeptLines(row) == 0) {
        WriteDate(row, PR_CLIENT_SUBMIT_TIME, S);
      }
      return true;
    case kRowResentDate:
      if (R && (S || U || WriteKeptLines(row) == 0)) WriteDate(row, PR_CLIENT_SUBMIT_TIME, S);
      return true;
    default:
      return true;
  }
}

bool CMimeSave::WriteFieldAddressees(int row, ULONG namesTag, ULONG entriesTag, bool withNames) {
  const SPropValue* names = namesTag != 0 ? Find(namesTag) : nullptr;
  const SPropValue* entries = Find(entriesTag);
  if (names == nullptr && entries == nullptr) return false;
  std::vector<std::string> pieces = NamePieces(names != nullptr && names->Value.lpszA ? names->Value.lpszA : "");
  std::vector<std::string> addresses;
  bool multiValued = PROP_TYPE(entriesTag) == PT_MV_BINARY;
  if (entries == nullptr) {
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (!multiValued && i > 0) break;
      if (CleanDisplayName(pieces[i]).empty()) continue;
      addresses.push_back(DestinationList(withNames, "", pieces[i], nullptr));
    }
  } else {
    ULONG count = multiValued ? entries->Value.MVbin.cValues : 1;
    for (ULONG i = 0; i < count || i < pieces.size(); ++i) {
      const SBinary* bin = nullptr;
      if (i < count) bin = multiValued ? &entries->Value.MVbin.lpbin[i] : &entries->Value.bin;
      std::string name = i < pieces.size() ? pieces[i] : std::string();
      std::vector<uint8_t> id;
      if (bin != nullptr && bin->lpb != nullptr) id.assign(bin->lpb, bin->lpb + bin->cb);
      if (CleanDisplayName(name).empty() && id.empty()) {
        context_.Error("Empty entry with no corresponding display name found - Ignoring (WriteFieldAddressees)");
        continue;
      }
      addresses.push_back(DestinationList(withNames, "", name, id.empty() ? nullptr : &id));
    }
  }
  return WriteAddressField(row, addresses);
}

bool CMimeSave::Destinations(int row) {
  ULONG kind = row == kRowResentTo || row == kRowTo   ? MAPI_TO
               : row == kRowResentCc || row == kRowCc ? MAPI_CC
                                                      : MAPI_BCC;
  LPMAPITABLE table = nullptr;
  if (FAILED(message_->GetRecipientTable(0, &table)) || table == nullptr) return false;
  std::vector<std::string> addresses;
  bool unknownKind = false;
  LPSRowSet rows = nullptr;
  ULONG count = 0;
  table->SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
  table->SetColumns(nullptr, 0);
  table->GetRowCount(0, &count);
  if (FAILED(table->QueryRows(LONG(count), 0, &rows)) || rows == nullptr) {
    context_.Error("SAVING: Error querying recipient table rows (Destinations)");
  } else {
    for (ULONG r = 0; r < rows->cRows; ++r) {
      const SRow& one = rows->aRow[r];
      ULONG type = 0;
      std::string name, address;
      std::vector<uint8_t> id;
      bool hasId = false;
      for (ULONG v = 0; v < one.cValues; ++v) {
        const SPropValue& value = one.lpProps[v];
        if (value.ulPropTag == PR_RECIPIENT_TYPE) type = ULONG(value.Value.l);
        if (value.ulPropTag == PR_DISPLAY_NAME && value.Value.lpszA) name = value.Value.lpszA;
        if (value.ulPropTag == PR_EMAIL_ADDRESS && value.Value.lpszA) address = value.Value.lpszA;
        if (value.ulPropTag == PR_ENTRYID && value.Value.bin.lpb) {
          id.assign(value.Value.bin.lpb, value.Value.bin.lpb + value.Value.bin.cb);
          hasId = true;
        }
      }
      if (type != MAPI_TO && type != MAPI_CC && type != MAPI_BCC) {
        unknownKind = true;
        continue;
      }
      if (type == kind) addresses.push_back(DestinationList(true, address, name, hasId ? &id : nullptr));
    }
    for (ULONG r = 0; r < rows->cRows; ++r) Allocators().freeBuffer(rows->aRow[r].lpProps);
    Allocators().freeBuffer(rows);
  }
  table->Release();
  if (unknownKind)
    context_.Warning(kWarnAddressType,
                     "An unknown address type was present in the message, its details have not been stored.");
  return WriteAddressField(row, addresses);
}

std::string CMimeSave::DestinationList(bool withNames, const std::string& address, const std::string& displayName,
                                       const std::vector<uint8_t>* entryId) {
  AddressText text;
  text.displayName = displayName;
  text.address = address;
  if (entryId != nullptr) {
    text.hasEntryId = true;
    text.entryId = *entryId;
    std::optional<BookEntryDetails> entry = GetAddressBookEntry(AddressBook(), *entryId, Allocators(), context_);
    if (entry) {
      text.entryFound = true;
      if (entry->displayName && !entry->displayName->empty()) text.displayName = *entry->displayName;
      text.address = entry->address;
      std::string type = entry->addressType;
      if (!type.empty() && type.back() == ':') type.pop_back();
      if (!SameTextNoCase(type.c_str(), "MIME") && !SameTextNoCase(type.c_str(), "SMTP"))
        context_.Notice("Unknown address type found - treating normally, may cause problems...(DestinationList)");
    }
  }
  return DestinationText(text, withNames, sending_, context_);
}

bool CMimeSave::WriteOriginator(int row, bool withNames) {
  std::string text = OriginatorText(userName_, userAddress_, withNames, context_);
  if (text.empty()) return false;
  return WriteAddressField(row, {text});
}

}  // namespace mime
