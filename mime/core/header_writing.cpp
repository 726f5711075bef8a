#include "header_writing.h"

#include "mime_context.h"
#include "rfc822_scanner.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace mime {

namespace {

enum class WordKind { Plain, Quote, Encode };

bool IsSpecial(unsigned char c) { return std::strchr("()<>@,;:\\\".[]", c) != nullptr && c != '\0'; }

WordKind Classify(const std::string& word) {
  bool quote = false;
  for (unsigned char c : word) {
    if (c < 0x20 || c == 0x7F || c >= 0x80) return WordKind::Encode;
    if (IsSpecial(c)) quote = true;
  }
  return quote ? WordKind::Quote : WordKind::Plain;
}

bool IsCharsetToken(const std::string& name) {
  if (name.empty()) return false;
  for (unsigned char c : name)
    if (c <= 0x20 || c >= 0x7F || std::strchr("()<>@,;:\\\"/[]?=", c) != nullptr) return false;
  return true;
}

bool StandsInEncodedWord(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         (c != 0 && std::strchr("!*+-/", c));
}

// Builds the encoded words of one run of words that need encoding, splitting before a word would grow past
// kMaxEncodedWord; the pieces are joined by blanks, which a reader drops between encoded words.
class EncodedRun {
 public:
  explicit EncodedRun(const std::string& charset) : open_("=?" + charset + "?Q?") {}

  void AddBlank() { Add("_"); }
  void AddWord(const std::string& word) {
    for (unsigned char c : word) {
      if (StandsInEncodedWord(c)) {
        Add(std::string(1, char(c)));
      } else {
        char escaped[4];
        std::snprintf(escaped, sizeof escaped, "=%02X", c);
        Add(escaped);
      }
    }
  }
  std::string Close() {
    if (!current_.empty()) pieces_ += current_ + "?=";
    current_.clear();
    return pieces_;
  }

 private:
  void Add(const std::string& piece) {
    if (current_.empty()) current_ = open_;
    if (current_.size() + piece.size() + 2 > kMaxEncodedWord && current_.size() > open_.size()) {
      pieces_ += current_ + "?= ";
      current_ = open_;
    }
    current_ += piece;
  }

  std::string open_;
  std::string current_;
  std::string pieces_;
};

void Append(std::string& out, const std::string& word) {
  if (word.empty()) return;
  if (!out.empty()) out += ' ';
  out += word;
}

}  // namespace

std::string QuotedHeaderString(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c < 0x20 || c >= 0x80) continue;
    if (c == '"' || c == '\\') out += '\\';
    out += char(c);
  }
  return out + "\"";
}

std::string EncodeTextStringForInternet(const std::string& text, bool encodingAllowed, bool quotingAllowed,
                                        const MimeContext& context) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);

  std::string out;
  const std::string& charset = context.DefaultCharset();
  std::unique_ptr<EncodedRun> run;
  auto closeRun = [&] {
    if (run) Append(out, run->Close());
    run.reset();
  };
  for (const std::string& w : words) {
    WordKind kind = Classify(w);
    if (kind != WordKind::Encode) {
      closeRun();
      Append(out, kind == WordKind::Quote && quotingAllowed ? QuotedHeaderString(w) : w);
      continue;
    }
    if (!encodingAllowed) {
      context.Error("SAVING: Illegal word found, requires encoding - Ignoring (EncodeTextStringForInternet)");
      continue;
    }
    if (charset.empty() || SameTextNoCase(charset.c_str(), "US-ASCII")) {
      context.Error(
          "SAVING: Cannot encode non US-ASCII word as US-ASCII in RFC1522 - ignoring word. (EncodeWordForInternet)");
      continue;
    }
    if (!IsCharsetToken(charset)) {
      context.Error(
          "SAVING: Character Set name invalid for use in RFC1522 encoding - ignoring word. (EncodeWordForInternet)");
      continue;
    }
    if (run) {
      run->AddBlank();
    } else {
      run = std::make_unique<EncodedRun>(charset);
    }
    run->AddWord(w);
  }
  closeRun();
  return out;
}

std::string MessageIdText(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return std::string();
  if (bytes.size() >= 5 && std::memcmp(bytes.data(), "SMTP:", 5) == 0)
    return "<" + std::string(bytes.begin() + 5, bytes.end()) + ">";
  char head[32];
  std::snprintf(head, sizeof head, "<MAPI.Id.%04.4i.", int(bytes.size() > 9999 ? 9999 : bytes.size()));
  std::string out = head;
  for (uint8_t b : bytes) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02.2x", b);
    out += hex;
  }
  return out + "@MAPI.to.RFC822>";
}

