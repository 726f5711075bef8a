#include "smtp_replies.h"

#include <cctype>

SmtpReplyReader::Step SmtpReplyReader::Line(const std::string& line) {
  if (line.size() < 3 || !std::isdigit(static_cast<unsigned char>(line[0])) ||
      !std::isdigit(static_cast<unsigned char>(line[1])) || !std::isdigit(static_cast<unsigned char>(line[2])))
    return Step::kMalformed;
  int code = (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
  if (m_started && code != m_reply.code) return Step::kMalformed;
  if (line.size() > 3 && line[3] != ' ' && line[3] != '-') return Step::kMalformed;
  m_reply.code = code;
  std::string text = line.size() > 4 ? line.substr(4) : std::string();
  if (m_started && !text.empty()) m_reply.text += ' ';
  m_reply.text += text;
  m_started = true;
  return line.size() > 3 && line[3] == '-' ? Step::kMore : Step::kDone;
}
