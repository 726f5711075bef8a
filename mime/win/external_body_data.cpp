/*
 * Gives the child of an external-body part a data file and a byte range to load from, chosen by
 * access type and by whether the run is receiving. The child ends up with the named local file,
 * with a new text file describing where the data is, or with the raw range of the message file.
 * False comes back only when the description could not be built or written.
 */
#include "external_body_data.h"

#include "content_type.h"
#include "external_body.h"
#include "mime_file.h"
#include "part_header.h"
#include "temp_files.h"

#include <vector>

namespace mime {

namespace {

// The external-body part's text after its embedded header.
bool TextAfterEmbeddedHeader(const std::string& messageFile, const MimeBodyPart& externalBody, std::string* text,
                             const MimeContext& context) {
  StdioMimeFile file;
  int error;
  std::string header;
  uint32_t start = 0;
  if (!file.Open(messageFile, &error) ||
      !GetPartHeader(file, externalBody.bodyStart, externalBody.bodyEnd, &header, &start, context)) {
    context.Error("LOADING: Cannot open the part data file. (FindExternalMIMEMappingType)");
    return false;
  }
  // The end may be the marker for end of file, which must become a real length before subtracting.
  // A text from 380 to 500 gives 120 bytes; a header that fills the part gives an empty text and
  // still succeeds.
  uint32_t end = externalBody.bodyEnd == MimeBodyPart::kToEndOfFile ? file.Length() : externalBody.bodyEnd;
  std::vector<char> bytes(end > start ? end - start : 0);
  if (!bytes.empty() && (!file.Seek(start) || file.Read(bytes.data(), long(bytes.size())) != long(bytes.size()))) {
    context.Error("LOADING: Cannot open the part data file. (FindExternalMIMEMappingType)");
    return false;
  }
  text->assign(bytes.begin(), bytes.end());
  return true;
}

bool WriteDescription(const std::string& description, MimeBodyPart& child, const MimeContext& context) {
  std::string name;
  CFile file;
  if (!NewFile(&name, file, ".TXT", context)) {
    context.Error("LOADING: Cannot create details file. (FindExternalMIMEMappingType)");
    return false;
  }
  try {
    file.Write(description.data(), UINT(description.size()));
    file.Close();
  } catch (CFileException* error) {
    // Abort closes the file without throwing, and it must be closed before the half-written file
    // can be deleted.
    error->Delete();
    file.Abort();
    DeleteFileA(name.c_str());
    context.Error("LOADING: Cannot create details file. (FindExternalMIMEMappingType)");
    return false;
  }
  child.TakeOwnedFile(name);
  return true;
}

}  // namespace

bool ExternalBodyData(const std::string& messageFile, const MimeBodyPart& externalBody, MimeBodyPart& child,
                      const MimeContext& context) {
  // A child that already has a data file keeps it, so a repeated call changes nothing.
  if (!child.dataFileName.empty()) return true;
  int access = GetAccessType(externalBody);
  std::string accessName = GetMIMEParameter(externalBody.parameters, "access-type=").value_or("Untyped");

  if (ExternalBodyReadsLocalFile(access, context.ReceiveMode())) {
    std::optional<std::string> name = GetMIMEParameter(externalBody.parameters, "name=");
    if (name && !name->empty()) {
      child.dataFileName = *name;
      child.ownsDataFile = false;
      child.bodyStart = 0;
      child.bodyEnd = MimeBodyPart::kToEndOfFile;
      return true;
    }
    // There is no return here: after the error, control goes on to the raw range at the end and
    // the result is still true.
    context.Error("LOADING: No filename for externally referenced local file. (FindExternalMIMEMappingType)");
  } else if (access >= kAccessLocalFile && access < kAccessUnknown) {
    // A received message never has a local file read: it is described like the other access types.
    if (!context.ReceiveMode()) {
      context.Notice("External body part access type '" + accessName +
                     "' is not fully supported - Details converted into textual form. "
                     "(FindExternalMIMEMappingType)");
    }
    // Only the mail-server type needs the text after the embedded header; for the others mailText
    // stays empty.
    std::string mailText;
    if (access == kAccessMailServer && !TextAfterEmbeddedHeader(messageFile, externalBody, &mailText, context))
      return false;
    return WriteDescription(ExternalBodyDescription(externalBody, child, access, mailText), child, context);
  }
  if (!context.ReceiveMode()) {
    context.Notice("LOADING: Cannot get data for '" + accessName +
                   "' externally referenced body part - Providing raw information");
  }
  // The child shares the message file, so it is marked as not owning it and limited to the bounds
  // of the external-body part.
  child.dataFileName = messageFile;
  child.ownsDataFile = false;
  child.bodyStart = externalBody.bodyStart;
  child.bodyEnd = externalBody.bodyEnd;
  return true;
}

}  // namespace mime
