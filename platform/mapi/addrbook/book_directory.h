// What the providers hold, gathered for the address book's root: their containers (the root's hierarchy)
// and the entries of every container (the root's contents, and the names a resolve looks among).
#pragma once

#include <vector>

#include "book_providers.h"

namespace addrbook {

inline const std::vector<uint32_t> kHierarchyColumns = {PR_ENTRYID, PR_DISPLAY_NAME, PR_CONTAINER_FLAGS, PR_DEPTH};
inline const std::vector<uint32_t> kContentsColumns = {PR_ENTRYID,  PR_DISPLAY_NAME, PR_EMAIL_ADDRESS,
                                                       PR_ADDRTYPE, PR_OBJECT_TYPE,  PR_DISPLAY_TYPE};

// The containers each provider's root lists, provider by provider.
SCODE GatherContainers(const BookProviders& providers, std::vector<mapicom::PropBag>& rows);
// The entries of every container, in the order of the containers.
SCODE GatherEntries(const BookProviders& providers, std::vector<mapicom::PropBag>& rows);

}  // namespace addrbook
