/*
 * Joins prefix and subject; an empty prefix yields the subject unchanged.
 */
#include "reply_title.h"

std::string ReplyTitle(const std::string& subject, const std::string& prefix) {
  if (!prefix.empty() && subject.find(prefix) != std::string::npos) return subject;
  return prefix + subject;
}
