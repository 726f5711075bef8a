// The provider's message boxes: captioned with the application title.
#pragma once

#include <windows.h>

#include <string>

namespace book {

int BookMessage(const std::string& text, UINT type);

}  // namespace book
