/*
 * Parses the earlier text address book and plans its import without changing anything itself. Each
 * line is split at its first tab, both parts are converted, and the address is looked up among the
 * held records. The outcome is a list of steps to report and the new records to append.
 */
#include "earlier_book.h"

#include "book_text.h"

namespace book {

namespace {

// Without the cast, bytes from 0x80 up would be negative where char is signed and would count as
// control characters.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20; }

std::string TrimBlanks(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string WithoutComments(const std::string& text) {
  std::string out;
  int depth = 0;
  // Nesting is counted, so "a(b(c)d)e" gives "ae". A ')' outside any comment is kept, and an
  // unclosed '(' drops the rest of the text.
  for (char c : text) {
    if (c == '(') {
      ++depth;
    } else if (c == ')' && depth > 0) {
      --depth;
    } else if (depth == 0) {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::vector<EarlierLine> ReadEarlierLines(const std::string& text) {
  std::vector<EarlierLine> lines;
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsControl(text[at])) ++at;
    if (at == text.size()) break;
    size_t end = at;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    std::string line = text.substr(at, end - at < kEarlierLineExamined ? end - at : kEarlierLineExamined);
    // The position moves to the line's real end, so what lies beyond the first 500 bytes is not
    // taken for another line.
    at = end;
    size_t tab = line.find('\t');
    EarlierLine entry;
    // Without a tab the whole line is the name and the address stays empty.
    entry.name = line.substr(0, tab).substr(0, kEarlierFieldLength);
    if (tab != std::string::npos) entry.address = line.substr(tab + 1).substr(0, kEarlierFieldLength);
    lines.push_back(std::move(entry));
  }
  return lines;
}

std::string ConvertEarlierAddress(const std::string& raw, bool* doubtful) {
  // This is judged on the raw text, so brackets inside comments count here as well.
  size_t close = raw.find('>'), open = raw.find('<');
  *doubtful = close != std::string::npos && (open == std::string::npos || close < open);
  std::string address = WithoutComments(raw);
  // Removing comments shifts positions, so the bracket is searched again. For "Ann (home) <a b>"
  // the brackets leave "a b", and the last word gives "b".
  open = address.find('<');
  if (open != std::string::npos) {
    close = address.find('>', open + 1);
    // When the '<' is never closed, everything after it is taken.
    address = address.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
  }
  address = TrimBlanks(address);
  size_t blank = address.rfind(' ');
  return blank == std::string::npos ? address : address.substr(blank + 1);
}

std::string ConvertEarlierName(const std::string& raw) {
  std::string name = TrimBlanks(raw);
  if (!name.empty() && (name[0] == '"' || name[0] == '<'))
    name = name.size() < 2 ? "" : name.substr(1, name.size() - 2);
  return name;
}

ImportPlan PlanImport(const std::vector<BookRecord>& held, const std::string& earlierText) {
  ImportPlan plan;
  for (const EarlierLine& line : ReadEarlierLines(earlierText)) {
    ++plan.processed;
    bool doubtful = false;
    std::string address = ConvertEarlierAddress(line.address, &doubtful);
    std::string name = ConvertEarlierName(line.name);
    // A doubtful address is reported but still imported, so one line can produce two steps.
    if (doubtful) plan.steps.push_back({ImportStep::kDoubtfulAddress, line.address, name, ""});
    const BookRecord* holder = nullptr;
    for (const BookRecord& record : held) {
      if (SameIgnoringCase(RecordAddress(record).c_str(), address.c_str())) {
        holder = &record;
        break;
      }
    }
    if (holder != nullptr) {
      plan.steps.push_back({ImportStep::kAlreadyHeld, address, name, RecordName(*holder)});
      continue;
    }
    plan.steps.push_back({ImportStep::kAdded, address, name, ""});
    // The record cuts name and address to 80 characters, while the step above keeps them in full.
    plan.added.push_back(MakeMailUserRecord(name, address));
  }
  return plan;
}

}  // namespace book
