/*
 * Turns an address book record into MAPI properties and writes edits back to the container file.
 * Init fills the properties from the record, and Save later reads them back, so Init has to come
 * first. The identifier property holds the record's own bytes: Save uses it to find the old
 * record, then replaces it with the new one. The container supplies the file path and the open
 * contents table, whose row follows the file.
 */
#include "book_mail_user.h"

#include "book_messages.h"
#include "boundary.h"
#include "book_text.h"
#include "container_store.h"

namespace book {

// Of the flags just bit 0 is read, at save time: it asks AppendRecord to check that the record is
// not already held.
CBookMailUser::CBookMailUser(const BookRecord& record, ULONG flags, CBookModContainer* container, IABSupport* support)
    : CMAPIProp<IMAPIProp>(support), record_(record), flags_(flags), container_(container) {
  container_->AddRef();
}

SCODE CBookMailUser::Init() {
  const BookMemory& mem = memory();
  name_ = std::make_unique<CPropAccessor>(this, PROP_ID(PR_DISPLAY_NAME), PT_STRING8, mem);
  type_ = std::make_unique<CPropAccessor>(this, PROP_ID(PR_OBJECT_TYPE), PT_LONG, mem);
  entryId_ = std::make_unique<CPropAccessor>(this, PROP_ID(PR_ENTRYID), PT_BINARY, mem);
  addressType_ = std::make_unique<CPropAccessor>(this, PROP_ID(PR_ADDRTYPE), PT_STRING8, mem);
  address_ = std::make_unique<CPropAccessor>(this, PROP_ID(PR_EMAIL_ADDRESS), PT_STRING8, mem);
  // The first setting that fails stops the rest, and its status goes to the caller.
  SCODE sc = name_->SetString(RecordName(record_));
  if (sc == S_OK) sc = type_->SetLong(MAPI_MAILUSER);
  if (sc == S_OK) sc = entryId_->SetBinary(&record_, kRecordSize);
  if (sc == S_OK) sc = addressType_->SetString(kAddressType);
  if (sc == S_OK) sc = address_->SetString(RecordAddress(record_));
  return sc;
}

CBookMailUser::~CBookMailUser() {
  // The accessors are reset by hand so that they go before the container's reference; left to
  // member destruction they would outlast it.
  name_.reset();
  type_.reset();
  entryId_.reset();
  addressType_.reset();
  address_.reset();
  container_->Release();
}

HRESULT CBookMailUser::SaveChanges(ULONG flags) try {
  HRESULT status = MAPI_E_CALL_FAILED;
  // The inner try keeps a throwing Save from skipping the Release below.
  try {
    status = Save();
  } catch (...) {
    status = boundary::FailureStatus();
  }
  // Release may destroy this object, so the status waits in a local and no member is touched
  // afterwards.
  if (!(flags & (KEEP_OPEN_READONLY | KEEP_OPEN_READWRITE))) Release();
  return status;
} catch (...) {
  return boundary::FailureStatus();
}

std::string CBookMailUser::Truncated(std::string text, const std::string& name, const std::string& address,
                                     const char* what) {
  if (text.size() <= kFieldLength) return text;
  BookMessage(
      std::string("*** Warning ***\n") + "User Name = " + name + "\n" + "Email Address = " + address + "\n" + what,
      MB_OK | MB_ICONEXCLAMATION);
  return text.substr(0, kFieldLength);
}

SCODE CBookMailUser::Save() {
  std::string oldId = entryId_->Binary();
  BookRecord old;
  // A user whose identifier names nobody yet (an empty name) is new: nothing of it is in the file.
  bool known = ReadRecord(oldId.data(), oldId.size(), &old) && old.name[0] != '\0';
  std::string address = address_->String();
  std::string normalized = NormalizeName(name_->String());
  std::string name = Truncated(normalized, normalized, address,
                               "The User Name Has Been Truncated - You Will Be Unable To Send Using This Name");
  // The property takes the normalized, possibly shortened name, so that the object shows what the
  // file stores.
  name_->SetString(name);
  address = Truncated(address, name, address,
                      "The Email Address Has Been Truncated - You Will Be Unable To Send Using This Address");
  address_->SetString(address);
  BookRecord record = MakeMailUserRecord(name, address);
  SCODE sc = entryId_->SetBinary(&record, kRecordSize);
  if (sc != S_OK) return sc;

  const std::string& path = container_->containerPath();
  // The new record goes in before the old one comes out, so a failure between the two steps leaves
  // both rather than neither. Without the held check, saving A unchanged in a file A B gives A B
  // A, and removing the first match leaves B A.
  sc = AppendRecord(path, record, (flags_ & 1) != 0);
  if (sc != S_OK) return sc;
  if (known) {
    std::vector<bool> matched(1, false);
    sc = RewriteContainerFile(path, {{oldId.data(), oldId.size()}}, matched);
    if (sc != S_OK) return sc;
  }
  // The file holds the save now; a table row that cannot be made is no failure of it.
  if (CBookContentsTable* table = container_->contentsTable())
    known ? table->UpdateMailUserRow(oldId, this) : table->AddMailUserRow(this);
  return S_OK;
}

}  // namespace book
