// The applet as a user meets it: Wine's Control Panel (control.exe PROFCPL.CPL) makes a new user whose
// store, transport (POP3 from the tests' Dovecot server, with its password) and address book (the suite's
// BOOK.DLL) are set up through their own Setup dialogs; the mail client then logs on as that user with its
// password and fetches the mail, whose correspondents join the user's address book.
#include "../../MAPI/AB Provider/win/book_resource.h"
#include "../../MAPI/Transport/setup_resource.h"
#include "../../reception/pop3/win/pop3_resource.h"
#include "profcpl_resource.h"
#include "applet_folder.h"
#include "child_process.h"
#include "modal.h"
#include "window_driver.h"

#include <memory>

namespace {

using ControlPanelRunTest = AppletFolder;

void DefineSteps(modal::Script& script, const std::string& directory) {
  script.Dialog(IDD_LOGON).Set(IDC_LOGON_NAME, "carol").Set(IDC_LOGON_PASSWORD, "pw12").Focus(IDOK).Press(IDOK);
  script.Box("Profile details for \"carol\" not found.").Press(IDYES);
  script.Dialog(IDD_NEW_USER).Set(IDC_NEW_USER_DIRECTORY, directory).Press(IDOK);
  script.Box("Doesn't exist.\nDo you want to create it ?").Press(IDYES);
  script.Dialog(IDD_CONFIGURE).Press(IDC_STORE_SETUP);
  script.Dialog(IDD_CONFIGURE).Press(IDC_TRANSPORT_SETUP);
  script.Dialog(IDD_TRANSPORT_SETUP).Set(IDC_SEND_LIST, "Test Delivery").Press(IDC_SEND_SETUP);
  script.Dialog(IDD_TRANSPORT_SETUP).Set(IDC_RECV_LIST, "POP3 Mail").Press(IDC_RECV_SETUP);
  script.Dialog(IDD_POP3_SETUP)
      .Set(IDC_SETUP_HOST, "127.0.0.1")
      .Set(IDC_SETUP_LOGIN, "applet")
      .Set(IDC_SETUP_PASSWORD, "secret")
      .Set(IDC_SETUP_LEAVE_MAIL, "1")
      .Press(IDOK);
  script.Dialog(IDD_TRANSPORT_SETUP)
      .Set(IDC_NET_LIST, "Winsock TCP/IP")
      .Set(IDC_REAL_NAME, "Carol")
      .Set(IDC_MAIL_ADDRESS, "carol@mail.example.org")
      .Set(IDC_PC_NAME, "pc.office.example.org")
      .Focus(IDOK)
      .Press(IDOK);
  script.Dialog(IDD_CONFIGURE).Press(IDC_BOOK_SETUP);
  script.Dialog(IDD_BOOK_SETUP).Press(IDOK);  // the profile's own directory
  script.Dialog(IDD_CONFIGURE).Focus(IDOK).Press(IDOK);
}

TEST_F(ControlPanelRunTest, AUserMadeUnderTheControlPanelFetchesMailWithItsPassword) {
  // The delivery module of the tests, until the suite has its own.
  Set(Skeleton(), "InternetSends", "NumberOfSends", "1");
  Set(Skeleton(), "InternetSends", "Send0", "LOCALSEND");
  Set(Skeleton(), "LOCALSEND", "DLLName", "TESTMOD.DLL");
  Set(Skeleton(), "LOCALSEND", "DisplayName", "Test Delivery");
  // The skeleton's own address book.
  Set(Skeleton(), "AddressBooks", "AddressBook1", "PersonalBook");
  std::string directory = Path("CAROL");
  ASSERT_TRUE(CopyFileA((std::string(CORVAN_BIN_DIR) + "/POSTDESK.EXE").c_str(), Path("POSTDESK.EXE").c_str(), FALSE));

  auto script = std::make_unique<modal::Script>();
  DefineSteps(*script, directory);
  // Started as the Control Panel is, from the applet's folder; the dialogs take the script's steps there.
  ASSERT_TRUE(SetCurrentDirectoryA(Path().c_str()));
  DWORD code = 0;
  std::string output = RunProgram("control.exe PROFCPL.CPL", code);
  EXPECT_EQ(code, 0u) << output;
  script.reset();

  std::string profile = directory + "\\user.prf";
  EXPECT_EQ(Get(UsersFile(), "Users", "carol"), directory);
  EXPECT_TRUE(PasswordFits(profile, "pw12"));
  EXPECT_EQ(Get(profile, "Internet", "CurrentRecv"), "POP3");
  EXPECT_EQ(Get(profile, "POP3", "LoginName"), "applet");
  EXPECT_EQ(Get(profile, "PersonalBook", "AddressRoot"), directory);

  // The client fetches through the spooler in its own message loop; MAPIDUMP.EXE is the witness.
  ChildProcess client;
  ASSERT_TRUE(client.Start("\"" + Path("POSTDESK.EXE") + "\" /n carol /p pw12"));
  HWND window = driver::WaitForTopWindow("Mail Corvan", 60000, client.Id());
  ASSERT_NE(window, nullptr);
  std::string dump;
  for (DWORD start = GetTickCount(); GetTickCount() - start < 60000; Sleep(500)) {
    dump = RunProgram("\"" + Path("MAPIDUMP.EXE") + "\" \"" + profile + "\"", code);
    if (dump.find("\"Second through the module\"") != std::string::npos && dump.find("\"dots\"") != std::string::npos)
      break;
  }
  EXPECT_NE(dump.find("\"Second through the module\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"dots\""), std::string::npos) << dump;
  PostMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(driver::WaitUntilGone(window, 30000));
  EXPECT_EQ(client.Wait(), 0u);
  EXPECT_GT(ReadBytes(directory + "\\0.abc").size(), 0u) << "the correspondents are in the address book";

  // The spooler of the same user knows what the client received.
  std::string fetched = RunProgram("\"" + Path("MAPISP.EXE") + "\" \"" + profile + "\" /p pw12 /polls 1", code);
  EXPECT_EQ(code, 0u) << fetched;
  EXPECT_NE(fetched.find("MAPISP: 0 received, 0 sent, 0 failed"), std::string::npos) << fetched;
  // The digest keeps the profile closed to any other password.
  RunProgram("\"" + Path("MAPISP.EXE") + "\" \"" + profile + "\" /p wrong /polls 1", code);
  EXPECT_EQ(code, 1u);
}

}  // namespace
