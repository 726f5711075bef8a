// Display names as the client's dialogs and the address book store them.
#pragma once

#include <string>

// Leading and trailing blanks and tabs dropped, each run of them between words made one blank.
std::string NormaliseDisplayName(const std::string& name);
