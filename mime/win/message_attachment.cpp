// One body part of a received message made one attachment of its MAPI message.
#include "cmime_msg.h"

#include "conversion_choice.h"
#include "dos_names.h"
#include "loading_conversions.h"
#include "mime_tags.h"
#include "part_file.h"
#include "rfc822_scanner.h"
#include "temp_files.h"

#include <cstring>

namespace mime {

namespace {

constexpr ULONG kAttachmentValues = 14;
constexpr DWORD kLargestByValue = 0x8000;

// The attachment's property values, each text chained to the array's buffer.
class AttachmentValues {
 public:
  explicit AttachmentValues(const MapiAllocators& allocators) : allocators_(allocators) {
    if (allocators_.allocateBuffer(ULONG(kAttachmentValues * sizeof(SPropValue)),
                                   reinterpret_cast<LPVOID*>(&values_)) != 0)
      values_ = nullptr;
    else
      std::memset(values_, 0, kAttachmentValues * sizeof(SPropValue));
  }
  ~AttachmentValues() {
    if (values_ != nullptr) allocators_.freeBuffer(values_);
  }
  AttachmentValues(const AttachmentValues&) = delete;
  AttachmentValues& operator=(const AttachmentValues&) = delete;

  bool Valid() const { return values_ != nullptr; }
  LPSPropValue Values() const { return values_; }
  ULONG Count() const { return count_; }

  void Long(ULONG tag, LONG value) { Next(tag).Value.l = value; }
  void Boolean(ULONG tag, bool value) { Next(tag).Value.b = value ? 1 : 0; }
  bool Text(ULONG tag, const std::string& text) {
    LPVOID copy = More(text.size() + 1);
    if (copy == nullptr) return false;
    std::memcpy(copy, text.c_str(), text.size() + 1);
    Next(tag).Value.lpszA = static_cast<LPSTR>(copy);
    return true;
  }
  // A binary value of size bytes; the returned block is for the caller to fill (null for 0 bytes).
  bool Binary(ULONG tag, size_t size, LPBYTE* bytes) {
    *bytes = nullptr;
    if (size > 0 && (*bytes = static_cast<LPBYTE>(More(size))) == nullptr) return false;
    Next(tag).Value.bin = {ULONG(size), *bytes};
    return true;
  }

 private:
  SPropValue& Next(ULONG tag) {
    values_[count_].ulPropTag = tag;
    return values_[count_++];
  }
  LPVOID More(size_t size) {
    LPVOID block = nullptr;
    return allocators_.allocateMore(ULONG(size), values_, &block) == 0 ? block : nullptr;
  }

