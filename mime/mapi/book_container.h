// The address book container where the converter creates entries for unknown addresses.
#pragma once

#include "mapi_early.h"
#include "mapi_props.h"
#include "mime_context.h"

namespace mime {

// The last container of the root's hierarchy that opens (the caller releases it); null, with a message,
// when there is none.
IABContainer* OpenModifiableContainer(IAddrBook* book, const MapiAllocators& allocators, const MimeContext& context);

}  // namespace mime
