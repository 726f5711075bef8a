// The properties a reply or forward carries over from the message it answers, retagged for the new message:
// what the source received becomes what the new message is sent as, and its author stays its original author.
// A value a property could not give (an error-typed value) is never retagged into a real one.
#pragma once

#include <cstddef>
#include <cstdint>

// The placeholder tag of a value the new message does not take.
const uint32_t kDroppedTag = 0x0000000A;

// The six values asked of the source for a reply, in this order: conversation key, 0x001C0102, received
// representing name and entry identifier, received-by name and entry identifier. Retagged in place.
extern const uint32_t kReplyCarriedTags[6];
void RetagReplyCarried(uint32_t tags[6]);

// One value of all the source's properties, for a forward; `noAuthor`: the source has no original author
// yet; `representing`: it was received on someone's behalf.
uint32_t RetagForwardCarried(uint32_t tag, bool noAuthor, bool representing);
