// Where the engine's messages go. Every message is a box of its own; the kind chooses its title, and a
// warning is shown only when its group's bit of the warning mask is clear.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace mime {

enum class MimeBoxKind {
  Error,          // "MIME Conversion Error"
  Warning,        // "MIME Conversion Warning"
  Notice,         // "Message from MIME Conversion"
  PartFileError,  // "MIME conversion error": a part file that cannot be opened
};

const char* MimeBoxTitle(MimeBoxKind kind);

// Warning groups of the warning mask (a set bit switches the group off).
enum MimeWarningGroup : uint16_t {
  kWarnNonConformity = 0x01,
  kWarnOctetSecurity = 0x02,
  kWarnAddressType = 0x04,    // saving: an unknown kind of recipient
  kWarnEightBitText = 0x08,   // saving: 8-bit text marked 7bit or US-ASCII
  kWarnTypedEncoding = 0x10,  // saving: the encoding a typed conversion names
  kWarnCharacterSet = 0x20,
  kWarnEncodingMethod = 0x40,     // saving: an encoding without a method
  kWarnConversionDefault = 0x80,  // saving: a conversion fell back to its default
};

// What the converter's surroundings provide: the message boxes, and the spooler's yield in long loops.
class MimeHost {
 public:
  virtual void Show(MimeBoxKind kind, const std::string& text) = 0;
  virtual void YieldToSpooler() = 0;

 protected:
  ~MimeHost() = default;
};

// What the parsers of one conversion need to know about it: where and what to report, whether the converter
// receives mail, and the default character set.
class MimeContext {
 public:
  MimeContext(MimeHost* host, uint16_t warningFlags, bool receiveMode, std::string defaultCharset = "ISO-8859-1")
      : host_(host),
        warningFlags_(warningFlags),
        receiveMode_(receiveMode),
        defaultCharset_(std::move(defaultCharset)) {}

  void Error(const std::string& text) const { Show(MimeBoxKind::Error, text); }
  void Notice(const std::string& text) const { Show(MimeBoxKind::Notice, text); }
  void Warning(uint16_t group, const std::string& text) const {
    if ((warningFlags_ & group) == 0) Show(MimeBoxKind::Warning, text);
  }
  void Show(MimeBoxKind kind, const std::string& text) const {
    if (host_ != nullptr) host_->Show(kind, text);
  }
  void YieldToSpooler() const {
    if (host_ != nullptr) host_->YieldToSpooler();
  }
  bool ReceiveMode() const { return receiveMode_; }
  const std::string& DefaultCharset() const { return defaultCharset_; }

 private:
  MimeHost* host_;
  uint16_t warningFlags_;
  bool receiveMode_;
  std::string defaultCharset_;
};

}  // namespace mime
