// Signature files (NAME.sig in the mail directory): one CR LF line for each line the signature window's
// edit control shows, at most 256 characters of it.
#pragma once

#include <string>
#include <vector>

const size_t kSignatureLineLimit = 256;

// The file's bytes for the lines as the control shows them.
std::string SignatureFileBytes(const std::vector<std::string>& lines);

// The text a message appends from a signature file: its lines as read in text mode, each line end (CR LF)
// a single line feed.
std::string SignatureText(const std::string& bytes);
