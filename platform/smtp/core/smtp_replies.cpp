#include "smtp_replies.h"

#include <cctype>

SmtpReplyReader::Step SmtpReplyReader::Line(const std::string& line) {
  if (line.size() < 3 || !std::isdigit(static_cast<unsigned char>(line[0])) ||
      !std::isdigit(static_cast<unsigned char>(line[1])) || !std::isdigit(static_cast<unsigned char>(line[2])))
    return Step::kMalformed;
  int code = (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
  if (started_ && code != reply_.code) return Step::kMalformed;
  if (line.size() > 3 && line[3] != ' ' && line[3] != '-') return Step::kMalformed;
  reply_.code = code;
  std::string text = line.size() > 4 ? line.substr(4) : std::string();
  if (started_ && !text.empty()) reply_.text += ' ';
  reply_.text += text;
  started_ = true;
  return line.size() > 3 && line[3] == '-' ? Step::kMore : Step::kDone;
}
