// Header texts of the saving direction: words encoded or quoted for a header, addresses and message
// identifiers from MAPI values, and the checks that keep a value on its own header line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mime {

class MimeContext;

// Encoded words are at most this long (RFC 2047).
constexpr size_t kMaxEncodedWord = 75;
// Address lists are folded before a line grows past this.
constexpr size_t kFoldColumn = 76;

// The text word by word: a word with control or 8-bit bytes becomes part of an RFC 1522 Q encoded word of
// the default character set (when encoding is allowed; else it is left out with a message), a word with an
// RFC 822 special becomes a quoted string (when quoting is allowed), any other stands as it is.
std::string EncodeTextStringForInternet(const std::string& text, bool encodingAllowed, bool quotingAllowed,
                                        const MimeContext& context);

// A quoted string: backslashes before '"' and '\', bytes below 0x20 and of 0x80 or more left out.
std::string QuotedHeaderString(const std::string& text);

// A message identifier: "<rest>" for bytes "SMTP:rest", else "<MAPI.Id.NNNN.hex@MAPI.to.RFC822>"; empty
// for no bytes.
std::string MessageIdText(const std::vector<uint8_t>& bytes);

// " [count:hex]" after an address when saving, " []" for no identifier.
std::string EntryIdBrackets(const std::vector<uint8_t>& bytes);

// Leading and trailing blanks (and ";" at the end) removed, runs of blanks made one.
std::string CleanDisplayName(const std::string& name);
std::string TrimAddress(const std::string& address);

// One address as written into a field. entryFound: name and address come from the address book entry.
struct AddressText {
  std::string displayName;
  std::string address;
  bool hasEntryId = false;
  std::vector<uint8_t> entryId;
  bool entryFound = false;
};
std::string DestinationText(const AddressText& address, bool withNames, bool sending, const MimeContext& context);

// The user as originator: the encoded name and "<address>", the bare address, or "<name>".
std::string OriginatorText(const std::string& displayName, const std::string& address, bool withNames,
                           const MimeContext& context);

// The field "name text" with the addresses joined by ", ", folded (CR LF and a blank) so that a line stays
// within kFoldColumn where the addresses allow.
std::string FoldedAddressField(const std::string& name, const std::vector<std::string>& addresses);

// A field body may not start a new line: CR, LF and NUL are refused, except that with folds allowed a line
// break followed by a blank or tab continues the field.
bool HeaderValueIsSafe(const std::string& value, bool foldsAllowed);

// A kept header line (bytes of a multi-valued binary value, a terminating zero at the end) as one field:
// the bytes up to the zero, folds made CR LF. False when it holds a NUL or a line break that is no fold.
bool KeptLineText(const uint8_t* bytes, size_t size, std::string* line);

// The value texts of the typed properties.
std::string BinaryValueText(const uint8_t* bytes, size_t size);  // "%08lu" count, a blank, "%02x" pairs
std::string ClsidText(const uint8_t bytes[16]);
// "Non-Urgent", "Normal", "Urgent"; empty for any other value.
std::string PriorityText(long priority);
// "Personal", "Private", "Company-Confidential"; empty for any other value.
std::string SensitivityText(long sensitivity);

}  // namespace mime
