/*
 * Finds the access type of a message/external-body part and composes the text that tells a reader
 * how to obtain the data. The child part supplies the type, description and encoding, while the
 * external-body part supplies the limits and the access instructions. Only text is built here; no
 * file is opened and no connection is made.
 */
#include "external_body.h"

#include "body_part.h"
#include "content_type.h"
#include "rfc822_scanner.h"

namespace mime {

namespace {

// The order must match ExternalAccessType, since the index found here is returned as its value.
const char* const kAccessTypes[] = {"local-file", "afs", "anon-ftp", "ftp", "tftp", "mail-server"};

// A missing parameter and an empty one both give an empty text, so callers use Has where the
// difference matters.
std::string Parameter(const MimeBodyPart& part, const char* key) {
  return GetMIMEParameter(part.parameters, key).value_or("");
}

bool Has(const MimeBodyPart& part, const char* key) { return GetMIMEParameter(part.parameters, key).has_value(); }

}  // namespace

int GetAccessType(const MimeBodyPart& externalBody) {
  std::optional<std::string> name = GetMIMEParameter(externalBody.parameters, "access-type=");
  if (!name) return -1;
  // kAccessUnknown follows the last known type, so its value 6 is also the number of names.
  for (int i = 0; i < kAccessUnknown; ++i) {
    if (SameTextNoCase(name->c_str(), kAccessTypes[i])) return i;
  }
  return kAccessUnknown;
}

bool ExternalBodyReadsLocalFile(int accessType, bool receiveMode) {
  return accessType == kAccessLocalFile && !receiveMode;
}

std::string ExternalBodyDescription(const MimeBodyPart& externalBody, const MimeBodyPart& child, int accessType,
                                    const std::string& mailServerText) {
  const MimeBodyPart& e = externalBody;
  std::string text = "EXTERNALLY REFERENCED DATA\r\n\r\nData Type: " + child.type.value_or("");
  if (!child.description.empty()) text += "\r\nDescription: " + child.description;
  if (!child.parameters.empty()) text += "\r\nData Parameters: " + child.parameters;
  if (!child.transferEncoding.empty()) text += "\r\nEncoded using: " + child.transferEncoding;
  if (Has(e, "expiration=")) text += "\r\nData may not be available after:" + Parameter(e, "expiration=");
  if (Has(e, "size=")) text += "\r\nSize of decoded data: " + Parameter(e, "size=") + " bytes";
  if (Has(e, "permission=")) text += "Permission on the data: " + Parameter(e, "permission=");
  text += "\r\n\r\nTo Access the data:\r\n\r\n";
  // Prepared ahead of the switch because several access types share these phrases; the mail-server
  // and default cases leave them out.
  std::string site = " to the SITE: " + Parameter(e, "site=");
  std::string file = "\r\nThe data can be found in the FILE: '" + Parameter(e, "name=") + "'";
  switch (accessType) {
    case kAccessLocalFile:
      text += "Use the local file system";
      if (Has(e, "site=")) text += " on the SITE: " + Parameter(e, "site=");
      text += file;
      break;
    case kAccessAfs:
      text += "Use AFS to the SITE: " + Parameter(e, "site=") + file;
      break;
    case kAccessAnonFtp:
    case kAccessFtp:
    case kAccessTftp: {
      bool tftp = accessType == kAccessTftp;
      // The part's own mode wins; without one, TFTP shows NETASCII and both FTP types show ASCII.
      std::string mode = Has(e, "mode=") ? Parameter(e, "mode=") : (tftp ? "NETASCII" : "ASCII");
      text += std::string("Use the ") + (tftp ? "TFTP protocol (using MODE: " : "FTP protocol (using MODE: ") + mode +
              ")" + site;
      if (accessType == kAccessAnonFtp)
        text += "\r\nUsing the logon name of 'anonymous' and your email address as the password.";
      text += file;
      if (Has(e, "directory=")) text += " in the DIRECTORY: '" + Parameter(e, "directory=") + "'";
      break;
    }
    case kAccessMailServer:
      text += "Send a mail message to the MAIL SERVER: " + (Has(e, "server=") ? Parameter(e, "server=") : "Unknown");
      if (Has(e, "subject=")) text += "\r\nWith the SUBJECT: " + Parameter(e, "subject=");
      text += "\r\nContaining the following text:\r\n\r\n" + mailServerText;
      break;
    // An unknown or missing access type adds no instructions, so the text ends after the heading.
    default:
      break;
  }
  return text;
}

}  // namespace mime
