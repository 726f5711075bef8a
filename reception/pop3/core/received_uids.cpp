/*
 * Holds one mailbox's ids in a set and keeps them in a text file that several mailboxes can share.
 * Load fills the set from the lines that start with this mailbox's key. Record writes to both the
 * set and the file, while Add and KeepOnly change the set alone until Save rewrites the file.
 */
#include "received_uids.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Blanks, controls and '%' as %XX, so that a field never holds the separator.
std::string Escape(const std::string& field) {
  // "a b" becomes "a%20b". '%' is escaped too, so a name that really holds "%20" gives different
  // text, "%2520".
  std::string escaped;
  for (unsigned char c : field) {
    if (c <= ' ' || c == '%' || c == 0x7F) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      escaped += hex;
    } else {
      escaped += static_cast<char>(c);
    }
  }
  return escaped;
}

std::vector<std::string> ReadLines(const std::string& path, bool& readable) {
  std::vector<std::string> lines;
  std::error_code error;
  readable = true;
  if (!std::filesystem::exists(path, error)) return lines;  // no mail received yet
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    readable = false;
    return lines;
  }
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  readable = !file.bad();
  return lines;
}

}  // namespace

ReceivedUids::ReceivedUids(std::string path, std::string host, std::string login)
    : path_(std::move(path)), host_(std::move(host)), login_(std::move(login)) {}

// The blank at the end closes the key, so the login "ann" does not match the lines of "anna".
std::string ReceivedUids::MailboxKey() const { return Escape(host_) + " " + Escape(login_) + " "; }

bool ReceivedUids::Load() {
  bool readable;
  std::string key = MailboxKey();
  uids_.clear();
  for (const std::string& line : ReadLines(path_, readable))
    if (line.compare(0, key.size(), key) == 0) uids_.insert(line.substr(key.size()));
  return readable;
}

bool ReceivedUids::Record(const std::string& uid) {
  uids_.insert(uid);
  std::ofstream file(path_, std::ios::binary | std::ios::app);
  return file << Line(uid) << "\r\n" && file.flush();
}

bool ReceivedUids::KeepOnly(const std::set<std::string>& onServer) {
  size_t before = uids_.size();
  for (auto it = uids_.begin(); it != uids_.end();) it = onServer.count(*it) ? std::next(it) : uids_.erase(it);
  return uids_.size() != before;
}

bool ReceivedUids::Save() const {
  bool readable;
  std::string key = MailboxKey();
  std::ostringstream text;
  for (const std::string& line : ReadLines(path_, readable))
    if (line.compare(0, key.size(), key) != 0) text << line << "\r\n";
  // The other mailboxes' lines are known in part at best, so the file is left untouched.
  if (!readable) return false;
  for (const std::string& uid : uids_) text << key << uid << "\r\n";
  std::string temporary = path_ + ".new";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!(file << text.str()) || !file.flush()) return false;
  }
  // The block above has closed the new file, since Windows does not rename one that is open for
  // writing this way.
  std::error_code error;
  std::filesystem::rename(temporary, path_, error);  // replaces the old list in one step
  return !error;
}
