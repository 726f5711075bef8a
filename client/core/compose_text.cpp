#include "compose_text.h"

void NormalizeAddressText(std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ' || out.back() == ';')) continue;
    out += c;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  text = out;
}

std::vector<std::string> RecipientNames(const std::string& text) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    std::string part = text.substr(start, end - start);
    if (part.find_first_not_of(" \t") != std::string::npos) names.push_back(part);
    start = end + 1;
  }
  return names;
}

size_t RecipientSlots(const std::string& text) {
  size_t slots = 1;
  for (char c : text)
    if (c == ';') ++slots;
  return slots;
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

std::string RemoveDoubledCarriageReturns(const std::string& body) {
  std::string out;
  out.reserve(body.size());
  for (size_t i = 0; i < body.size(); ++i) {
    if (body[i] == '\r' && i + 1 < body.size() && body[i + 1] == '\r') {
      out += '\r';
      ++i;
      continue;
    }
    out += body[i];
  }
  return out;
}

std::string FormHeaderLine(const std::string& line) {
  std::string out;
  for (char c : line)
    if (c != '\r' && c != '\n') out += c;
  return out;
}
