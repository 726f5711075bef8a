// A reply or forward: the compose window filled from the message it answers, with the source's text quoted
// as the reply and forward options say, its recipients, and the properties the new message carries over.
#include <cstdio>
#include <cstring>
#include <string>

#include "carried_props.h"
#include "client_state.h"
#include "compose_frame.h"
#include "local_mapping.h"
#include "mapi_loader.h"
#include "mapi_props.h"
#include "mime_date.h"
#include "reply_text.h"
#include "resource.h"
#include "settings_file.h"
#include "window_helpers.h"

namespace {

const UINT kForward = ID_FORWARD;

const char* TemplateSection(UINT command) { return command == kForward ? "forward_defaults" : "reply_defaults"; }

// The plain reply commands leave the text out; a forward quotes it every time.
bool Quotes(UINT command) {
  return command == ID_REPLY_SENDER_INCLUDE || command == ID_REPLY_ALL_INCLUDE || command == kForward;
}

// Relies on the reply command ids being consecutive, with ID_FORWARD outside their range, because
// InitReplyForward tests for a reply first.
bool IsReply(UINT command) { return command >= ID_REPLY_SENDER && command <= ID_REPLY_ALL_INCLUDE; }

// Gives an empty string for a missing value or a null pointer, so callers can assign the result
// directly.
const char* Text(const SPropValue* value) { return value && value->Value.lpszA ? value->Value.lpszA : ""; }

// The k-th name of a list of names separated by ';'; false when the list has fewer.
bool NthName(const char* names, ULONG k, std::string& name) {
  std::string all = names ? names : "";
  // With "Anne;Bob" and k = 1, the ';' at 4 moves start to 5 and the name is "Bob"; with k = 2 no
  // further ';' is found and the result is false. An empty list still has a name 0, the empty one.
  size_t start = 0;
  for (ULONG i = 0; i < k; ++i) {
    start = all.find(';', start);
    if (start == std::string::npos) return false;
    ++start;
  }
  // For the last name find returns npos, and the huge length that results makes substr take the
  // rest of the string.
  name = all.substr(start, all.find(';', start) - start);
  return true;
}

}  // namespace

CString CComposeFrame::ExpandIncludeFields(const char* text) {
  // Uses the source fields that InitReplyForward fills, so they must be set before any include
  // text is asked for. The :: below reaches the free function; without it the member would call
  // itself.
  IncludeFields fields{sourceSender_.str(), sourceDate_.str(), sourceSubject_.str()};
  return CString(::ExpandIncludeFields(text ? text : "", fields).c_str());
}

CString CComposeFrame::IncludeSetting(UINT command, const char* key, const char* suffix) {
  CString text = ExpandIncludeFields(ReadSettingString(TemplateSection(command), key, ""));
  // The suffix is added only to a text that isn't empty: a marker ">" becomes "> ", while an unset
  // marker or heading adds no stray blank or empty lines.
  if (!text.IsEmpty()) text += suffix;
  return text;
}

CString CComposeFrame::GetBeginIncludedText(UINT command) {
  return IncludeSetting(command, "begin_included_text", "\r\n\r\n");
}

CString CComposeFrame::GetEndIncludedText(UINT command) {
  return IncludeSetting(command, "end_included_text", "\r\n\r\n");
}

CString CComposeFrame::GetIncludeMarker(UINT command) { return IncludeSetting(command, "include_marker", " "); }

