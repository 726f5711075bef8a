// Reading the header of a part (or message) that starts at a position of a file.
#pragma once

#include <cstdint>
#include <string>

namespace mime {

class MimeContext;
class MimeFile;

// Reads the header lines from start (folded lines included) up to the empty line, which is consumed too;
// *bodyStart is where the body begins. False, with a message, when end lies before start.
bool GetPartHeader(MimeFile& file, uint32_t start, uint32_t end, std::string* header, uint32_t* bodyStart,
                   const MimeContext& context);

}  // namespace mime