std::string EntryIdBrackets(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return " []";
  std::string out = " [" + std::to_string(bytes.size()) + ":";
  for (uint8_t b : bytes) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02.2x", b);
    out += hex;
  }
  return out + "]";
}

std::string CleanDisplayName(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (c == ' ') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && (out.back() == ' ' || out.back() == ';')) out.pop_back();
  return out;
}

std::string TrimAddress(const std::string& address) {
  size_t first = address.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  size_t last = address.find_last_not_of(' ');
  return address.substr(first, last - first + 1);
}

std::string DestinationText(const AddressText& given, bool withNames, bool sending, const MimeContext& context) {
  std::string name = CleanDisplayName(given.displayName);
  std::string address = TrimAddress(given.address);
  std::string out;
  if (given.entryFound) {
    bool nameWritten = (withNames || !sending) && !name.empty();
    bool addressFollows = !SameTextNoCase(address.c_str(), name.c_str()) || !sending || !nameWritten;
    if (nameWritten) out = EncodeTextStringForInternet(name, true, addressFollows, context);
    if (addressFollows) out += out.empty() ? address : " <" + address + ">";
    if (!sending) out += EntryIdBrackets(given.entryId);
    return out;
  }
  if (name.empty()) {
    out = address;
    if (!sending) out += EntryIdBrackets(given.entryId);
    return out;
  }
  if (sending) {
    if (address.empty()) return EncodeTextStringForInternet(name, true, false, context);
    if (SameTextNoCase(name.c_str(), address.c_str())) return EncodeTextStringForInternet(name, true, false, context);
    if (!withNames) return address;
    return EncodeTextStringForInternet(name, true, true, context) + " <" + address + ">";
  }
  out = EncodeTextStringForInternet(name, true, true, context);
  out += address.empty() ? " <>" : " <" + address + "> []";
  return out;
}

std::string OriginatorText(const std::string& displayName, const std::string& address, bool withNames,
                           const MimeContext& context) {
  if (displayName.empty() && address.empty()) return std::string();
  std::string out;
  bool nameWritten = false;
  if (withNames && !displayName.empty()) {
    out = EncodeTextStringForInternet(displayName, true, true, context) + " ";
    nameWritten = true;
  }
  if (address.empty()) return out + "<" + displayName + ">";
  return out + (nameWritten ? "<" + address + ">" : address);
}

std::string FoldedAddressField(const std::string& name, const std::vector<std::string>& addresses) {
  std::string out = name;
  size_t column = name.size();
  for (size_t i = 0; i < addresses.size(); ++i) {
    const std::string& address = addresses[i];
    std::string piece = address + (i + 1 < addresses.size() ? "," : "");
    if (i > 0 && column + 1 + piece.size() > kFoldColumn) {
      out += "\r\n";
      column = 0;
    }
    out += ' ';
    out += piece;
    column += 1 + piece.size();
  }
  return out;
}

bool HeaderValueIsSafe(const std::string& value, bool foldsAllowed) {
  for (size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    if (c == '\0') return false;
    if (c != '\r' && c != '\n') continue;
    if (!foldsAllowed) return false;
    if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
    if (i + 1 >= value.size() || (value[i + 1] != ' ' && value[i + 1] != '\t')) return false;
  }
  return true;
}

bool KeptLineText(const uint8_t* bytes, size_t size, std::string* line) {
  if (size > 0 && bytes[size - 1] == 0) --size;
  std::string raw(reinterpret_cast<const char*>(bytes), size);
  if (!HeaderValueIsSafe(raw, true)) return false;
  line->clear();
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\r' || raw[i] == '\n') {
      if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
      *line += "\r\n";
    } else {
      *line += raw[i];
    }
  }
  return true;
}

std::string BinaryValueText(const uint8_t* bytes, size_t size) {
  char count[16];
  std::snprintf(count, sizeof count, "%08lu", static_cast<unsigned long>(size));
  std::string out = count;
  out += ' ';
  for (size_t i = 0; i < size; ++i) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
    out += hex;
  }
  return out;
}

std::string ClsidText(const uint8_t bytes[16]) { return BinaryValueText(bytes, 16).substr(9); }

std::string PriorityText(long priority) {
  switch (priority) {
    case -1:
      return "Non-Urgent";
    case 0:
      return "Normal";
    case 1:
      return "Urgent";
    default:
      return std::string();
  }
}

std::string SensitivityText(long sensitivity) {
  switch (sensitivity) {
    case 1:
      return "Personal";
    case 2:
      return "Private";
    case 3:
      return "Company-Confidential";
    default:
      return std::string();
  }
}

}  // namespace mime
