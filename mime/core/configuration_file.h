// The conversion configuration files: paragraphs of "[EXTERNAL CONV]", "[INTERNAL CONV]", "[ENCODING]" and
// "[SYSTEM]" blocks whose rows stand before the built-in rows. A block in error is reported and dropped.
#pragma once

#include "conversion_table.h"
#include "mime_context.h"

#include <string>

namespace mime {

// Adds the rows of one file's text; fileName names the file in the error texts.
void ParseConfigurationText(const std::string& text, const std::string& fileName, ConversionTables& tables,
                            const MimeContext& context);

// Back to the built-in rows, then the rows of the user file and of the system file (files that cannot be
// read, and empty names, are passed over).
void LoadConfiguration(const std::string& userFile, const std::string& systemFile, ConversionTables& tables,
                       const MimeContext& context);

// The value of the comma-separated sub-field key ("conversion:" ...); empty when absent.
std::string GetConfigSubParam(const std::string& text, const char* key);

}  // namespace mime
