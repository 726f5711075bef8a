/*
 * Maps each kind of message box to its fixed title; a value outside the enumeration gets the title
 * of an ordinary error.
 */
#include "mime_context.h"

namespace mime {

const char* MimeBoxTitle(MimeBoxKind kind) {
  switch (kind) {
    case MimeBoxKind::Error:
      return "MIME Conversion Error";
    case MimeBoxKind::Warning:
      return "MIME Conversion Warning";
    case MimeBoxKind::Notice:
      return "Message from MIME Conversion";
    case MimeBoxKind::PartFileError:
      return "MIME conversion error";
  }
  return "MIME Conversion Error";
}

}  // namespace mime
