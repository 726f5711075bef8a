/*
 * Reads RFC 822 address lists and message identifiers by moving one pointer through the text.
 * ParseAddressList calls GetInternetNameEmail until the list is used up, and the group state
 * passes from call to call through inGroup. An item is read as a "<...>" route address or as a
 * bare addr-spec, then checked for what may follow it. When a step fails, the pointer goes back to
 * the item's start and SkipFailedAddress moves it on, so one bad address does not end the list.
 */
#include "address_list.h"

#include "encoded_words.h"
#include "header_block.h"
#include "hex_digits.h"
#include "mime_context.h"
#include "rfc822_scanner.h"

#include <cstring>

namespace mime {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A comment's text with its blank and tab runs made one blank, trimmed.
std::string CollapseBlanks(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (IsBlank(c) || c == '\r' || c == '\n') {
      if (!out.empty() && out.back() != ' ') out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// A comment at p after blanks and folds, read without its parentheses.
bool CommentAt(const char*& p, std::string* text) {
  const char* q = p;
  // A line break counts as a fold only when a blank follows it; any other break ends the search.
  while (IsBlank(*q) || ((*q == '\r' || *q == '\n') && IsBlank(q[LineBreakLength(q)])))
    q += IsBlank(*q) ? 1 : LineBreakLength(q);
  if (*q != '(') return false;
  std::string comment;
  if (!ScanComment(q, &comment, true)) return false;
  *text = CollapseBlanks(comment);
  p = q;
  return true;
}

// The display name of an address without a phrase: a comment after it, else one at its start, else the
// address itself.
void NameFromComment(ParsedAddress* address, const char* addressStart, const char*& p) {
  std::string comment;
  const char* start = addressStart;
  // The first test moves p past the comment it takes; the second works on a copy, so a comment at
  // the start leaves p alone. For "(A) joe@x (B)" the name is "B".
  if (CommentAt(p, &comment) || CommentAt(start, &comment)) {
    address->displayName = comment;
  } else {
    address->displayName = address->address.value_or("");
  }
  address->nameIsAddress = SameTextNoCase(address->displayName.c_str(), address->address.value_or("").c_str());
}

// Reads "[n:hex]" at p, where n counts the bytes: "[2:0AFF]" gives 10 and 255, while "[3:0AFF]" is
// refused. A refused one is reported and skipped through its "]", and the false result makes the
// caller treat the whole address as failed. The caller has already seen the "[".
bool ReadEntryId(const char*& p, ParsedAddress* address, const MimeContext& context) {
  ++p;  // "["
  if (*p == ']') {
    ++p;
    address->resolvable = false;
    return true;
  }
  // The bound in the loop keeps count from overflowing: once it passes 32 bits no further digit is
  // read, and a digit left over then fails the test for ":".
  uint64_t count = 0;
  while (*p >= '0' && *p <= '9' && count <= 0xFFFFFFFFu) count = count * 10 + static_cast<uint64_t>(*p++ - '0');
  std::vector<uint8_t> bytes;
  bool wellFormed = *p == ':';
  if (wellFormed) ++p;
  while (wellFormed && HexValue(p[0]) >= 0 && HexValue(p[1]) >= 0) {
    bytes.push_back(static_cast<uint8_t>(HexValue(p[0]) * 16 + HexValue(p[1])));
    p += 2;
  }
  // The count must be exactly what the pairs hold.
  if (!wellFormed || *p != ']' || bytes.size() != count) {
    context.Error("LOADING: Invalid entryID format (GetInternetNameEmail)");
    while (*p != '\0' && *p != ']') ++p;
    if (*p == ']') ++p;
    return false;
  }
  ++p;
  address->entryId = std::move(bytes);
  return true;
}

// Reads from "<" through ">". On false, p stays where the reading stopped, and the caller itself
// goes back to the item's start.
bool RouteAddress(const char*& p, ParsedAddress* address) {
  ++p;  // "<"
  if (SkipCFWS(p)) return false;
  if (*p == '>') {
    ++p;
    address->resolvable = false;
    return true;
  }
  // The route is kept as part of the address: "<@a,@b:joe@c>" gives "@a,@b:joe@c".
  std::string text;
  if (*p == '@') {
    // A source route: "@" domain ("," "@" domain)* ":".
    for (;;) {
      ++p;
      text.push_back('@');
      if (!ParseDomain(p, &text)) return false;
      SkipCFWS(p);
      if (*p == ',') {
        text.push_back(',');
        ++p;
        SkipCFWS(p);
        if (*p != '@') return false;
        continue;
      }
      if (*p != ':') return false;
      text.push_back(':');
      ++p;
      break;
    }
  }
  if (!ParseAddrSpec(p, &text)) return false;
  SkipCFWS(p);
  if (*p != '>') return false;
  ++p;
  address->address = text;
  return true;
}

// Skips a failed address up to the next comma (or ";" in a group, or ">" after "<").
void SkipFailedAddress(const char*& p, const char* start, bool inGroup, ParsedAddress* address) {
  bool inAngle = false;
  while (*p != '\0') {
    if (*p == '<') inAngle = true;
    if (inAngle && *p == '>') {
      ++p;
      break;
    }
    // A comma inside "<...>" does not end the item: in "<a,b>, c" the raw text is "<a,b>" and the
    // next call starts after the second comma.
    if (!inAngle && (*p == ',' || (inGroup && *p == ';'))) break;
    ++p;
  }
  if (p == start && *p != '\0' && *p != ',') ++p;  // always move on
  address->rawText.assign(start, p);
  while (!address->rawText.empty() && IsBlank(address->rawText.front())) address->rawText.erase(0, 1);
  SkipCFWS(p);
  if (*p == ',') {
    address->more = true;
    ++p;
  } else if (inGroup && *p == ';') {
    ++p;
  }
}

}  // namespace

bool ParseDomain(const char*& p, std::string* out) {
  const char* start = p;
  size_t size = out ? out->size() : 0;
  for (;;) {
    SkipCFWS(p);
    bool part = *p == '[' ? ScanDomainLiteral(p, out) : ScanTokenWithSlashes(p, out);
    if (!part) {
      p = start;
      if (out) out->resize(size);
      return false;
    }
    // Blanks and comments behind the last part are given back, since a comment there may hold the
    // display name that NameFromComment looks for.
    const char* afterPart = p;
    SkipCFWS(p);
    if (*p != '.') {
      p = afterPart;
      return true;
    }
    ++p;
    if (out) out->push_back('.');
  }
}

bool ParseAddrSpec(const char*& p, std::string* out) {
  const char* start = p;
  size_t size = out ? out->size() : 0;
  // Callers may pass text they have already gathered, so a failure cuts out back to its old length
  // instead of clearing it.
  auto fail = [&] {
    p = start;
    if (out) out->resize(size);
    return false;
  };
  for (;;) {
    if (!ScanWord(p, out)) return fail();
    const char* afterWord = p;
    SkipCFWS(p);
    if (*p == '.') {
      ++p;
      if (out) out->push_back('.');
      continue;
    }
    if (*p == '@') {
      ++p;
      if (out) out->push_back('@');
      return ParseDomain(p, out) ? true : fail();
    }
    // Without an "@" the words read so far are the whole addr-spec: "joe" alone succeeds.
    p = afterWord;
    return true;
  }
}

// A failed item also returns true, with parsed false and its text in rawText, so callers must test
// parsed before they use the address.
bool GetInternetNameEmail(const char*& p, bool& inGroup, ParsedAddress* address, const MimeContext& context) {
  *address = ParsedAddress();
  const char* start;
  std::string phrase;
  bool hasPhrase;
  const char* itemStart;
  for (;;) {
    // Empty list items, and group openings: the group's first member stands in their place.
    itemStart = p;
    if (SkipCFWS(p)) return false;
    if (*p == ',') {
      ++p;
      continue;
    }
    if (inGroup && *p == ';') {  // the end of an empty group
      ++p;
      inGroup = false;
      continue;
    }
    // start is where a failed item is read again, after leading blanks and comments; itemStart
    // lies before them, so that a leading comment can still serve as the name.
    start = p;
    phrase.clear();
    hasPhrase = ScanPhrase(p, &phrase);
    SkipCFWS(p);
    // A phrase before ":" opens a group unless one is open already, and the loop goes on to the
    // first member. In "Team: joe@x, ann@y;" the first call returns joe@x and leaves inGroup set
    // for the second.
    if (!(hasPhrase && *p == ':' && !inGroup)) break;
    ++p;
    inGroup = true;
  }
  // Stored before a ";" behind this address can close the group, so the last member still counts
  // as being in it.
  address->inGroup = inGroup;
  bool ok = false;
  if (*p == '<') {
    ok = RouteAddress(p, address);
    if (ok) {
      if (hasPhrase) {
        address->displayName = phrase;
      } else {
        NameFromComment(address, itemStart, p);
      }
    }
  } else if (hasPhrase) {
    // The phrase scan stops at "@", so "joe@x" gave only "joe". The item is read again from its
    // start as an addr-spec.
    p = start;
    std::string spec;
    ok = ParseAddrSpec(p, &spec);
    if (ok) {
      address->address = spec;
      NameFromComment(address, itemStart, p);
    }
  }
  // In receive mode a "[" stays unread, and the address then fails below because text is left
  // behind it.
  if (ok && !context.ReceiveMode()) {
    SkipCFWS(p);
    if (*p == '[') ok = ReadEntryId(p, address, context);
  }
  if (ok) {
    bool end = SkipCFWS(p);
    if (inGroup && *p == ';') {
      ++p;
      inGroup = false;
      SkipCFWS(p);
      if (*p == ',') {
        address->more = true;
        ++p;
      }
    } else if (*p == ',') {
      address->more = true;
      ++p;
    } else if (!end) {
      // Text left behind the address spoils it: "joe smith" reads "joe" as the addr-spec and stops
      // at "smith".
      ok = false;
    }
  }
  if (!ok) {
    // Values from the failed attempt must not reach the caller; parsed is still false from the
    // reset at the top.
    p = start;
    address->address.reset();
    address->entryId.reset();
    address->displayName.clear();
    SkipFailedAddress(p, start, inGroup, address);
    context.Warning(kWarnNonConformity, "The address:\n'" + address->rawText +
                                            "'\nhas failed to parse properly. It will be ignored which may "
                                            "cause side affects.");
    return true;
  }
  DecodeHeaderWords(address->displayName, true, context);
  // JoinDisplayNames puts "; " between names, so a semicolon inside one would look like a
  // separator. The removal comes after the decoding, since an encoded word can bring in a ";" of
  // its own.
  std::string name;
  for (char c : address->displayName) {
    if (c != ';') name.push_back(c);
  }
  address->displayName = name;
  address->parsed = true;
  return true;
}

std::vector<ParsedAddress> ParseAddressList(const char* text, const MimeContext& context) {
  std::vector<ParsedAddress> addresses;
  const char* p = text;
  bool inGroup = false;
  // One object serves all the calls: it can be moved from because GetInternetNameEmail resets it
  // first.
  ParsedAddress address;
  while (GetInternetNameEmail(p, inGroup, &address, context)) addresses.push_back(std::move(address));
  return addresses;
}

std::string JoinDisplayNames(const std::vector<ParsedAddress>& addresses, bool withFailed) {
  std::string joined;
  for (const ParsedAddress& address : addresses) {
    if (!address.parsed && !withFailed) continue;
    if (!joined.empty()) joined += "; ";
    joined += address.parsed ? address.displayName : address.rawText;
  }
  return joined;
}

std::optional<std::vector<uint8_t>> MessageIdBytes(const char* text) {
  std::string unfolded = UnfoldCopy(text, std::strlen(text));
  const char* p = unfolded.c_str();
  // A phrase before the "<" is skipped and not kept.
  ScanPhrase(p, nullptr);
  SkipCFWS(p);
  if (*p != '<') return std::nullopt;
  ++p;
  std::string spec;
  if (!ParseAddrSpec(p, &spec)) return std::nullopt;

  static const char kPrefix[] = "MAPI.Id.";
  static const char kSuffix[] = "@MAPI.to.RFC822";
  const size_t prefixLength = sizeof kPrefix - 1, suffixLength = sizeof kSuffix - 1;
  if (spec.size() > prefixLength + 5 + suffixLength && StartsWithNoCase(spec.c_str(), kPrefix) &&
      SameTextNoCase(spec.c_str() + spec.size() - suffixLength, kSuffix)) {
    const char* digits = spec.c_str() + prefixLength;
    bool fourDigits = digits[4] == '.';
    size_t count = 0;
    for (int i = 0; i < 4 && fourDigits; ++i) {
      if (digits[i] < '0' || digits[i] > '9') fourDigits = false;
      count = count * 10 + static_cast<size_t>(digits[i] - '0');
    }
    const char* hex = digits + 5;
    size_t hexLength = spec.size() - suffixLength - (prefixLength + 5);
    // The count stands only when exactly that many pairs follow it.
    if (fourDigits && hexLength == count * 2) {
      std::vector<uint8_t> bytes;
      for (size_t i = 0; i < count; ++i) {
        int high = HexValue(hex[2 * i]), low = HexValue(hex[2 * i + 1]);
        // A pair that is not hexadecimal leaves bytes short of count, so the identifier falls
        // through to the "SMTP:" form.
        if (high < 0 || low < 0) break;
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
      }
      if (bytes.size() == count) return bytes;
    }
  }
  std::vector<uint8_t> bytes{'S', 'M', 'T', 'P', ':'};
  bytes.insert(bytes.end(), spec.begin(), spec.end());
  return bytes;
}

}  // namespace mime
