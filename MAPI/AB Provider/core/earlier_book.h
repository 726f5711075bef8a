// The text address books of the earlier version ("personal.adr", "auto.adr"): one entry a line, the
// display name, a tab, the address. What an import of one of them into the container file does.
#pragma once

#include <string>
#include <vector>

#include "book_record.h"

namespace book {

constexpr size_t kEarlierLineExamined = 500;
constexpr size_t kEarlierFieldLength = 250;

struct EarlierLine {
  std::string name;
  std::string address;
};

// The lines of the file; control characters between lines are skipped, only the first 500 bytes of a line
// are examined, and the name and the address are cut at 250 characters each.
std::vector<EarlierLine> ReadEarlierLines(const std::string& text);

// The bracketed part when there is one, without comments in parentheses (nested) and without the words
// before its last blank. `doubtful`: a '>' stands before any '<'.
std::string ConvertEarlierAddress(const std::string& raw, bool* doubtful);
// Blanks at both ends removed; a name that then begins with a double quote or '<' loses its first and last
// characters.
std::string ConvertEarlierName(const std::string& raw);

// One step of an import, in the order the lines come.
struct ImportStep {
  enum Kind { kDoubtfulAddress, kAlreadyHeld, kAdded } kind;
  std::string address;   // the raw address (doubtful) or the converted one
  std::string name;      // the converted name
  std::string heldName;  // the name of the record that already holds the address
};

struct ImportPlan {
  std::vector<ImportStep> steps;
  std::vector<BookRecord> added;
  long processed = 0;
};

// What importing the earlier file's text into a container of these records adds and reports; an address
// already held (ignoring the case of A to Z) by one of the records is skipped.
ImportPlan PlanImport(const std::vector<BookRecord>& held, const std::string& earlierText);

}  // namespace book
