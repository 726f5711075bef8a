// The client with the mailbox family in this test program: a program folder of the test's own with the
// stand-in's files and the user "anne" made by MAKEUSER, and helpers that start the client, open its store
// window and work on the store as another program would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client_state.h"
#include "mail_app.h"
#include "main_window.h"
#include "mapi_loader.h"
#include "message_list.h"
#include "modal.h"
#include "program_folder.h"
#include "store_window.h"

class MailboxProgram : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Setting(const char* section, const char* key, const char* value);  // in anne's CORVANUI.INI
  std::string SettingsText();
  std::string SettingsPath() const { return folder_ + "anne\\CORVANUI.INI"; }

  // InitInstance, then the store window and its IN-TRAY as start-up opens them once the splash is gone.
  BOOL Start(bool openStore = true);
  void Close();
  std::string HelpCalls();

  CMStoreWindow* Store();
  std::vector<std::string> TreeRows();
  // The open list window whose title starts with the store's title, " : " and the path.
  CMessageList* ListOf(const char* path);
  CString Title(CWnd* window);

  // The store as another program would change it, while the client shows it.
  LPMAPIFOLDER Folder(const char* name);  // a reference for the caller
  std::string AddMessage(const char* folder, const char* subject, const char* sender = "Bob");
  void DeleteMessage(const char* folder, const std::string& id);
  void MarkRead(const std::string& id, bool read = true);
  // A saved message's entry identifier; the message is released.
  static std::string EntryIdOfReleased(LPMESSAGE message);

  // The profile's transport: the test transport, receiving the files of the returned folder, one a message
  // (its first line the subject), when the spooler in the client's own loop polls.
  std::string UseTestTransport();

  std::unique_ptr<ProgramFolder> programs_;
  std::string folder_;
  std::string commandLine_;
};

void PumpPending();
