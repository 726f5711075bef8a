// Names of the attachments of a message: the list's entry texts, extensions reduced to what a temporary file
// name may carry, the types Windows runs as programs, and whether a path lies in a given folder.
#pragma once

#include <string>

// "Attach 0 (.TXT)": the entry's number and at most four characters of the extension; without an
// extension "Attach 0".
std::string AttachmentEntryText(long number, const char* extension);

// A dot and at most three characters of an 8.3 name from the extension as a message gives it (its leading
// dots skipped, up to the first character that no 8.3 name may hold); empty when none is left.
std::string ReducedExtension(const std::string& extension);

// The extension of a path's last part with its dot (".EXE"), after the trailing dots and blanks that
// Windows drops from a file name; empty when it has none.
std::string PathExtension(const std::string& path);

// True when Windows would run a file of this extension (".exe", any letter case) as a program or script:
// the shell's own executable types and those that `pathext` (the PATHEXT setting, ';' between) names.
bool IsProgramExtension(const std::string& extension, const std::string& pathext);

// True when `path` names a file directly inside `folder` (both full paths; any letter case): not in a
// folder below it, not a stream of a file, not a DOS device.
bool IsDirectlyInside(const std::string& path, const std::string& folder);

// The Save As dialog's filter for an attachment of this extension.
std::string AttachmentSaveFilter(const std::string& extension);
