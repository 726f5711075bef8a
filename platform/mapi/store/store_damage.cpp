/*
 * Builds the English lines of the damage report from offsets, numbers and names that the caller
 * passes in. Nothing here reads the file or keeps state, so a line is as right as the facts handed
 * over. Most functions return a complete line; MessageFateText returns a tail that the caller
 * appends to the line of a damaged save. Positions are byte offsets in the damaged file.
 */
#include "store_damage.h"

namespace mapistore {
namespace {

std::string N(uint64_t n) { return std::to_string(n); }

// Starts with a space, so it is appended straight after a word.
std::string At(uint64_t at) { return " written at byte " + N(at); }

}  // namespace

std::string KeptFileLine(const std::string& kept_path) {
  return "The message store was damaged and has been written again from everything that could still be read. The "
         "damaged file is kept as " +
         kept_path + "; this report stands until that file is removed.";
}

std::string DamagedFileLine(const std::string& path) { return "The message store file " + path + " is damaged:"; }

std::string DamagedHeaderLine() { return "the file's header is damaged; nothing was lost"; }

// Needs span.end to be at or past span.at, since the length is an unsigned difference: a span from
// 4096 to 4196 without a known head gives "100 bytes at byte 4096 are damaged and could not be
// read".
std::string LostSpanLine(const Found& span) {
  // Without a known head, kind and subject say nothing, so this must come before both are used.
  if (!span.head_known)
    return N(span.end - span.at) + " bytes at byte " + N(span.at) + " are damaged and could not be read";
  std::string folder = "folder " + N(span.subject) + ": ", message = "message " + N(span.subject) + ": ";
  switch (span.kind) {
    case kPutFolder:
      return folder + "a change" + At(span.at) + " is damaged and lost";
    case kDeleteFolder:
      return folder + "its deletion" + At(span.at) + " is damaged and lost, so the folder may be back";
    case kPutMessage:
      // Stops short of the outcome, which MessageFateText supplies: "message 7: a save written at
      // byte 512 is damaged; the message is lost".
      return message + "a save" + At(span.at) + " is damaged";
    case kMoveMessage:
      return message + "a move (of it and perhaps of other messages)" + At(span.at) + " is damaged and lost";
    case kCopyMessage:
      return message + "a copy (of it and perhaps of other messages)" + At(span.at) + " is damaged and lost";
    case kDeleteMessage:
      return message + "a deletion (of it and perhaps of other messages)" + At(span.at) +
             " is damaged and lost, so they may be back";
    case kSetReport:
      return "an earlier damage report" + At(span.at) + " is damaged and lost";
    case kCheckpointKind:
      return "a checkpoint" + At(span.at) + " is damaged; nothing was lost";
    case kSummariesKind:
      return "the list entries of the messages" + At(span.at) +
             " are damaged; what a message list needs of them is made again from the messages";
    // A kind without wording of its own still gets its place reported.
    default:
      return "a record" + At(span.at) + " is damaged and lost";
  }
}

std::string MessageFateText(bool earlier_version_kept) {
  return earlier_version_kept ? "; an earlier version of the message is kept" : "; the message is lost";
}

std::string DamagedFrameLine(const Found& record) {
  if (record.head_damaged) return "the record" + At(record.at) + " has a damaged head; it was read whole from its end";
  return "the record" + At(record.at) + " has a damaged end; nothing was lost";
}

std::string UnreadableRecordLine(uint64_t at) { return "the record" + At(at) + " cannot be read and is lost"; }

// The caller keeps `at` within file_size, or the unsigned difference wraps; 900 in a file of 1000
// gives 100 bytes.
std::string UnreadableEndLine(uint64_t at, uint64_t file_size) {
  return N(file_size - at) + " bytes at byte " + N(at) + ", the end of the file, are incomplete and could not be read";
}

std::string PlaceholderLine(uint64_t folder, const std::string& name) {
  return "folder " + N(folder) + " was lost with the damage; what it held is now in the folder \"" + name +
         "\" at the top";
}

std::string UnappliedLine(const Op& op, uint64_t at) {
  // A new folder operation must be added here, because other codes are worded as a message change.
  bool folder = op.code == kPutFolder || op.code == kDeleteFolder;
  return "a change of " + std::string(folder ? "folder " : "message ") + N(op.id) + At(at) +
         " no longer fits what could be read and is left out";
}

std::string DamagedContentLine(uint64_t message, const std::string& subject, uint64_t at, bool lost) {
  std::string named = "message " + N(message) + (subject.empty() ? "" : " (\"" + subject + "\")");
  return named + ": its content at byte " + N(at) + " is damaged" +
         (lost ? "; the message is lost" : " and cannot be read");
}

std::string DamagedSummaryLine(uint64_t message, uint64_t at) {
  return "message " + N(message) + ": its list entry at byte " + N(at) +
         " was damaged and has been made again from the message";
}

}  // namespace mapistore
