// What the network trace may show of outgoing command text.
#pragma once
#include <string>

// The text with the secret of a login command replaced by asterisks: the argument of "PASS" and the password
// (second argument) of "HELO". Anything else comes back as it was.
std::string MaskSecrets(const std::string& text);
