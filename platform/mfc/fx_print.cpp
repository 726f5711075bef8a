/*
 * Sends a run's pages either to a printer DC or into enhanced metafiles, and reads recorded pages
 * back. A run goes StartDoc, then StartPage, drawing and EndPage for each page; the metafile
 * target needs StartDoc first because the title goes into each page's description. Finished
 * metafiles stay in pages_ until the target is destroyed, so their handles must not be used after
 * it. The two reading functions for text and record counts share one callback, WalkRecord.
 */
#include "fx_print.h"

#include "fx_commdlg.h"

namespace {

class FxPrinterTarget : public FxPrintTarget {
 public:
  explicit FxPrinterTarget(HDC printer) { dc_.Attach(printer); }
  CDC& AttributeDC() override { return dc_; }
  CRect PageRect() override { return CRect(0, 0, dc_.GetDeviceCaps(HORZRES), dc_.GetDeviceCaps(VERTRES)); }
  BOOL StartDoc(const char* title) override {
    DOCINFOA info = {sizeof info, title, nullptr, nullptr, 0};
    return dc_.StartDoc(&info) > 0;
  }
  // The page is drawn on the attribute DC itself, so settings made while measuring also affect the
  // page. GDI reports failure here as zero or less, hence the comparison.
  CDC* StartPage() override { return dc_.StartPage() > 0 ? &dc_ : nullptr; }
  BOOL EndPage() override { return dc_.EndPage() > 0; }
  void EndDoc() override { dc_.EndDoc(); }
  void AbortDoc() override { dc_.AbortDoc(); }

 private:
  CDC dc_;
};

}  // namespace

std::unique_ptr<FxPrintTarget> FxNewPrinterTarget(HDC printer) { return std::make_unique<FxPrinterTarget>(printer); }

FxMetafilePrinter::FxMetafilePrinter(const char* basePath, HDC reference) : base_(basePath) {
  if (reference) {
    reference_.Attach(reference);
    size_ = CSize(reference_.GetDeviceCaps(HORZRES), reference_.GetDeviceCaps(VERTRES));
    return;
  }
  reference_.CreateDC("DISPLAY", nullptr, nullptr, nullptr);
  // Multiplying by 17 before halving keeps the 8.5 inches exact in integers: 96 pixels per inch
  // give 816 by 1056.
  size_ = CSize(reference_.GetDeviceCaps(LOGPIXELSX) * 17 / 2, reference_.GetDeviceCaps(LOGPIXELSY) * 11);
}

FxMetafilePrinter::~FxMetafilePrinter() {
  // A page begun but not ended still has an open metafile DC; closing it yields a handle, which is
  // then deleted. Deleting handles leaves files written under a base path on disk.
  if (page_.m_hDC) ::DeleteEnhMetaFile(::CloseEnhMetaFile(page_.Detach()));
  for (HENHMETAFILE page : pages_) ::DeleteEnhMetaFile(page);
}

BOOL FxMetafilePrinter::StartDoc(const char* title) {
  title_ = title;
  return reference_.m_hDC != nullptr;
}

// Converts the page size from pixels to the frame's unit: 816 pixels at 96 per inch become 816 *
// 2540 / 96 = 21590, which is 215.9 mm.
CDC* FxMetafilePrinter::StartPage() {
  // The frame is in hundredths of a millimetre.
  RECT frame = {0, 0, size_.cx * 2540 / reference_.GetDeviceCaps(LOGPIXELSX),
                size_.cy * 2540 / reference_.GetDeviceCaps(LOGPIXELSY)};
  // Windows takes two strings, each ended by a null, and one more null after them; the CString's
  // own terminator supplies that last one.
  CString description = "Print" + CString('\0') + title_ + CString('\0');
  CString file;
  // Counts finished pages only, so a base path of "out" gives out1.emf, then out2.emf, and a page
  // that failed leaves its number to the next.
  if (!base_.IsEmpty()) file.Format("%s%d.emf", static_cast<const char*>(base_), GetPageCount() + 1);
  HDC dc = ::CreateEnhMetaFileA(reference_.m_hDC, file.IsEmpty() ? nullptr : static_cast<const char*>(file), &frame,
                                description);
  if (!dc || !page_.Attach(dc)) return nullptr;
  return &page_;
}

BOOL FxMetafilePrinter::EndPage() {
  // Detaching first leaves page_ empty, so the destructor does not close the same DC again.
  HENHMETAFILE page = ::CloseEnhMetaFile(page_.Detach());
  if (!page) return FALSE;
  pages_.push_back(page);
  return TRUE;
}

namespace {

// Carries one enumeration's state. Null texts means that records are only counted.
struct RecordWalk {
  std::vector<FxPageText>* texts;
  DWORD type;
  int count;
};

int CALLBACK WalkRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
  auto* walk = reinterpret_cast<RecordWalk*>(data);
  if (record->iType == walk->type) ++walk->count;
  // A nonzero result keeps the enumeration going.
  if (!walk->texts) return 1;
  const auto* bytes = reinterpret_cast<const BYTE*>(record);
  if (record->iType == EMR_EXTTEXTOUTW) {
    const auto* out = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
    // The offset is in bytes from the start of the record, and the text need not end in a null, so
    // its length is passed along.
    const auto* wide = reinterpret_cast<const WCHAR*>(bytes + out->emrtext.offString);
    int length = static_cast<int>(out->emrtext.nChars);
    CString text;
    // The first call only measures, since the ANSI text can need more bytes than there are wide
    // characters.
    int size = ::WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
    ::WideCharToMultiByte(CP_ACP, 0, wide, length, text.GetBufferSetLength(size), size, nullptr, nullptr);
    text.ReleaseBuffer(size);
    walk->texts->push_back({CPoint(out->emrtext.ptlReference.x, out->emrtext.ptlReference.y), text});
  } else if (record->iType == EMR_EXTTEXTOUTA) {
    const auto* out = reinterpret_cast<const EMREXTTEXTOUTA*>(record);
    CString text(reinterpret_cast<const char*>(bytes + out->emrtext.offString), static_cast<int>(out->emrtext.nChars));
    walk->texts->push_back({CPoint(out->emrtext.ptlReference.x, out->emrtext.ptlReference.y), text});
  }
  return 1;
}

}  // namespace

std::vector<FxPageText> FxMetafileTexts(HENHMETAFILE page) {
  std::vector<FxPageText> texts;
  // No metafile record has type 0, so the count stays unused here.
  RecordWalk walk = {&texts, 0, 0};
  ::EnumEnhMetaFile(nullptr, page, WalkRecord, &walk, nullptr);
  return texts;
}

int FxMetafileRecordCount(HENHMETAFILE page, DWORD recordType) {
  RecordWalk walk = {nullptr, recordType, 0};
  ::EnumEnhMetaFile(nullptr, page, WalkRecord, &walk, nullptr);
  return walk.count;
}

CString FxMetafileDescription(HENHMETAFILE page) {
  char text[512] = {};
  UINT length = ::GetEnhMetaFileDescriptionA(page, sizeof text, text);
  if (length == 0 || length == GDI_ERROR) return CString();
  // For "Print", null, "Report" this skips 5 + 1 characters and returns "Report".
  return CString(text + lstrlenA(text) + 1);  // after the application's name
}

CPrintInfo::CPrintInfo()
    : m_pPD(std::make_unique<CPrintDialog>(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_NOSELECTION)) {
}

// Defined here because the header only declares CPrintDialog, and unique_ptr needs the complete
// type to delete it.
CPrintInfo::~CPrintInfo() = default;
