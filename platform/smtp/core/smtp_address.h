// The reverse and forward paths of MAIL FROM and RCPT TO.
#pragma once
#include <optional>
#include <string>

// "<address>" for an address without blanks, controls or angle brackets (surrounding blanks dropped, a
// pair of angle brackets around it taken off); none for anything else, so that no address can add to a
// command.
std::optional<std::string> SmtpPath(const std::string& address);
