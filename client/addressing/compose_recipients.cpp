#include "compose_recipients.h"

#include <vector>

#include "client_state.h"
#include "compose_text.h"
#include "mapi_loader.h"
#include "modal.h"
#include "new_address_dialog.h"

namespace {

const ULONG kResolveMayAsk = 8;
const ULONG kCreateCheckDuplicates = 1;
const char* const kSmtpType = "SMTP";

RecipientValues ReadEntry(const ADRENTRY& entry) {
  RecipientValues values;
  for (ULONG v = 0; entry.rgPropVals && v < entry.cValues; ++v) {
    const SPropValue& value = entry.rgPropVals[v];
    switch (value.ulPropTag) {
      case PR_ADDRTYPE:
        values.hasAddrType = value.Value.lpszA != nullptr;
        if (values.hasAddrType) values.addrType = value.Value.lpszA;
        break;
      case PR_RECIPIENT_TYPE:
        values.type = static_cast<ULONG>(value.Value.l);
        break;
      case PR_ENTRYID:
        if (value.Value.bin.lpb)
          values.id.assign(reinterpret_cast<const char*>(value.Value.bin.lpb), value.Value.bin.cb);
        break;
      case PR_DISPLAY_NAME:
        values.hasName = value.Value.lpszA != nullptr;
        if (values.hasName) values.name = value.Value.lpszA;
        break;
      case PR_EMAIL_ADDRESS:
        values.hasAddress = value.Value.lpszA != nullptr;
        if (values.hasAddress) values.address = value.Value.lpszA;
        break;
      default:
        break;
    }
  }
  return values;
}

bool SetText(LPSPropValue value, ULONG tag, bool present, const std::string& text, LPVOID parent) {
  value->ulPropTag = tag;
  value->Value.lpszA = nullptr;
  if (!present) return true;
  LPVOID copy = nullptr;
  if (MapiFailed(Mapi.allocateMore(static_cast<ULONG>(text.size() + 1), parent, &copy))) return false;
  memcpy(copy, text.c_str(), text.size() + 1);
  value->Value.lpszA = static_cast<LPSTR>(copy);
  return true;
}

bool SetBinary(LPSPropValue value, ULONG tag, const std::string& bytes, LPVOID parent) {
  value->ulPropTag = tag;
  value->Value.bin.cb = 0;
  value->Value.bin.lpb = nullptr;
  if (bytes.empty()) return true;
  LPVOID copy = nullptr;
  if (MapiFailed(Mapi.allocateMore(static_cast<ULONG>(bytes.size()), parent, &copy))) return false;
  memcpy(copy, bytes.data(), bytes.size());
  value->Value.bin.cb = static_cast<ULONG>(bytes.size());
  value->Value.bin.lpb = static_cast<LPBYTE>(copy);
  return true;
}

// Replaces the entry's values with new ones in a buffer of their own: address type, recipient type, entry
// identifier and display name, then the address when there is one. False when memory runs out; the entry
// then keeps none.
bool WriteEntry(ADRENTRY* entry, const RecipientValues& values) {
  if (entry->rgPropVals) Mapi.freeBuffer(entry->rgPropVals);
  entry->rgPropVals = nullptr;
  entry->cValues = 0;
  entry->ulReserved1 = 1;
  ULONG count = values.hasAddress ? 5 : 4;
  LPVOID block = nullptr;
  if (MapiFailed(Mapi.allocateBuffer(count * sizeof(SPropValue), &block))) return false;
  auto* props = static_cast<LPSPropValue>(block);
  memset(props, 0, count * sizeof(SPropValue));
  props[1].ulPropTag = PR_RECIPIENT_TYPE;
  props[1].Value.l = static_cast<LONG>(values.type);
  bool made = SetText(&props[0], PR_ADDRTYPE, values.hasAddrType, values.addrType, block) &&
              SetBinary(&props[2], PR_ENTRYID, values.id, block) &&
              SetText(&props[3], PR_DISPLAY_NAME, values.hasName, values.name, block) &&
              (count == 4 || SetText(&props[4], PR_EMAIL_ADDRESS, true, values.address, block));
  if (!made) {
    Mapi.freeBuffer(block);
    return false;
  }
  entry->rgPropVals = props;
  entry->cValues = count;
  return true;
}

// A failed name: kept as typed, without an identifier.
RecipientValues Unresolved(const std::string& part, ULONG type) {
  RecipientValues values;
  values.type = type;
  values.hasName = true;
  values.name = part;
  return values;
}

// One answer of the address book's single-name resolve, its buffers freed when it goes.
struct BookAnswer {
  SCODE status = MAPI_E_NOT_FOUND;
  LPSTR displayName = nullptr;
  ULONG idLength = 0;
  LPENTRYID id = nullptr;
  LPSTR addrType = nullptr;

