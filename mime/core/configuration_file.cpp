/*
 * Reads configuration text into ConversionTables. LoadConfiguration resets the tables and passes
 * the files on in turn; ParseConfigurationText cuts a text into paragraphs at empty lines and
 * picks the BlockParser method by the paragraph's first line. A conversion or encoding row is
 * filled locally and added only when its whole block is valid. A bad block is reported with file
 * name and line number, and the reading goes on with the next one.
 */
#include "configuration_file.h"

#include "rfc822_scanner.h"

#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace mime {

namespace {

// Error texts are formatted into a buffer of this size: an insert longer than the room is cut.
constexpr size_t kErrorBufferSize = 380;

struct ConfigLine {
  std::string text;
  int number;  // of its first physical line
};

// A block of the file. lineAfter is the line number reported when a required field is missing,
// since no line of the block itself can be blamed.
struct Paragraph {
  std::vector<ConfigLine> lines;  // logical lines without comments
  int lineAfter = 0;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsEmptyLine(const std::string& line) {
  for (char c : line) {
    if (!IsBlank(c)) return false;
  }
  return true;
}

// Takes CR LF, CR and LF each as one break. A last line without a break still counts, but a break
// at the very end adds no empty line, so the line numbers match the file.
std::vector<std::string> PhysicalLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line.push_back(c);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<Paragraph> Paragraphs(const std::string& text) {
  std::vector<std::string> physical = PhysicalLines(text);
  std::vector<Paragraph> paragraphs;
  size_t i = 0;
  while (i < physical.size()) {
    while (i < physical.size() && IsEmptyLine(physical[i])) ++i;
    if (i == physical.size()) break;
    Paragraph paragraph;
    bool lastWasComment = false;
    for (; i < physical.size() && !IsEmptyLine(physical[i]); ++i) {
      const std::string& line = physical[i];
      int number = static_cast<int>(i) + 1;
      if (IsBlank(line[0])) {
        // A continuation is dropped when it follows a comment, which it then continues, or when
        // there is no line to add it to.
        if (lastWasComment || paragraph.lines.empty()) continue;
        size_t start = line.find_first_not_of(" \t");
        // The logical line keeps the number of its first physical line. "MIME: text" followed by
        // an indented "/plain" becomes "MIME: text /plain".
        paragraph.lines.back().text += " " + line.substr(start);
      } else if (line[0] == '#') {
        lastWasComment = true;
        continue;
      } else {
        paragraph.lines.push_back({line, number});
      }
      lastWasComment = false;
    }
    paragraph.lineAfter = static_cast<int>(i) + 1;
    // A paragraph of comments alone is left out, so ParseConfigurationText can count on lines[0].
    if (!paragraph.lines.empty()) paragraphs.push_back(std::move(paragraph));
  }
  return paragraphs;
}

// A bounded error text.
std::string Format(const char* format, ...) {
  char buffer[kErrorBufferSize];
  va_list arguments;
  va_start(arguments, format);
  // vsnprintf cuts what does not fit and still ends the text with a zero.
  std::vsnprintf(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  return buffer;
}

// The field's value after its key and any white space or comments.
const char* ValueAfter(const std::string& line, size_t keyLength) {
  const char* p = line.c_str() + keyLength;
  SkipCFWS(p);
  return p;
}

// One run of characters up to white space, a comment or the end.
std::string OneToken(const char* p) {
  std::string token;
  while (*p != '\0' && !IsBlank(*p) && *p != '(') token.push_back(*p++);
  return token;
}

std::string RestTrimmed(const char* p) {
  std::string rest = p;
  while (!rest.empty() && IsBlank(rest.back())) rest.pop_back();
  return rest;
}

// Parses one block. Its methods leave the reason of a failure in the caller's error and errorLine,
// which are held by reference and must outlive the parser.
class BlockParser {
 public:
  BlockParser(ConversionTables& tables, std::string& error, int& errorLine)
      : tables_(tables), error_(error), errorLine_(errorLine) {}

  bool Conversion(const Paragraph& paragraph, bool internal);
  bool Encoding(const Paragraph& paragraph);
  void System(const Paragraph& paragraph);

 private:
  // Returns false so that a caller can record the failure and leave in one statement.
  bool Fail(int line, const std::string& text) {
    errorLine_ = line;
    error_ = text;
    return false;
  }
  bool Options(bool mimeToMapi, bool internal, MimeTypeMapping& row, const std::string& value, int line);
  bool ParameterList(const std::string& value, const char* key, std::string* out, int line);

  ConversionTables& tables_;
  std::string& error_;
  int& errorLine_;
};

// Checks a ";"-separated parameter list and rebuilds it with a ";" after every item, so "a=1" and
// "a=1;" give the same list. An empty value gives an empty list. SkipCFWS returns true at the end
// of the text, and *out is set only on success.
bool BlockParser::ParameterList(const std::string& value, const char* key, std::string* out, int line) {
  const char* p = value.c_str();
  std::string list;
  while (!SkipCFWS(p)) {
    std::string item;
    if (!ScanParameter(p, &item))
      return Fail(line, Format("Error in parameter in %s %s at or just before '%10s'.", "MIMEtoMAPI:", key, p));
    list += item + ";";
    if (SkipCFWS(p)) break;
    if (*p != ';') return Fail(line, Format("Missing ; in %s %s field before '%10s'.", "MIMEtoMAPI:", key, p));
    ++p;
  }
  *out = list;
  return true;
}

// Reads the comma-separated options of a MIMEtoMAPI or MAPItoMIME field into its half of the row.
// A leading "!" marks an internal conversion, and it must agree with the kind of block.
bool BlockParser::Options(bool mimeToMapi, bool internal, MimeTypeMapping& row, const std::string& value, int line) {
  std::string conversion;
  if (!mimeToMapi) row.typedConversion = GetConfigSubParam(value, "typed_conversion:");
  // GetConfigSubParam compares from the start of a sub-field, so "conversion:" does not match
  // inside "typed_conversion:".
  conversion = GetConfigSubParam(value, "conversion:");
  if (conversion.empty() && row.typedConversion.empty()) {
    return Fail(line, mimeToMapi ? Format("A conversion %s option MUST be provided for a %s configuration field.", "",
                                          "MIMEtoMAPI:")
                                 : Format("A conversion %s option MUST be provided for a %s configuration field.",
                                          "or a typed conversion", "MAPItoMIME:"));
  }
  // A typed conversion takes precedence here, and the test above makes sure that the chosen text
  // has a first character to look at.
  const std::string& checked = row.typedConversion.empty() ? conversion : row.typedConversion;
  if (!internal && checked[0] == '!')
    return Fail(line, "An internal conversion opertaion is illegal in an external conversion configuration.");
  if (internal && checked[0] != '!')
    return Fail(line, "An external conversion operation is illegal in an internal conversion configuration.");
  if (mimeToMapi) {
    row.mimeToMapi = conversion;
    if (!ParameterList(GetConfigSubParam(value, "test:"), "test:", &row.test, line)) return false;
    return ParameterList(GetConfigSubParam(value, "match:"), "match:", &row.match, line);
  }
  row.mapiToMime = conversion;
  row.mapiToMimeTest = GetConfigSubParam(value, "test:");
  std::string binary = GetConfigSubParam(value, "binary:");
  // Binary unless the option says "false" or "no"; a missing option gives an empty string and so
  // leaves it on. use_alternatives works the other way round and is off unless asked for.
  row.binary = !(SameTextNoCase(binary.c_str(), "false") || SameTextNoCase(binary.c_str(), "no"));
  std::string alternatives = GetConfigSubParam(value, "use_alternatives:");
  row.useAlternatives = SameTextNoCase(alternatives.c_str(), "true") || SameTextNoCase(alternatives.c_str(), "yes");
  std::string encoding = GetConfigSubParam(value, "encoding:");
  // OneToken stops at a blank or "(", so a value that contains either differs from its token and
  // is refused.
  if (!encoding.empty() && OneToken(encoding.c_str()) != encoding)
    return Fail(line, "Invalid encoding method specified.");
  row.encoding = encoding;
  return true;
}

// Builds one conversion row. Fields may come in any order, so a conflict is reported at the line
// that causes it, while missing fields are checked only after the last line. The first field of a
// kind counts: a repeated or unknown one matches no branch and is ignored.
bool BlockParser::Conversion(const Paragraph& paragraph, bool internal) {
  MimeTypeMapping row;
  // Holds for a block without a MAPItoMIME field; Options sets it anew when there is one.
  row.binary = true;
  bool mime = false, mapi = false, x400 = false, mimeToMapi = false, mapiToMime = false;
  for (size_t i = 1; i < paragraph.lines.size(); ++i) {
    const std::string& line = paragraph.lines[i].text;
    int number = paragraph.lines[i].number;
    if (!mime && StartsWithNoCase(line.c_str(), "MIME:")) {
      if (internal && (mapi || mapiToMime))
        return Fail(number, Format("Illegal %s field specified for a %s field internal conversion.", "MIME:", "MAPI:"));
      const char* p = ValueAfter(line, 5);
      if (!ScanTypeSubtype(p, &row.mimeType) || row.mimeType.empty())
        return Fail(number, Format("Invalid format %s field given.", "MIME:"));
      mime = true;
    } else if (!mapi && StartsWithNoCase(line.c_str(), "MAPI:")) {
      if (internal && (mime || mimeToMapi))
        return Fail(number, Format("Illegal %s field specified for a %s internal conversion.", "MAPI:", "MIME:"));
      row.mapiType = OneToken(ValueAfter(line, 5));
      // A "." or "*" and at most three more characters: ".doc" passes, ".html" does not.
      if (row.mapiType.empty() || row.mapiType.size() > 4 || (row.mapiType[0] != '.' && row.mapiType[0] != '*'))
        return Fail(number, Format("Invalid format %s field given.", "MAPI:"));
      mapi = true;
    } else if (!x400 && StartsWithNoCase(line.c_str(), "X400:")) {
      row.x400Type = OneToken(ValueAfter(line, 5));
      if (row.x400Type.empty()) return Fail(number, Format("Invalid %s field value.", "X400:"));
      x400 = true;
    } else if (!mimeToMapi && StartsWithNoCase(line.c_str(), "MIMEtoMAPI:")) {
      if (internal && (mapiToMime || mapi))
        return Fail(number, Format("%s field illegal on a %s internal conversion.", "MIMEtoMAPI:", "MAPI:"));
      if (!Options(true, internal, row, ValueAfter(line, 11), number)) return false;
      mimeToMapi = true;
    } else if (!mapiToMime && StartsWithNoCase(line.c_str(), "MAPItoMIME:")) {
      if (internal && (mimeToMapi || mime))
        return Fail(number, Format("%s field illegal on a %s internal conversion.", "MAPItoMIME:", "MIME:"));
      if (!Options(false, internal, row, ValueAfter(line, 11), number)) return false;
      mapiToMime = true;
    }
  }
  int after = paragraph.lineAfter;
  // An internal block serves one direction: MIME with MIMEtoMAPI, or MAPI with MAPItoMIME. The
  // loop has already refused a mixture, so only the missing half is left to check.
  if (internal) {
    if (!mime && !mapi)
      return Fail(after, Format("One of %s and %s must be specified for internal conversions.", "MIME:", "MAPI:"));
    if (mime && !mimeToMapi)
      return Fail(after, Format("A %s field must be provided for a %s internal conversion.", "MIMEtoMAPI:", "MIME:"));
    if (mapi && !mapiToMime)
      return Fail(after, Format("A %s field must be provided for a %s internal conversion.", "MAPItoMIME:", "MAPI:"));
  } else {
    if (!mime) return Fail(after, Format("An external conversion must include at least a %s field.", "MIME:"));
    // Without a MAPI type an external block can only describe the way from MIME to MAPI; with one,
    // either direction or both will do.
    if (!mapi && (!mimeToMapi || mapiToMime))
      return Fail(
          after, Format("An external conversion without a %s field must only have a %s field", "MAPI:", "MIMEtoMAPI:"));
    if (mapi && !mimeToMapi && !mapiToMime)
      return Fail(after, Format("At least one of %s and %s fields required for external conversion.",
                                "MIMEtoMAPI:", "MAPItoMIME:"));
  }
  tables_.AddConversion(std::move(row));
  return true;
}

// Builds one encoding row. Unlike in Conversion, a repeated field replaces the earlier one. NAME
// and DECODER are required, ENCODER is optional.
bool BlockParser::Encoding(const Paragraph& paragraph) {
  MimeEncoding row;
  bool name = false, decoder = false;
  for (size_t i = 1; i < paragraph.lines.size(); ++i) {
    const std::string& line = paragraph.lines[i].text;
    if (StartsWithNoCase(line.c_str(), "NAME:")) {
      const char* p = ValueAfter(line, 5);
      row.name = OneToken(p);
      p += row.name.size();
      // Only blanks and comments may follow the name: "NAME: x (note)" passes, "NAME: x y" fails.
      if (row.name.empty() || !SkipCFWS(p))
        return Fail(paragraph.lines[i].number, Format("Invalid format %s field given.", "NAME:"));
      name = true;
    } else if (StartsWithNoCase(line.c_str(), "DECODER:")) {
      // The rest of the line is kept with its inner blanks and any "(". An empty value still
      // counts as given.
      row.decoder = RestTrimmed(ValueAfter(line, 8));
      decoder = true;
    } else if (StartsWithNoCase(line.c_str(), "ENCODER:")) {
      row.encoder = RestTrimmed(ValueAfter(line, 8));
    }
  }
  if (!name) return Fail(paragraph.lineAfter, Format("An encoding must have a %s field.", "NAME:"));
  if (!decoder) return Fail(paragraph.lineAfter, Format("You must specify a %s field for an encoding.", "DECODER:"));
  tables_.AddEncoding(std::move(row));
  return true;
}

// Ignores fields it does not know and cannot fail, so it returns nothing.
void BlockParser::System(const Paragraph& paragraph) {
  for (size_t i = 1; i < paragraph.lines.size(); ++i) {
    const std::string& line = paragraph.lines[i].text;
    if (StartsWithNoCase(line.c_str(), "SHAREDDRIVES:")) {
      for (size_t c = 13; c < line.size(); ++c) {
        char letter = line[c];
        // One bit per drive letter, "A" being bit 0: "C, D" sets bits 2 and 3, which is 12. Other
        // characters are passed over, and further SHAREDDRIVES lines add to the set.
        if (letter >= 'a' && letter <= 'z') tables_.sharedDrives |= 1u << (letter - 'a');
        if (letter >= 'A' && letter <= 'Z') tables_.sharedDrives |= 1u << (letter - 'A');
      }
    } else if (StartsWithNoCase(line.c_str(), "DEFAULTENCODING:")) {
      const char* p = line.c_str() + 16;
      while (IsBlank(*p)) ++p;
      // The name ends at a blank or after 30 characters, whichever comes first.
      std::string name;
      while (*p != '\0' && !IsBlank(*p) && name.size() < 30) name.push_back(*p++);
      tables_.defaultEncoding = name;
    }
  }
}

}  // namespace

// Finds the value of the first sub-field that starts with key. In 'conversion:"a, b", test:x' the
// quoted comma does not split, so "conversion:" gives '"a, b"' with its quotes and "test:" gives
// "x". A missing key and an empty value both give an empty string, which callers cannot tell
// apart.
std::string GetConfigSubParam(const std::string& text, const char* key) {
  size_t start = 0;
  while (start <= text.size()) {
    // One sub-field: up to a comma outside double quotes.
    size_t end = start;
    bool quoted = false;
    while (end < text.size() && (quoted || text[end] != ',')) {
      if (text[end] == '"') quoted = !quoted;
      ++end;
    }
    const char* p = text.c_str() + start;
    while (IsBlank(*p)) ++p;
    if (StartsWithNoCase(p, key)) {
      p += std::char_traits<char>::length(key);
      while (IsBlank(*p)) ++p;
      std::string value(p, text.c_str() + end);
      while (!value.empty() && IsBlank(value.back())) value.pop_back();
      return value;
    }
    // Steps over the comma. After the last sub-field start becomes size + 1, which ends the loop.
    start = end + 1;
  }
  return std::string();
}

void ParseConfigurationText(const std::string& text, const std::string& fileName, ConversionTables& tables,
                            const MimeContext& context) {
  static const char* const kIdentifiers[] = {"[EXTERNAL CONV]", "[INTERNAL CONV]", "[ENCODING]", "[SYSTEM]"};
  for (const Paragraph& paragraph : Paragraphs(text)) {
    // Fresh for each paragraph, so one block's error cannot show up in the report of another.
    std::string error;
    int errorLine = 0;
    BlockParser parser(tables, error, errorLine);
    const std::string& identifier = paragraph.lines[0].text;
    int kind = -1;
    for (int k = 0; k < 4 && kind < 0; ++k) {
      // Only the start of the line is compared, so text behind the closing bracket does no harm.
      if (StartsWithNoCase(identifier.c_str(), kIdentifiers[k])) kind = k;
    }
    bool ok = true;
    switch (kind) {
      case 0:
        ok = parser.Conversion(paragraph, false);
        break;
      case 1:
        ok = parser.Conversion(paragraph, true);
        break;
      case 2:
        ok = parser.Encoding(paragraph);
        break;
      case 3:
        parser.System(paragraph);
        break;
      default:
        ok = false;
        error = "Unknown Block Identifier";
        errorLine = paragraph.lines[0].number;
    }
    if (!ok) {
      char located[kErrorBufferSize];
      std::snprintf(located, sizeof located, "%s (%s Line#%i)", error.c_str(), fileName.c_str(), errorLine);
      context.Error(located);
    }
  }
}

void LoadConfiguration(const std::string& userFile, const std::string& systemFile, ConversionTables& tables,
                       const MimeContext& context) {
  // The tables are emptied even when neither file can be read, so nothing of an earlier load is
  // relied on.
  tables.Reset();
  for (const std::string& name : {userFile, systemFile}) {
    if (name.empty()) continue;
    std::ifstream file(name, std::ios::binary);
    // A file that cannot be opened is passed over without a report, so either one may be absent.
    if (!file) continue;
    std::ostringstream text;
    text << file.rdbuf();
    ParseConfigurationText(text.str(), name, tables, context);
  }
}

}  // namespace mime
