// MAPISP's logon: MAPI.DLL beside the program, its allocator, the login that CORVAN.INI maps to the profile
// file, the session (which starts no spooler of its own: MAPISP runs it) and its default message store.
#pragma once

#include <windows.h>

#include <string>

#include "mapi_early.h"

namespace mapisp {

class Logon {
 public:
  Logon() = default;
  ~Logon();
  Logon(const Logon&) = delete;
  Logon& operator=(const Logon&) = delete;

  bool Open(const std::string& profileFile, const std::string& password, std::string& problem);

  LPMAPISESSION session() const { return session_; }
  LPMDB store() const { return store_; }
  const std::string& login() const { return login_; }
  const std::string& profileFile() const { return profileFile_; }
  // The store's damage report when it opened with one (one line after another), else empty.
  const std::string& storeDamage() const { return storeDamage_; }

 private:
  bool OpenDefaultStore(std::string& problem);

  HMODULE mapi_ = nullptr;
  LPMAPISESSION session_ = nullptr;
  LPMDB store_ = nullptr;
  std::string login_;
  std::string profileFile_;
  std::string storeDamage_;
};

}  // namespace mapisp
