// Header blocks: the raw text of a message or part header as the line reader collects it (lines ended by
// CR LF, CR or LF), and the fields found in it.
#pragma once

#include <cstddef>
#include <string>

namespace mime {

class CMimeLineReader;
class MimeContext;
struct MimeBodyPart;

// A zero byte would end the block for the routines below, which read it as a C string: each becomes a blank.
void BlankZeroBytes(std::string& block);

// Consumes one line and its line break; true when a further line of the same block follows (not an empty
// line, not the end of the data). With continuation, a folded line holding only blanks and tabs ends the
// block unless keepGoing is set.
bool ReadHeaderLine(CMimeLineReader& reader, bool continuation, bool keepGoing);

// Moves the cursor to the start of the next logical line (the next physical one without continuation);
// false at the end of the block.
bool NextHeaderLine(const char*& cursor, bool continuation);

// Finds the field (name with colon, compared without regard to case) in the block; lines that begin with "*"
// are passed over. Gives the line start and a cursor on the first non-blank character after the name.
bool FindHeaderField(const char* name, const char* block, const char** lineStart, const char** body);

// Length of the field body at cursor up to the end of its logical line, and its number of folds.
size_t MeasureFieldBody(const char* cursor, int* folds);

// The body with each line break and the blanks and tabs after it made one blank; a final break is dropped.
std::string UnfoldCopy(const char* text, size_t length);

// The field body at cursor, unfolded when asked.
std::string FieldBody(const char* cursor, bool unfold);

// Fills the part's type, parameters, transfer encoding, content identifier and description from the block,
// and marks each field it used with a "*" over the first character of its line.
void GetPartHeaderFields(std::string& block, MimeBodyPart& part, const MimeContext& context);

}  // namespace mime
