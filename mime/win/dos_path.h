// The check of a whole DOS path: trimmed in place, made full, its drive present, every component an 8.3 name.
#pragma once

#include "dos_names.h"

#include <string>

namespace mime {

int ValidateDosPath(std::string& path, unsigned flags);

}  // namespace mime
