// The unique ids of the messages received from a mailbox, kept in a text file beside the profile: one line per
// message, "host login uid", with host and login escaped. An id stays until the server no longer lists it, so
// that a message is saved once, whether its session was cut before the server deleted it or mail stays there.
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
  // Adds the id and appends its line to the file at once; false when the line could not be written.
  bool Record(const std::string& uid);
  // The file, and the line of the file that records the id.
  const std::string& path() const { return path_; }
  std::string Line(const std::string& uid) const { return MailboxKey() + uid; }
  // Drops the ids of messages no longer on the server; true when it dropped any.
  bool KeepOnly(const std::set<std::string>& onServer);
  // Rewrites the file with this mailbox's ids and every other mailbox's lines as they were.
  bool Save() const;

 private:
  std::string MailboxKey() const;

  std::string path_, host_, login_;
  std::set<std::string> uids_;
};
