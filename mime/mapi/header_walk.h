// The header walk of a received message: its header fields become the converter's property slots, its
// recipient groups and the values of its top-level body part; every header line is kept in the slot of
// the MIME header lines.
#pragma once

#include "body_part.h"
#include "header_properties.h"
#include "mapi_early.h"
#include "mapi_props.h"
#include "mime_context.h"
#include "recipients.h"

#include <string>

namespace mime {

// Up to one group of each kind (To, Cc, Bcc), in the order they were added; the groups are freed with it.
class RecipientList {
 public:
  explicit RecipientList(const MapiAllocators& allocators) : allocators_(allocators) {}
  ~RecipientList();
  RecipientList(const RecipientList&) = delete;
  RecipientList& operator=(const RecipientList&) = delete;

  bool Has(ULONG recipientType) const;
  void Add(LPADRLISTCOMP group);
  LPADRLIST List() { return reinterpret_cast<LPADRLIST>(&list_); }
  ULONG Count() const { return list_.cComponents; }

 private:
  struct ThreeGroups {
    ULONG cComponents = 0;
    LPADRLISTCOMP aComponents[3] = {};
  };
  MapiAllocators allocators_;
  ThreeGroups list_;
};

struct HeaderWalkResult {
  bool mime = false;                // the header holds MIME-Version:
  bool contentTypeInvalid = false;  // the top-level Content-Type did not parse
};

// -1, 0 or 1; an unknown word gives a warning and 0.
long PriorityFromText(const std::string& text, const MimeContext& context);
// 1, 2 or 3; an unknown word gives a warning and 1.
long SensitivityFromText(const std::string& text, const MimeContext& context);

// Walks the header block (marking the lines it used with "*"). The top-level part receives the Content-
// fields of a MIME message; mime: the message counts as MIME before any MIME-Version: field. The addresses
// get the entry identifiers of the address book, new entries going into its container.
HeaderWalkResult MapHeadersToProperties(std::string& block, bool mime, HeaderProperties& properties,
                                        const AddressBookAccess& access, RecipientList& recipients, MimeBodyPart& top,
                                        const MapiAllocators& allocators, const MimeContext& context);

}  // namespace mime