  BookAnswer(HWND owner, const std::string& name, ULONG flags) {
    if (!MapiAddressBook) return;
    status = GetScode(MapiAddressBook->ResolveName(reinterpret_cast<ULONG_PTR>(owner), const_cast<LPSTR>(name.c_str()),
                                                   flags, &displayName, &idLength, &id, &addrType));
  }
  ~BookAnswer() {
    if (displayName) Mapi.freeBuffer(displayName);
    if (id) Mapi.freeBuffer(id);
    if (addrType) Mapi.freeBuffer(addrType);
  }
  BookAnswer(const BookAnswer&) = delete;
  BookAnswer& operator=(const BookAnswer&) = delete;

  bool Failed() const { return MapiFailed(status); }
  bool Ambiguous() const { return status == MAPI_W_AMBIGUOUS_NAME; }
  std::string Name() const { return displayName ? displayName : ""; }
  std::string Id() const { return id ? std::string(reinterpret_cast<const char*>(id), idLength) : std::string(); }
};

void ErrorMessage(HWND owner, const char* text, UINT icon) {
  modal::ShowMessageBox(owner, text, "Error", MB_OK | icon);
}

// The template of a new mail user that a container gives: empty when it gives none.
std::string NewUserTemplate(LPABCONT container) {
  SizedSPropTagArray<1> tags = {1, {PR_SAMPLE_USER_ENTRYID}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  SCODE sc = GetScode(container->GetProps(tags.get(), &count, &values));
  std::string bytes;
  if (!MapiFailed(sc) && values && count == 1 && values[0].ulPropTag == PR_SAMPLE_USER_ENTRYID &&
      values[0].Value.bin.lpb)
    bytes.assign(reinterpret_cast<const char*>(values[0].Value.bin.lpb), values[0].Value.bin.cb);
  if (values) Mapi.freeBuffer(values);
  return bytes;
}

// The first container of the book's hierarchy that can take new mail users, with its template; none after
// a box when there is none.
LPABCONT OpenModifiableContainer(HWND owner, std::string& templateId) {
  ULONG type = 0;
  LPUNKNOWN rootObject = nullptr;
  if (MapiFailed(GetScode(MapiAddressBook->OpenEntry(0, nullptr, nullptr, 0, &type, &rootObject))) || !rootObject) {
    ErrorMessage(owner, "Could not get the root address book", MB_ICONEXCLAMATION);
    return nullptr;
  }
  auto* root = static_cast<LPABCONT>(rootObject);
  LPMAPITABLE table = nullptr;
  if (MapiFailed(GetScode(root->GetHierarchyTable(0, &table))) || !table) {
    ErrorMessage(owner, "Could not get the address book contents details", MB_ICONEXCLAMATION);
    root->Release();
    return nullptr;
  }
  SizedSPropTagArray<2> columns = {2, {PR_CONTAINER_FLAGS, PR_ENTRYID}};
  table->SeekRow(BOOKMARK_BEGINNING, 0, nullptr);
  table->SetColumns(columns.get(), 0);
  LPABCONT found = nullptr;
  while (!found) {
    LPSRowSet rows = nullptr;
    if (MapiFailed(GetScode(table->QueryRows(1, 0, &rows))) || !rows) {
      ErrorMessage(owner, "Could not get address book container details", MB_ICONEXCLAMATION);
      break;
    }
    if (rows->cRows == 0) {
      FreeRows(rows);
      break;
    }
    const SPropValue& id = rows->aRow[0].lpProps[1];
    LPUNKNOWN object = nullptr;
    if (id.ulPropTag != PR_ENTRYID ||
        MapiFailed(GetScode(MapiAddressBook->OpenEntry(id.Value.bin.cb, reinterpret_cast<LPENTRYID>(id.Value.bin.lpb),
                                                       nullptr, 0, &type, &object))) ||
        !object) {
      ErrorMessage(owner, "Could not open the modifiable address book.", MB_ICONEXCLAMATION);
    } else {
      auto* container = static_cast<LPABCONT>(object);
      templateId = NewUserTemplate(container);
      if (!templateId.empty())
        found = container;
      else
        container->Release();
    }
    FreeRows(rows);
  }
  table->Release();
  root->Release();
  return found;
}

}  // namespace

CComposeRecipients::~CComposeRecipients() { FreeAdrList(); }

void CComposeRecipients::NormalizeAddressText(CString& text) {
  std::string cleaned = text.str();
  ::NormalizeAddressText(cleaned);
  text = cleaned.c_str();
}

BOOL CComposeRecipients::ResolveRecipients() {
  NormalizeAddressText(resolveTo_);
  NormalizeAddressText(resolveCc_);
  NormalizeAddressText(resolveBcc_);
  struct Field {
    const CString* text;
    ULONG type;
  };
  std::vector<Field> fields;
  for (Field field : {Field{&resolveTo_, MAPI_TO}, Field{&resolveCc_, MAPI_CC}, Field{&resolveBcc_, MAPI_BCC}})
    if (!field.text->IsEmpty()) fields.push_back(field);
  LPVOID block = nullptr;
  if (MapiFailed(Mapi.allocateBuffer(static_cast<ULONG>(CbNewADRLIST(fields.size() ? fields.size() : 1)), &block)))
    return FALSE;
  auto* list = static_cast<LPADRLIST>(block);
  list->cComponents = static_cast<ULONG>(fields.size());
  BOOL resolved = TRUE;
  for (size_t i = 0; i < fields.size(); ++i) {
    list->aComponents[i] = nullptr;
    if (!ResolveNameList(*fields[i].text, fields[i].type, &list->aComponents[i])) resolved = FALSE;
  }
  FreeAdrList();
  recipientList_ = list;
  return resolved;
}

BOOL CComposeRecipients::ResolveNameList(const CString& field, ULONG type, LPADRLISTCOMP* out) {
  std::string text = field.str();
  LPVOID block = nullptr;
  size_t slots = RecipientSlots(text);
  if (MapiFailed(Mapi.allocateBuffer(static_cast<ULONG>(CbNewADRLISTCOMP(slots)), &block))) return FALSE;
  auto* list = static_cast<LPADRLISTCOMP>(block);
  memset(list, 0, CbNewADRLISTCOMP(slots));
  list->ulRecipType = type;
  *out = list;
  BOOL resolved = TRUE;
  for (const std::string& part : RecipientNames(text)) {
    ADRENTRY* entry = &list->aEntries[list->cEntries++];
    entry->ulReserved1 = 1;
    if (!ResolvePart(part, type, entry)) resolved = FALSE;
  }
  return resolved;
}

bool CComposeRecipients::ResolvePart(const std::string& part, ULONG type, ADRENTRY* entry) {
  LPADRENTRY known = FindResolvedName(part.c_str());
  if (!known) return ResolveNewPart(part, type, entry);
  // The new entry takes over the old one's values.
  entry->cValues = known->cValues;
  entry->rgPropVals = known->rgPropVals;
  known->cValues = 0;
  known->rgPropVals = nullptr;
  return ResolveKnownPart(part, type, entry);
}

bool CComposeRecipients::ResolveKnownPart(const std::string& part, ULONG type, ADRENTRY* entry) {
  RecipientValues values = ReadEntry(*entry);
  values.type = type;
  if (!values.id.empty()) return WriteEntry(entry, values);
  return AskBook(part, type, false, "Incomplete name match", values, entry);
}

bool CComposeRecipients::ResolveNewPart(const std::string& part, ULONG type, ADRENTRY* entry) {
  bool firstAmbiguous = false;
  {
    BookAnswer quiet(nullptr, part, 0);
    firstAmbiguous = quiet.Ambiguous();
  }
  RecipientValues values = Unresolved(part, type);
  return AskBook(part, type, firstAmbiguous, "Incomplete Name Match", values, entry);
}

// Asks the book, which may ask the user, about the part; an unknown name goes to "Name not found in Address
// Book". The entry gets what was found, or `values` as they were when the part fails.
bool CComposeRecipients::AskBook(const std::string& part, ULONG type, bool skipQuestion, const char* caption,
                                 RecipientValues values, ADRENTRY* entry) {
  bool resolved = false;
  {
    BookAnswer answer(ResolutionOwner(), part, kResolveMayAsk);
    if (answer.Failed()) {
      std::string name, id, address;
      resolved = AskUnknownName(part, name, id, address);
      if (resolved)
        values = RecipientValues{!address.empty(), kSmtpType, type, id, true, name, !address.empty(), address};
    } else if (!answer.Ambiguous() && (SameNameIgnoringCase(answer.Name(), part) || skipQuestion ||
                                       ConfirmMatch(part, answer.displayName, caption))) {
      values.hasAddrType = answer.addrType != nullptr;
      values.addrType = answer.addrType ? answer.addrType : "";
      values.id = answer.Id();
      values.hasName = true;
      values.name = answer.Name();
      resolved = true;
    }
  }
  return WriteEntry(entry, values) && resolved;
}

bool CComposeRecipients::AskUnknownName(const std::string& part, std::string& name, std::string& id,
                                        std::string& address) {
  CNewAddressDlg dialog(CWnd::FromHandle(ResolutionOwner()));
  dialog.name_ = part.c_str();
  dialog.address_ = part.c_str();
  int answer = static_cast<int>(dialog.DoModal());
  name = dialog.name_.str();
  id.clear();
  address.clear();
  if (answer == CNewAddressDlg::kUseIt) {
    // A one-off recipient: the address as the dialog gives it.
    address = dialog.address_.str();
    return true;
  }
  if (answer != CNewAddressDlg::kAddName) return false;
  ULONG length = 0;
  LPENTRYID made = nullptr;
  if (AddToAddressBook(dialog.name_, dialog.address_, &length, &made) != 0) return false;
  id.assign(reinterpret_cast<const char*>(made), length);
  Mapi.freeBuffer(made);
  return !id.empty();
}

bool CComposeRecipients::ConfirmMatch(const std::string& part, const char* found, const char* caption) {
  std::string question = "The address book couldn't find an exact match for \"" + part + "\"\nDid you mean \"" +
                         (found ? found : "") + "\" ?";
  return modal::ShowMessageBox(ResolutionOwner(), question.c_str(), caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

LPADRENTRY CComposeRecipients::FindResolvedName(const char* name) {
  if (!recipientList_) return nullptr;
  for (ULONG c = 0; c < recipientList_->cComponents; ++c) {
    LPADRLISTCOMP field = recipientList_->aComponents[c];
    for (ULONG e = 0; field && e < field->cEntries; ++e) {
      ADRENTRY& entry = field->aEntries[e];
      for (ULONG v = 0; entry.rgPropVals && v < entry.cValues; ++v) {
        const SPropValue& value = entry.rgPropVals[v];
        if (value.ulPropTag != PR_DISPLAY_NAME) continue;
        if (value.Value.lpszA && strcmp(value.Value.lpszA, name) == 0) return &entry;
        break;  // the first display name counts
      }
    }
  }
  return nullptr;
}

int CComposeRecipients::AddToAddressBook(const char* name, const char* address, ULONG* idLength, LPENTRYID* id) {
  *idLength = 0;
  *id = nullptr;
  HWND owner = ResolutionOwner();
  if (!MapiAddressBook) return 1;
  std::string templateId;
  LPABCONT container = OpenModifiableContainer(owner, templateId);
  if (!container) return 1;
  LPMAPIPROP user = nullptr;
  if (MapiFailed(GetScode(container->CreateEntry(static_cast<ULONG>(templateId.size()),
                                                 reinterpret_cast<LPENTRYID>(&templateId[0]), kCreateCheckDuplicates,
                                                 &user))) ||
      !user) {
    modal::ShowMessageBox(owner, "Unable to add to address book", "Error", MB_OK);
    container->Release();
    return 1;
  }
  SPropValue props[3] = {};
  props[0].ulPropTag = PR_DISPLAY_NAME;
  props[0].Value.lpszA = const_cast<LPSTR>(name);
  props[1].ulPropTag = PR_EMAIL_ADDRESS;
  props[1].Value.lpszA = const_cast<LPSTR>(address);
  props[2].ulPropTag = PR_ADDRTYPE;
  props[2].Value.lpszA = const_cast<LPSTR>("SMTP:");
  LPSPropProblemArray problems = nullptr;
  int result = 1;
  if (!MapiFailed(GetScode(user->SetProps(3, props, &problems))) &&
      !MapiFailed(GetScode(user->SaveChanges(KEEP_OPEN_READONLY)))) {
    SizedSPropTagArray<1> tags = {1, {PR_ENTRYID}};
    ULONG count = 0;
    LPSPropValue values = nullptr;
    SCODE sc = GetScode(user->GetProps(tags.get(), &count, &values));
    if (sc == S_OK && values && values[0].ulPropTag == PR_ENTRYID && values[0].Value.bin.cb > 0) {
      LPVOID copy = nullptr;
      if (!MapiFailed(Mapi.allocateBuffer(values[0].Value.bin.cb, &copy))) {
        memcpy(copy, values[0].Value.bin.lpb, values[0].Value.bin.cb);
        *idLength = values[0].Value.bin.cb;
        *id = static_cast<LPENTRYID>(copy);
        result = 0;
      }
    }
    if (values) Mapi.freeBuffer(values);
  }
  if (problems) Mapi.freeBuffer(problems);
  if (result != 0) modal::ShowMessageBox(owner, "Unable to add to address book", "Error", MB_OK);
  user->Release();
  container->Release();
  return result;
}

void CComposeRecipients::RebuildAddressFields() {
  if (!recipientList_) return;
  resolveTo_.Empty();
  resolveCc_.Empty();
  resolveBcc_.Empty();
  for (ULONG c = 0; c < recipientList_->cComponents; ++c) {
    LPADRLISTCOMP field = recipientList_->aComponents[c];
    for (ULONG e = 0; field && e < field->cEntries; ++e) {
      RecipientValues values = ReadEntry(field->aEntries[e]);
      CString* text = values.type == MAPI_TO    ? &resolveTo_
                      : values.type == MAPI_CC  ? &resolveCc_
                      : values.type == MAPI_BCC ? &resolveBcc_
                                                : nullptr;
      if (!text || !values.hasName) continue;
      if (!text->IsEmpty()) *text += ";";
      *text += values.name.c_str();
    }
  }
}

BOOL CComposeRecipients::AddRecipientEntry(const char* name, ULONG idLength, LPENTRYID id, ULONG type,
                                           LPADRLISTCOMP* list) {
  ULONG oldCount = *list ? (*list)->cEntries : 0;
  LPVOID block = nullptr;
  if (MapiFailed(Mapi.allocateBuffer(static_cast<ULONG>(CbNewADRLISTCOMP(oldCount + 1)), &block))) return FALSE;
  auto* grown = static_cast<LPADRLISTCOMP>(block);
  memset(grown, 0, CbNewADRLISTCOMP(oldCount + 1));
  for (ULONG e = 0; e < oldCount; ++e) grown->aEntries[e] = (*list)->aEntries[e];
  grown->ulRecipType = type;
  grown->cEntries = oldCount + 1;
  ADRENTRY& entry = grown->aEntries[oldCount];
  entry.ulReserved1 = 1;

  std::string shown = name ? name : "";
  std::string bytes, addrType, address;
  bool fromBook = false;
  if (idLength != 0 && MapiAddressBook) {
    ULONG objectType = 0;
    LPUNKNOWN object = nullptr;
    if (!MapiFailed(GetScode(MapiAddressBook->OpenEntry(idLength, id, nullptr, 0, &objectType, &object))) && object) {
      SizedSPropTagArray<3> tags = {3, {PR_DISPLAY_NAME, PR_ADDRTYPE, PR_EMAIL_ADDRESS}};
      ULONG count = 0;
      LPSPropValue values = nullptr;
      static_cast<LPMAPIPROP>(object)->GetProps(tags.get(), &count, &values);
      if (values && count == 3 && values[0].ulPropTag == PR_DISPLAY_NAME && values[1].ulPropTag == PR_ADDRTYPE &&
          values[2].ulPropTag == PR_EMAIL_ADDRESS && values[0].Value.lpszA && values[1].Value.lpszA &&
          values[2].Value.lpszA) {
        fromBook = true;
        bytes.assign(reinterpret_cast<const char*>(id), idLength);
        shown = values[0].Value.lpszA;
        addrType = values[1].Value.lpszA;
        address = values[2].Value.lpszA;
      }
      if (values) Mapi.freeBuffer(values);
      object->Release();
    }
  }
  // Recipient type, display name, entry identifier, address type, address.
  LPVOID valueBlock = nullptr;
  if (MapiFailed(Mapi.allocateBuffer(5 * sizeof(SPropValue), &valueBlock))) {
    Mapi.freeBuffer(grown);
    return FALSE;
  }
  auto* props = static_cast<LPSPropValue>(valueBlock);
  memset(props, 0, 5 * sizeof(SPropValue));
  props[0].ulPropTag = PR_RECIPIENT_TYPE;
  props[0].Value.l = static_cast<LONG>(type);
  bool made = SetText(&props[1], PR_DISPLAY_NAME, true, shown, valueBlock) &&
              SetBinary(&props[2], PR_ENTRYID, bytes, valueBlock) &&
              SetText(&props[3], PR_ADDRTYPE, fromBook, addrType, valueBlock) &&
              SetText(&props[4], PR_EMAIL_ADDRESS, fromBook, address, valueBlock);
  if (!made) {
    Mapi.freeBuffer(valueBlock);
    Mapi.freeBuffer(grown);
    return FALSE;
  }
  entry.cValues = 5;
  entry.rgPropVals = props;
  if (*list) Mapi.freeBuffer(*list);
  *list = grown;
  return TRUE;
}

void CComposeRecipients::FreeAdrList() {
  if (!recipientList_) return;
  for (ULONG c = 0; c < recipientList_->cComponents; ++c) {
    LPADRLISTCOMP field = recipientList_->aComponents[c];
    if (!field) continue;
    for (ULONG e = 0; e < field->cEntries; ++e)
      if (field->aEntries[e].rgPropVals) Mapi.freeBuffer(field->aEntries[e].rgPropVals);
    Mapi.freeBuffer(field);
  }
  Mapi.freeBuffer(recipientList_);
  recipientList_ = nullptr;
}
