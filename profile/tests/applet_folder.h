// A program folder of a test's own with a short name (the new-user dialog takes 8.3 names only): the
// applet, the skeleton profile, the store provider, the transport with its modules, the test providers
// and an empty users file. The applet is loaded from there into the test.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

class AppletFolder : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A file of the folder; the folder itself (no trailing backslash) for an empty name.
  std::string Path(const std::string& name = "") const;
  std::string UsersFile() const { return Path("CORVAN.INI"); }
  std::string Skeleton() const { return Path("SKELETON.PRF"); }

  static void Set(const std::string& file, const char* section, const char* key, const std::string& value);
  static std::string Get(const std::string& file, const char* section, const char* key);
  static std::string ReadBytes(const std::string& path);
  static void WriteBytes(const std::string& path, const std::string& bytes);

  // A user listed with `directory` (a folder of the program folder) and a profile copied from the
  // skeleton; with a digest of `password` unless it is null. Gives the profile's path.
  std::string MakeUser(const std::string& login, const std::string& directory, const char* password);
  bool PasswordFits(const std::string& profile, const std::string& password) const;

  // New profiles name a transport of the test providers in place of the suite's transport, whose setup
  // is a dialog of its own.
  void UseTestTransport() const;

  // The Control Panel's double click on the applet.
  void DoubleClick() const;

  std::string current_;  // the test's current directory, put back at the end
  std::string program_;  // with its trailing backslash
  HMODULE applet_ = nullptr;
  LONG(WINAPI* cplApplet_)(HWND, UINT, LPARAM, LPARAM) = nullptr;
  BOOL(WINAPI* setDetails_)
  (const char*, const char*, WORD, const char*, const char*, const char*, const char*, const char*,
   DWORD_PTR) = nullptr;
};
