/*
 * Adds the entries of an earlier address book to the current container file and tells the user the
 * outcome. One ContainerSave is locked, read and, if there is something to add, given the whole
 * new content, in that order. The comparison of old and new entries happens in memory between the
 * reading and the writing, so an early end leaves nothing added. The steps of the plan become
 * message boxes, shown before the file is written.
 */
#include "book_import.h"

#include "container_file.h"
#include "container_image.h"
#include "earlier_book.h"
#include "fx_exception.h"
#include "modal.h"

namespace book {

namespace {

std::string Count(long count) { return std::to_string(count); }
std::string Entries(long count) { return count == 1 ? "entry" : "entries"; }

class Import {
 public:
  Import(HWND owner, const std::string& kind) : owner_(owner), caption_("Quillan v1 " + kind + " address book") {}

  // Returns false so that a caller can show the box and leave in one statement.
  bool Fail(const char* text) {
    Show(text, MB_ICONEXCLAMATION);
    return false;
  }
  void Show(const std::string& text, UINT icon, const char* caption = nullptr) {
    modal::ShowMessageBox(owner_, text.c_str(), caption ? caption : caption_.c_str(), MB_OK | icon);
  }

 private:
  HWND owner_;
  std::string caption_;
};

// Three wordings by outcome: nothing added, everything added, or a part. Five processed and three
// added gives "Processed 5 entries and added 3 to your ...".
std::string Summary(const ImportPlan& plan, const std::string& kind) {
  long added = static_cast<long>(plan.added.size());
  if (added == 0) return "No entries were added to your Quillan v2 " + kind + " address book";
  if (added == plan.processed)
    return "Added " + std::string(added == 1 ? "" : "all") + " " + Count(added) + " " + Entries(added) +
           " from your Quillan v1 " + kind + " address book to your Quillan v2 " + kind + " address book";
  return "Processed " + Count(plan.processed) + " " + Entries(plan.processed) + " and added " + Count(added) +
         " to your Quillan v2 " + kind + " address book";
}

}  // namespace

bool ImportEarlierBook(HWND owner, const std::string& containerPath, const std::string& earlierPath,
                       const std::string& kind) {
  Import import(owner, kind);
  ContainerSave save(containerPath);
  SaveFailure failure;
  std::string bytes;
  // Taken before the read, because Replace later writes back what was read here plus the
  // additions.
  if (!save.Lock(&failure)) return import.Fail("Could not open Quillan v2 address book");
  if (!save.Read(&bytes, &failure))
    return import.Fail(failure.cause == CFileException::fileNotFound ? "Could not open Quillan v2 address book"
                                                                     : "Could not read Quillan v2 address book");
  // A torn end would put every record added after it out of step.
  if (!IsWholeRecords(bytes.size())) return import.Fail("Could not read Quillan v2 address book");
  std::vector<BookRecord> held = RecordsOf(bytes);
  // An empty container has no record to check and is accepted. Otherwise the first record's
  // version speaks for the whole file.
  if (!held.empty() && RecordVersion(held[0]) != kRecordVersion)
    return import.Fail("Cannot add to this Quillan v2 address\nbook - wrong version!");

  std::string text;
  int cause = 0;
  if (!ReadWholeFile(earlierPath, FILE_SHARE_READ, &text, &cause))
    return import.Fail("Could not open this Quillan v1 address book");
  if (text.empty()) {
    import.Show("There are no entries in this Quillan v1 address book", MB_ICONEXCLAMATION);
    return false;
  }
  HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  ImportPlan plan = PlanImport(held, text);
  // The old cursor returns before the boxes below wait for the user.
  SetCursor(previous);
  // Steps of other kinds than these two bring no box.
  for (const ImportStep& step : plan.steps) {
    if (step.kind == ImportStep::kDoubtfulAddress)
      import.Show("The address '" + step.address +
                      "' may not have been\nconverted correctly - use the address book to check it\nwhen conversion "
                      "is complete",
                  MB_ICONINFORMATION, "Warning");
    if (step.kind == ImportStep::kAlreadyHeld)
      import.Show("The address '" + step.address + "' (" + step.name +
                      ") is also held in your Quillan v2 address book with the name '" + step.heldName +
                      "' and so it has not been added to the Quillan v2 address book",
                  MB_ICONINFORMATION);
  }
  // With nothing to add the file is left untouched, yet the import still counts as completed and
  // returns true.
  if (!plan.added.empty()) {
    // The new records go behind the old bytes: ten held and three added make thirteen records for
    // Replace.
    for (const BookRecord& record : plan.added) bytes.append(reinterpret_cast<const char*>(&record), kRecordSize);
    if (!save.Replace(bytes, &failure)) return import.Fail("Could not write v2 address book");
  }
  import.Show(Summary(plan, kind), MB_ICONINFORMATION);
  return true;
}

}  // namespace book
