// The unique ids of the messages received from a mailbox whose mail stays on the server, kept in a text file
// beside the profile: one line per message, "host login uid", with host and login escaped.
#pragma once
#include <set>
#include <string>

class ReceivedUids {
 public:
  ReceivedUids(std::string path, std::string host, std::string login);

  // False when the file exists but cannot be read.
  bool Load();
  bool Contains(const std::string& uid) const { return uids_.count(uid) != 0; }
  void Add(const std::string& uid) { uids_.insert(uid); }
  // Drops the ids of messages no longer on the server.
  void KeepOnly(const std::set<std::string>& onServer);
  // Rewrites the file with this mailbox's ids and every other mailbox's lines as they were.
  bool Save() const;

 private:
  std::string MailboxKey() const;

  std::string path_, host_, login_;
  std::set<std::string> uids_;
};