  MapiAllocators allocators_;
  LPSPropValue values_ = nullptr;
  ULONG count_ = 0;
};

// Whether the file is a data file of the part's own or of a part inside it (the text that describes an
// external body belongs to the external body's child): such a file goes with the part.
bool OwnsDataFile(const MimeBodyPart& part, const std::string& file) {
  if (part.ownsDataFile && file == part.dataFileName) return true;
  for (const auto& child : part.children)
    if (OwnsDataFile(*child, file)) return true;
  return false;
}

// The directory of the temporary file, the part's eight-character base name and the MAPI type.
std::string MakeAttachmentFileName(const std::string& tempName, const std::string& partFileName,
                                   const std::string& mapiType) {
  std::string base;
  if (partFileName.empty() || !GetBaseName8(partFileName, &base)) return std::string();
  size_t slash = tempName.find_last_of("\\:");
  return tempName.substr(0, slash == std::string::npos ? 0 : slash + 1) + base + mapiType;
}

}  // namespace

bool CMimeMsg::OpenAttachment(uint32_t partNumber, IAttach* attachment) {
  if (state_ == kClosed) {
    context_.Error("LOADING: Attempt to open attachment on non message. (OpenAttachment)");
    return false;
  }
  if (attachment == nullptr) {
    context_.Error("LOADING: Null Attachment Object Received. (OpenAttachment)");
    return false;
  }
  currentAttachment_ = attachment;
  if (!FindMessageFile(fileName_)) {
    context_.Error("LOADING: Finding the Message file. (OpenAttachment)");
    return false;
  }
  ConversionChooser chooser = Chooser();
  MimeBodyPart* part = nullptr;
  int32_t row = -1;
  if (!chooser.FindMIMEConversion(top_, partNumber, bodyTaken_, part, &row)) return true;

  CMimePartFile window(context_);
  bool converted = false;
  std::unique_ptr<CMimeEmbeddedMsg> embedded;
  if (!ShowPart(window, *part) ||
      !LoadingConversions(*this).DoMIMEConversion(*part, window, &converted, true, &embedded)) {
    context_.Error("LOADING: Converting Attachment (OpenAttachment)");
    window.Release(true);
    return false;
  }
  AttachmentValues values(Allocators());
  if (!values.Valid()) {
    context_.Error("LOADING: Allocating Property Array (OpenAttachment)");
    window.Release(true);
    return false;
  }
  values.Boolean(PR_MIME_CONVERTED, converted);
  values.Text(PR_MIME_TYPE, part->type.value_or(""));
  if (!part->description.empty()) values.Text(PR_MIME_DESCRIPTION, part->description);
  if (!part->parameters.empty()) values.Text(PR_MIME_PARAMETERS, part->parameters);

  bool ok = true;
  const std::string& mapiType = part->mapiType;
  if (SameTextNoCase(mapiType.c_str(), "*MSG")) {
    values.Long(PR_ATTACH_METHOD, ATTACH_EMBEDDED_MSG);
    if (embedded && receiveMode_) embedded->PopulateMessageAttachments();
    if (embedded) embedded->SaveMessage();
  } else if (SameTextNoCase(mapiType.c_str(), "*OLE")) {
    context_.Notice("LOADING: Attempt to use unsupported OLE type mapping (OpenAttachment)");
  } else if (!mapiType.empty() && mapiType[0] == '*') {
    context_.Error("LOADING: error unknown MAPI type (OpenAttachment)");
    ok = false;
  } else {
    std::string fileName = GetAttachmentFileName(*part).value_or("");
    if (!fileName.empty()) values.Text(PR_ATTACH_FILENAME, fileName);
    values.Text(PR_ATTACH_EXTENSION, mapiType);
    if (!part->x400Type.empty()) {
      LPBYTE bytes = nullptr;
      if (values.Binary(PR_ATTACH_TAG, part->x400Type.size(), &bytes))
        std::memcpy(bytes, part->x400Type.data(), part->x400Type.size());
    }
    if (window.IsKept() && window.IsWholeFile() && !OwnsDataFile(*part, window.GetFileName())) {
      values.Long(PR_ATTACH_METHOD, ATTACH_BY_REF_ONLY);
      values.Text(PR_ATTACH_PATHNAME, window.GetFileName());
    } else if (window.GetLength() <= kLargestByValue) {
      values.Long(PR_ATTACH_METHOD, ATTACH_BY_VALUE);
      LPBYTE bytes = nullptr;
      if (!values.Binary(PR_ATTACH_DATA_BIN, window.GetLength(), &bytes)) {
        context_.Error("LOADING: Allocating Memory for message data. (OpenAttachment)");
        ok = false;
      } else if (bytes != nullptr) {
        UINT got = window.Open() ? window.Read(bytes, UINT(window.GetLength())) : 0;
        window.Close();
        if (got != window.GetLength()) {
          context_.Error("LOADING: Reading Body Part Data (OpenAttachment)");
          ok = false;
        }
      }
    } else {
      std::string path = WriteToTempFile(window, mapiType, false, context_);
      if (path.empty()) {
        context_.Error("LOADING: error writing part data to file. (OpenAttachment)");
        ok = false;
      } else {
        window.DupFileName();  // the file stays for the attachment
        window.Release(false);
        if (!receiveMode_) {
          std::string kept = MakeAttachmentFileName(path, fileName, mapiType);
          if (!kept.empty() && MoveFileA(path.c_str(), kept.c_str())) path = kept;
        }
        values.Long(PR_ATTACH_METHOD, ATTACH_BY_REF_RESOLVE);
        values.Text(PR_ATTACH_PATHNAME, path);
        LPUNKNOWN large = nullptr;
        if (SUCCEEDED(attachment->OpenProperty(PR_MIME_LARGE_DATA, &IID_IUnknown, 0, MAPI_CREATE, &large)) &&
            large != nullptr)
          large->Release();
      }
    }
  }
  if (ok && FAILED(attachment->SetProps(values.Count(), values.Values(), nullptr))) {
    context_.Error("LOADING: Error setting attachment properties");
    ok = false;
  }
  if (ok) attachment->SaveChanges(KEEP_OPEN_READWRITE);
  embedded.reset();
  window.Release(true);
  return ok;
}

}  // namespace mime
