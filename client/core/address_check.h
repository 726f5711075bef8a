// The e-mail address check of the user details and "Name not found" dialogs. The check gives the box to
// show; the caller shows it.
#pragma once

#include <string>

#include "display_name.h"

struct AddressVerdict {
  enum Kind {
    kAccept,  // the address passes
    kRefuse,  // an exclamation box with the text; the user corrects the address
    kAsk,     // a Yes/No question with the text: Yes lets the user correct it, No accepts it as it is
  };
  Kind kind = kAccept;
  std::string text;
};

// The example address the boxes show.
extern const char kExampleAddress[];

AddressVerdict CheckEmailAddress(const std::string& address);

// A byte below 0x20 or 0x7F: such text would break the header line it goes into. Tabs count when
// `tabAllowed` is false.
bool HoldsControlByte(const std::string& text, bool tabAllowed);
