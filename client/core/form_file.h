// Forms: a body file NAME.frm (the view's text as the edit control holds it with its soft line breaks shown,
// CR CR LF at each wrapped line end and CR LF at each hard one) and a header file NAME.fhr of three CR LF
// lines, To, Subject and Cc.
#pragma once

#include <string>
#include <vector>

const int kFormBodyLimit = 32765;

struct FormHeader {
  std::string to, subject, cc;
};

// The text with each soft line break shown as CR CR LF: a line start (after the first) that does not follow
// a CR LF is a place where the view wraps.
std::string ShowSoftBreaks(const std::string& text, const std::vector<size_t>& lineStarts);

// Whether a body of that many characters may be saved.
inline bool FormBodyFits(long length) { return length >= 0 && length <= kFormBodyLimit; }

// The header file beside a body file: the body path less its last four characters (".frm"), then ".fhr".
std::string FormHeaderPath(const std::string& bodyPath);

std::string FormHeaderBytes(const FormHeader& header);

// The header file's first three lines, each whole and without its line end (CR LF, or a lone LF); a field
// whose line is missing stays empty.
FormHeader ParseFormHeader(const std::string& bytes);