void CComposeFrame::QuoteSource(UINT command, const char* body) {
  CString marker = GetIncludeMarker(command);
  CString begin = GetBeginIncludedText(command);
  CString end = GetEndIncludedText(command);
  // One tab width serves both the measuring and the wrapping below, so the two agree on how long a
  // line with tabs is; 8 stands in when there is no view.
  int tabWidth = view_ ? view_->GetTabStops() : 8;
  int widest = MaxLineWidth(body, marker.GetLength(), tabWidth);
  wordWrap_ = ReadSettingInt("default_compose_options", "use_wordwrap", 1) != 0;
  IncludedWidth width = IncludedLineWidth(widest, options_.maxColumns, wordWrap_ != FALSE);
  std::string quoted = WrapIncludedText(width.lineWidth, marker.str(), body, tabWidth) + "\r\n";
  CString text = begin + CString(quoted.c_str()) + end;
  // Marker, headings and body are joined first and converted once, as a single text.
  ToLocalCharset(text);
  if (view_) view_->SetWindowText(text);
  // Quoted text that counts as wide gets a window ten columns wider than the limit, for example 90
  // for a maxColumns of 80.
  if (width.wide) FitWidthToColumns(options_.maxColumns + 10);
}

// Takes over one reference to the message and releases it at the end, so the caller must hand in a
// reference of its own. The order matters: source fields, quoted text, recipients, then carried
// properties.
void CComposeFrame::InitReplyForward(const char* title, UINT command, LPMESSAGE message) {
  CString subject = title ? title : "";
  to_.SetWindowText("");
  cc_.SetWindowText("");
  subject_.SetWindowText(subject);
  header_.to.Empty();
  header_.cc.Empty();
  header_.subject = subject;
  sourceSender_.Empty();
  sourceDate_.Empty();
  sourceSubject_.Empty();
  // Without a message the window keeps the title and empty address fields; there is nothing to
  // quote, carry or release.
  if (!message) return;

  // The position of each tag is the index handed to ValueWithTag below, so the two must change
  // together.
  SizedSPropTagArray<4> tags = {4, {PR_SUBJECT, PR_CLIENT_SUBMIT_TIME, PR_BODY, PR_SENDER_NAME}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  if (!MapiFailed(GetScode(message->GetProps(tags.get(), &count, &values))) && values) {
    if (const SPropValue* value = ValueWithTag(values, count, 0, PR_SUBJECT)) sourceSubject_ = Text(value);
    if (const SPropValue* value = ValueWithTag(values, count, 1, PR_CLIENT_SUBMIT_TIME))
      sourceDate_ = MessageDateText(MailTimeOf(value->Value.ft)).c_str();
    if (const SPropValue* value = ValueWithTag(values, count, 3, PR_SENDER_NAME)) sourceSender_ = Text(value);
    // The body is handled last although its index is 2, because the include texts need the sender,
    // date and subject read above.
    if (const SPropValue* body = ValueWithTag(values, count, 2, PR_BODY); body && Quotes(command))
      QuoteSource(command, Text(body));
  }
  if (values) Mapi.freeBuffer(values);

  // Frees the block of an earlier call before the pointer is set anew.
  FreeCarried();
  if (IsReply(command)) {
    FreeAdrList();
    LPVOID block = nullptr;
    // Room for two entries, To in slot 0 and Cc in slot 1. The count starts at 0 and both slots at
    // null, since MAPI doesn't clear the buffer. If the allocation fails, AddReplyRecipients finds
    // no list and adds nobody.
    if (!MapiFailed(Mapi.allocateBuffer(static_cast<ULONG>(CbNewADRLIST(2)), &block))) {
      auto* list = static_cast<LPADRLIST>(block);
      list->cComponents = 0;
      list->aComponents[0] = list->aComponents[1] = nullptr;
      *RecipientListSlot() = list;
    }
    CarryReplyProperties(message);
    AddReplyRecipients(command, message);
    RebuildAddressFields();
    // Copies are converted for display, so resolveTo_ and resolveCc_ keep their unconverted text.
    CString to = resolveTo_, cc = resolveCc_;
    ToLocalCharset(to);
    ToLocalCharset(cc);
    to_.SetWindowText(to);
    cc_.SetWindowText(cc);
  } else if (command == kForward) {
    CarryForwardProperties(message);
    // The source's own subject replaces the title passed in, and sourceSubject_ itself stays
    // unconverted.
    CString forwarded = sourceSubject_;
    ToLocalCharset(forwarded);
    subject_.SetWindowText(forwarded);
    header_.subject = forwarded;
  }
  // Copies the retagged properties into the new message; the block stays with carried_ until
  // FreeCarried.
  if (carried_ && message_) message_->SetProps(carriedCount_, carried_, nullptr);
  focusId_ = kViewCode;
  // Ends the reference taken over from the caller; the message must not be used after this.
  message->Release();
}

void CComposeFrame::CarryReplyProperties(LPMESSAGE message) {
  SizedSPropTagArray<6> tags = {6, {}};
  // The array has room for exactly six tags, so kReplyCarriedTags, the count test and the loops
  // below must keep the same size.
  std::memcpy(tags.aulPropTag, kReplyCarriedTags, sizeof kReplyCarriedTags);
  ULONG count = 0;
  LPSPropValue values = nullptr;
  // Retagging goes by position, so fewer than six values are no use. carried_ then stays null, as
  // InitReplyForward has already cleared it.
  if (MapiFailed(GetScode(message->GetProps(tags.get(), &count, &values))) || !values || count != 6) {
    if (values) Mapi.freeBuffer(values);
    return;
  }
  // The retagging works on a bare array of tags, which are then written back; the values
  // themselves stay where they are in the MAPI block.
  uint32_t retagged[6];
  for (int i = 0; i < 6; ++i) retagged[i] = values[i].ulPropTag;
  RetagReplyCarried(retagged);
  for (int i = 0; i < 6; ++i) values[i].ulPropTag = retagged[i];
  // The block now belongs to carried_, so it isn't freed here.
  carried_ = values;
  carriedCount_ = count;
}

void CComposeFrame::CarryForwardProperties(LPMESSAGE message) {
  SizedSPropTagArray<2> tags = {2, {PR_ORIGINAL_AUTHOR_ENTRYID, PR_RCVD_REPRESENTING_ENTRYID}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  // These defaults hold when the probe fails: no original author and no represented receiver.
  bool noAuthor = true, representing = false;
  if (!MapiFailed(GetScode(message->GetProps(tags.get(), &count, &values))) && values) {
    noAuthor = !ValueWithTag(values, count, 0, PR_ORIGINAL_AUTHOR_ENTRYID);
    representing = ValueWithTag(values, count, 1, PR_RCVD_REPRESENTING_ENTRYID) != nullptr;
  }
  if (values) Mapi.freeBuffer(values);
  values = nullptr;
  count = 0;
  // A null tag array asks for every property of the message. Each tag is then passed through
  // RetagForwardCarried, which decides by the two flags what it becomes in the forward.
  if (MapiFailed(GetScode(message->GetProps(nullptr, &count, &values))) || !values) {
    if (values) Mapi.freeBuffer(values);
    return;
  }
  for (ULONG i = 0; i < count; ++i)
    values[i].ulPropTag = RetagForwardCarried(values[i].ulPropTag, noAuthor, representing);
  carried_ = values;
  carriedCount_ = count;
}

void CComposeFrame::AddReplyRecipients(UINT command, LPMESSAGE message) {
  LPADRLIST list = RecipientList();
  if (!list) return;
  // The count only rises, and only once an entry has been added; an entry in the Cc slot makes it
  // 2.
  auto appended = [list](ULONG atLeast) {
    if (list->cComponents < atLeast) list->cComponents = atLeast;
  };
  SizedSPropTagArray<6> tags = {6,
                                {PR_REPLY_RECIPIENT_ENTRIES, PR_REPLY_RECIPIENT_NAMES, PR_SENT_REPRESENTING_ENTRYID,
                                 PR_SENT_REPRESENTING_NAME, PR_SENDER_ENTRYID, PR_SENDER_NAME}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  if (!MapiFailed(GetScode(message->GetProps(tags.get(), &count, &values))) && values) {
    auto add = [&](const char* name, const SBinary& id) {
      if (AddRecipientEntry(name, id.cb, reinterpret_cast<LPENTRYID>(id.lpb), MAPI_TO, &list->aComponents[0]))
        appended(1);
    };
    const SPropValue* names = ValueWithTag(values, count, 1, PR_REPLY_RECIPIENT_NAMES);
    // The first source found wins: the reply recipients the message names, else the represented
    // sender, else the sender. The later ones are not added to it.
    if (const SPropValue* entries = ValueWithTag(values, count, 0, PR_REPLY_RECIPIENT_ENTRIES)) {
      for (ULONG k = 0; k < entries->Value.MVbin.cValues; ++k) {
        std::string name;
        // Names and entries are paired by position. With "Anne;Bob" and three entries, the third
        // is added with a null name.
        bool named = names && NthName(Text(names), k, name);
        add(named ? name.c_str() : nullptr, entries->Value.MVbin.lpbin[k]);
      }
    } else if (const SPropValue* id = ValueWithTag(values, count, 2, PR_SENT_REPRESENTING_ENTRYID)) {
      const SPropValue* name = ValueWithTag(values, count, 3, PR_SENT_REPRESENTING_NAME);
      add(name ? Text(name) : nullptr, id->Value.bin);
    } else if (const SPropValue* sender = ValueWithTag(values, count, 4, PR_SENDER_ENTRYID)) {
      const SPropValue* name = ValueWithTag(values, count, 5, PR_SENDER_NAME);
      add(name ? Text(name) : nullptr, sender->Value.bin);
    }
  }
  if (values) Mapi.freeBuffer(values);
  // A reply to the sender alone ends here; a reply to all goes on with the original To and Cc
  // recipients.
  if (command != ID_REPLY_ALL && command != ID_REPLY_ALL_INCLUDE) return;

  LPMAPITABLE table = nullptr;
  if (MapiFailed(GetScode(message->GetRecipientTable(0, &table))) || !table) return;
  ULONG rows = 0;
  SizedSPropTagArray<3> columns = {3, {PR_RECIPIENT_TYPE, PR_ENTRYID, PR_DISPLAY_NAME}};
  LPSRowSet set = nullptr;
  // Each step runs only if the one before succeeded, and an empty table isn't queried; set then
  // stays null and the table is still released below.
  if (!MapiFailed(GetScode(table->GetRowCount(0, &rows))) &&
      !MapiFailed(GetScode(table->SetColumns(columns.get(), 0))) && rows &&
      !MapiFailed(GetScode(table->QueryRows(static_cast<LONG>(rows), 0, &set))) && set) {
    for (ULONG r = 0; r < set->cRows; ++r) {
      const SRow& row = set->aRow[r];
      const SPropValue* type = ValueWithTag(row.lpProps, row.cValues, 0, PR_RECIPIENT_TYPE);
      const SPropValue* id = ValueWithTag(row.lpProps, row.cValues, 1, PR_ENTRYID);
      const SPropValue* name = ValueWithTag(row.lpProps, row.cValues, 2, PR_DISPLAY_NAME);
      // Rows without a type, and those that are neither To nor Cc, such as blind copies, are left
      // out of the reply.
      if (!type || (type->Value.l != MAPI_TO && type->Value.l != MAPI_CC)) continue;
      // A recipient without an entry id is still passed on, with zero bytes and its name alone.
      SBinary none = {0, nullptr};
      const SBinary& bytes = id ? id->Value.bin : none;
      ULONG slot = type->Value.l == MAPI_TO ? 0 : 1;
      if (AddRecipientEntry(name ? Text(name) : nullptr, bytes.cb, reinterpret_cast<LPENTRYID>(bytes.lpb),
                            static_cast<ULONG>(type->Value.l), &list->aComponents[slot]))
        appended(slot + 1);
    }
  }
  FreeRows(set);
  table->Release();
}

// Clears pointer and count, so a second call does nothing and InitReplyForward sees that nothing
// is carried.
void CComposeFrame::FreeCarried() {
  if (carried_) Mapi.freeBuffer(carried_);
  carried_ = nullptr;
  carriedCount_ = 0;
}
