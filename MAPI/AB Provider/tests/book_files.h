// The container file as the tests write and read it: records made from texts, files as bytes.
#pragma once

#include <string>
#include <vector>

namespace booktest {

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
// A mail-user record of the name and address.
std::string Record(const std::string& name, const std::string& address);
// The names and addresses of the records, "name|address".
std::vector<std::string> Entries(const std::string& bytes);

}  // namespace booktest
