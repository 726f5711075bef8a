// A program directory of a test's own: the stand-in's files, the test providers, and the user "anne" made
// by MAKEUSER, whose profile names a scripted test transport (TESTXP) and a test address book (TESTBOOK).
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "mapi_early.h"

// Dispatches this thread's messages until `done` holds or `ms` have passed; whether it held.
bool PumpUntil(const std::function<bool()>& done, DWORD ms);

class UserFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Key(const char* section, const char* key, const std::string& value);
  // A waiting message of the scripted mailbox: its first line is the subject.
  void Mail(const char* file, const char* text);
  // Runs a program of the directory to its end; gives its output.
  std::string Run(const std::string& program, const std::string& arguments, DWORD& code);
  // The transport's log: a line per entry point call.
  std::string ReadLog();

  // MAPI.DLL of the directory, loaded into this process until TearDown.
  void LoadMapi();
  // Logs "anne" on; null with `status` set when the logon fails.
  LPMAPISESSION Logon(ULONG flags, ULONG& status);
  LPMDB OpenDefaultStore(LPMAPISESSION session);
  // LoadMapi, Logon and OpenDefaultStore, each asserted to work.
  void LogonWithStore(ULONG flags, LPMAPISESSION& session, LPMDB& store);

  std::string program_, profile_, mailbox_, outbox_;
  HMODULE mapi_ = nullptr;
  LPMAPILOGONA logon_ = nullptr;
  LPFREEBUFFER free_ = nullptr;
};
