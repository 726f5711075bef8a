// The title of a reply's compose window: the prefix ("Re: ") before the subject, unless the subject already
// holds the prefix anywhere (the letter case counts).
#pragma once

#include <string>

std::string ReplyTitle(const std::string& subject, const std::string& prefix);
