#include "user_creation.h"

#include "profile_copy.h"

namespace profile {

std::string CopySkeletonProfile(const std::string& skeleton, const std::string& profilePath) {
  return CopyProfileBytes({skeleton, "skeleton user profile"}, {profilePath, "new user profile"});
}

std::string CreateUser(const UsersFile& users, const std::string& login, const std::string& directory,
                       const std::string& skeleton) {
  if (!users.Register(login, directory)) return "Unable to update the users file\n\"" + users.path() + "\".";
  return CopySkeletonProfile(skeleton, users.ProfileIn(directory));
}

}  // namespace profile
