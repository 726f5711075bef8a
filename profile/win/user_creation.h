// Making a user: listed in the users file, and given a profile copied from the skeleton profile.
#pragma once

#include <string>

#include "users_file.h"

namespace profile {

// Copies the skeleton profile to a user's profile path. The text of the failure, empty on success.
std::string CopySkeletonProfile(const std::string& skeleton, const std::string& profilePath);

// Lists `login` with `directory` (as given) in the users file, then copies the skeleton to the user's
// profile. The text of the failure, empty on success.
std::string CreateUser(const UsersFile& users, const std::string& login, const std::string& directory,
                       const std::string& skeleton);

}  // namespace profile
