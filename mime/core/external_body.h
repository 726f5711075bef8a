// message/external-body parts: the access type, and the text that describes data the engine does not fetch.
#pragma once

#include <string>

namespace mime {

struct MimeBodyPart;

// Access types in this order; their index is what GetAccessType returns.
enum ExternalAccessType {
  kAccessLocalFile = 0,
  kAccessAfs,
  kAccessAnonFtp,
  kAccessFtp,
  kAccessTftp,
  kAccessMailServer,
  kAccessUnknown,  // a name not in the list
};

// The index of the access-type= parameter; kAccessUnknown for another name, -1 when it is missing.
int GetAccessType(const MimeBodyPart& externalBody);

// A local file is opened only outside receive mode: a received message never names a file to read.
bool ExternalBodyReadsLocalFile(int accessType, bool receiveMode);

// The description that stands for the data: "EXTERNALLY REFERENCED DATA", the child's type, description,
// parameters and encoding, the external-body parameters, and how to reach the data. mailServerText is the
// external-body part's text after its embedded header (for mail-server).
std::string ExternalBodyDescription(const MimeBodyPart& externalBody, const MimeBodyPart& child, int accessType,
                                    const std::string& mailServerText);

}  // namespace mime
