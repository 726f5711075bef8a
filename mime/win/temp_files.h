// The engine's temporary files: new names in the temporary directory, and finding the message file.
#pragma once

#include "framework.h"
#include "mime_context.h"

#include <string>

namespace mime {

// A new name "Q-LN...." in the directory that TMP names (or C:\dos), with the given extension. An extension
// that is not "." and one to four 8.3 name characters is left off. Empty when no name can be had.
std::string MakeTempFileName(const std::string& extension);

// Creates a new temporary file for writing (exclusive, binary); false with a message when it cannot.
bool NewFile(std::string* name, CFile& file, const std::string& extension, const MimeContext& context);

// Gives name the extension of the first existing file (normal or read-only) with its base name.
bool FindMessageFile(std::string& name);

}  // namespace mime
