// How a read window takes a message and shows its header, text and attachments.
#include <cstdio>

#include "local_mapping.h"
#include "mapi_loader.h"
#include "mapi_props.h"
#include "mime_date.h"
#include "read_frame.h"
#include "resource.h"
#include "settings_file.h"
#include "window_helpers.h"

namespace {

// The low word, 0x1102, is PT_MV_BINARY, which is why LoadMessage reads this property through
// MVbin.
const ULONG kRawHeaderLines = 0x81801102;
// The order must match the tag array in LoadMessage, as GetProps answers in the order asked. The
// first five also index kLabels, fields_ and the header texts.
enum LoadedProp { kSender, kSubject, kDisplayTo, kDisplayCc, kSubmitTime, kBody, kHeaderLinesProp, kPropCount };

const UINT kLabels[5] = {IDS_LABEL_FROM, IDS_LABEL_SUBJECT, IDS_LABEL_TO, IDS_LABEL_CC, IDS_LABEL_DATE};

// GetProps marks a property it can't deliver with the type PT_ERROR; its value then holds an error
// code, not a string or a time.
bool Present(const SPropValue& value) { return PROP_TYPE(value.ulPropTag) != PT_ERROR; }

}  // namespace

// Only stores the message; LoadMessage shows it. A null id is kept as an empty one whatever the
// length, and EntryId() then returns null.
void CReadFrame::SetMessage(LPMESSAGE message, const BYTE* id, ULONG length, const CMessageRef& reference) {
  entryId_.assign(reinterpret_cast<const char*>(id ? id : reinterpret_cast<const BYTE*>("")), id ? length : 0);
  message_.Assign(message);
  reference_ = reference;
}

// Controls without a window are skipped, since SetWindowText needs a handle.
void CReadFrame::ClearHeader() {
  header_ = CHeaderFields();
  for (CHeaderEdit& field : fields_)
    if (field.m_hWnd) field.SetWindowText("");
  if (box_.m_hWnd) box_.SetWindowText("");
  if (CFrameView* view = View()) view->SetWindowText("");
}

void CReadFrame::LoadMessage() {
  // The old header and text go first, so a message that is null or can't be read leaves an empty
  // window, not the previous message.
  navigating_ = FALSE;
  ClearHeader();
  CFrameView* view = View();
  if (view && ReadSettingInt("read_defaults", "use_wordwrap", 0) == 0) view->WordWrapOff();
  SizedSPropTagArray<kPropCount> tags = {
      kPropCount,
      {PR_SENDER_NAME, PR_SUBJECT, PR_DISPLAY_TO, PR_DISPLAY_CC, PR_CLIENT_SUBMIT_TIME, PR_BODY, kRawHeaderLines}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  // The values are used by position, so a result with any other count is dropped as a whole.
  if (message_ && (MapiFailed(GetScode(message_->GetProps(tags.get(), &count, &values))) || count != kPropCount)) {
    if (values) Mapi.freeBuffer(values);
    values = nullptr;
  }
  if (values) {
    CString* texts[5] = {&header_.from, &header_.subject, &header_.to, &header_.cc, &header_.date};
    CString lines;
    for (int i = 0; i < 5; ++i) {
      const SPropValue& value = values[i];
      if (!Present(value)) continue;
      CString text = i == kSubmitTime ? CString(MessageDateText(MailTimeOf(value.Value.ft)).c_str())
                                      : CString(value.Value.lpszA ? value.Value.lpszA : "");
      // Converted before it is stored, so header_, the fields and the box hold the same text.
      ToLocalCharset(text);
      *texts[i] = text;
      if (display_ == kHeaderFields) fields_[i].SetWindowText(text);
      if (display_ == kHeaderLines) lines += LoadedString(kLabels[i]) + " " + text + "\r\n";
    }
    if (Present(values[kBody]) && view) {
      CString body = values[kBody].Value.lpszA ? values[kBody].Value.lpszA : "";
      ToLocalCharset(body);
      view->SetWindowText(body);
    }
    if (display_ == kWholeHeader && Present(values[kHeaderLinesProp])) {
      const SBinaryArray& raw = values[kHeaderLinesProp].Value.MVbin;
      for (ULONG v = 0; v < raw.cValues; ++v) {
        const SBinary& line = raw.lpbin[v];
        // The copy is bounded by cb, so a value without its closing zero isn't read past its end;
        // c_str() then cuts at the first zero.
        std::string bytes(reinterpret_cast<const char*>(line.lpb), line.cb);
        lines += CString(bytes.c_str()) + "\r\n";  // each value is one zero-terminated line
      }
      ToLocalCharset(lines);
    }
    if (display_ != kHeaderFields) box_.SetWindowText(lines);
    Mapi.freeBuffer(values);
  }
  // Filling the view is not an edit by the user, so the document counts as unmodified.
  if (CDocument* doc = GetActiveDocument()) doc->SetModifiedFlag(FALSE);
  // Runs even without a message or values, so that the attachment list doesn't keep the entries of
  // the message shown before.
  if (attachments_) attachments_->MessageShown(*this, message_.Get());
}
