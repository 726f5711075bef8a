// POP3.DLL loaded by the transport as its reception module, with the network library, fetching from Dovecot
// into a store of the MAPI stand-in as the spooler does: Poll, then StartMessage for each waiting message.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "../../win/pop3_resource.h"
#include "mapi_memory.h"
#include "mapi_tags.h"
#include "modal.h"
#include "password_cipher.h"
#include "file_count.h"
#include "test_directory.h"
#include "test_inbox.h"
#include "transport_harness.h"

namespace {

// Part of the key for the stored password, so it has to match the title the module itself uses, or
// the logon cannot decipher what StoreLogin wrote.
constexpr const char* kModuleTitle = "Mail Corvan POP3 Transport Module";
constexpr const char* kSection = "POP3";

// A typical test stores a login in the profile, logs on through the transport, then polls and
// receives as the spooler would. The login name picks the server's mailbox. A test that deletes
// mail changes that mailbox for the tests after it, so it uses a name from which no other test
// expects mail.
class Pop3ModuleTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestModule();
    profile.UseReceptionModule(kSection, "POP3.DLL");
    ASSERT_NO_FATAL_FAILURE(inbox.Open(directory.Path()));
    folder = inbox.folder();
  }

  void TearDown() override {
    // Tests of a refused logon have no session to end.
    if (session) transport.spi->TransportLogoff(session, 0);
    // The recorded ids would otherwise hide the mail of a shared mailbox such as "moduleleave"
    // from a later test whose profile has the same path.
    DeleteFileA(ReceivedIdsFile().c_str());
  }

  // Beside the profile: the ids of the messages received while mail stays on the server.
  std::string ReceivedIdsFile() const {
    // "C:\t\mail.ini" gives "C:\t\mail.UID": the extension is replaced, not added to.
    std::string path = profile.path();
    return path.substr(0, path.rfind('.')) + ".UID";
  }

  void StoreLogin(const char* name, const char* password, bool leaveMail) {
    profile.Set(kSection, "LoginName", name);
    // The title and the profile's path make the key, and the section name goes into the
    // enciphering; all three have to be the ones the module uses.
    PasswordKey key = MakePasswordKey(kModuleTitle, profile.path());
    profile.Set(kSection, "Password", EncipherPassword(password, key, kSection).c_str());
    profile.Set(kSection, "LeaveMail", leaveMail ? "1" : "0");
    // Logon needs this object, so a test that does without StoreLogin has to make its own.
    support = std::make_unique<FakeXPSupport>(profile.path(), TestProfile::kTransportSection);
  }

  void Login(const char* name, const char* password, bool leaveMail) {
    StoreLogin(name, password, leaveMail);
    ASSERT_EQ(transport.Logon(support.get(), LOGON_NO_DIALOG, &session), S_OK);
  }

  // The module's temporary files left in its directory.
  int TemporaryFiles(const char* pattern = "POP*.tmp") const { return CountFiles(directory.Path(), pattern); }

  // Polls and receives every waiting message; the subjects of the messages saved.
  std::vector<std::string> FetchSubjects() {
    std::vector<SCODE> statuses;
    std::vector<std::string> subjects = Fetch(&statuses);
    for (SCODE status : statuses) EXPECT_EQ(status, S_OK);
    return subjects;
  }
  // The same with the status of each message; the subject of one that failed is "(none)".
  std::vector<std::string> Fetch(std::vector<SCODE>* statuses) {
    std::vector<std::string> subjects;
    ULONG count = 0;
    EXPECT_EQ(transport.spi->Poll(session, &count), S_OK);
    for (ULONG i = 0; i < count; ++i) {
      IMessage* message = nullptr;
      EXPECT_EQ(folder->CreateMessage(nullptr, 0, &message), S_OK);
      ULONG_PTR ref = 0;
      // The message is received and saved within this call, so its subject can be read straight
      // after S_OK. `ref` receives the reference that a cancel has to name.
      statuses->push_back(transport.spi->StartMessage(session, 0, message, &ref));
      subjects.push_back(statuses->back() == S_OK ? Subject(message) : "(none)");
      message->Release();
    }
    return subjects;
  }

  static std::string EntryId(IMAPIProp* object) { return TestInbox::EntryId(object); }
  static std::string Subject(IMessage* message) { return TestInbox::Subject(message); }

  // Members are destroyed in reverse order: the transport goes before the support object it was
  // given, and the directory goes last.
  TestDirectory directory{"pop3module"};
  TestInbox inbox;
  TestProfile profile;
  std::unique_ptr<FakeXPSupport> support;
  Transport transport;
  LPXPLOGON session = nullptr;
  IMAPIFolder* folder = nullptr;  // the inbox's
};

TEST_F(Pop3ModuleTest, FetchesIntoTheStoreAndDeletesOnTheServer) {
  Login("module", "secret", false);
  EXPECT_EQ(FetchSubjects(), (std::vector<std::string>{"dots", "Second through the module"}));
  EXPECT_EQ(TemporaryFiles(), 0);
  EXPECT_TRUE(FetchSubjects().empty());
}

TEST_F(Pop3ModuleTest, MailLeftOnTheServerIsReceivedOnce) {
  Login("moduleleave", "secret", true);
  // The message stays on the server, so other tests can fetch it through this login too. The
  // second round below comes back empty because its id was recorded.
  EXPECT_EQ(FetchSubjects(), (std::vector<std::string>{"Second through the module"}));
  EXPECT_NE(GetFileAttributesA(ReceivedIdsFile().c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(FetchSubjects().empty());
}

// A message whose save fails stays on the server with the save's status; the messages after it arrive, and the
// next poll offers it alone again.
TEST_F(Pop3ModuleTest, AMessageThatCannotBeSavedStaysAndTheOthersArrive) {
  Login("unsaved", "secret", false);
  IMAPIFolder* gone = nullptr;
  ASSERT_EQ(folder->CreateFolder(FOLDER_GENERIC, const_cast<char*>("gone"), nullptr, nullptr, 0, &gone), S_OK);
  ULONG count = 0;
  ASSERT_EQ(transport.spi->Poll(session, &count), S_OK);
  ASSERT_EQ(count, 3u);
  std::vector<SCODE> statuses;
  for (int n = 0; n < 3; ++n) {
    IMessage* message = nullptr;
    // The second message is made in a folder that is deleted before the module saves it.
    EXPECT_EQ((n == 1 ? gone : folder)->CreateMessage(nullptr, 0, &message), S_OK);
    if (n == 1) {
      // The folder is deleted by its entry id while the `message` pointer is still held, so the
      // module gets an object to fill whose SaveChanges then fails.
      std::string id = EntryId(gone);
      EXPECT_EQ(folder->DeleteFolder(static_cast<ULONG>(id.size()), reinterpret_cast<LPENTRYID>(&id[0]), 0, nullptr,
                                     DEL_MESSAGES),
                S_OK);
    }
    ULONG_PTR ref = 0;
    statuses.push_back(transport.spi->StartMessage(session, 0, message, &ref));
    message->Release();
  }
  gone->Release();
  // The failure in the middle does not end the session: the third message still arrives with S_OK.
  EXPECT_EQ(statuses, (std::vector<SCODE>{S_OK, MAPI_E_NOT_FOUND, S_OK}));
  // The second message was not deleted on the server, so it is the one left for this poll.
  EXPECT_EQ(FetchSubjects(), std::vector<std::string>{"long line"});
  EXPECT_EQ(TemporaryFiles(), 0);
}

// Parts of more than 0x8000 bytes pass through files of the engine, which the store removes once it holds them.
TEST_F(Pop3ModuleTest, LargeAttachmentsLeaveNothingInTheTemporaryFolder) {
  Login("large", "secret", false);
  EXPECT_EQ(FetchSubjects(), std::vector<std::string>{"large attachments"});
  EXPECT_EQ(TemporaryFiles(), 0);
  EXPECT_EQ(TemporaryFiles("Q-LN*"), 0);
}

// A session file that no running session holds is one a killed session left: the next session removes it.
TEST_F(Pop3ModuleTest, SessionFilesNoSessionHoldsAreRemovedWhenASessionStarts) {
  std::string left = directory.Path() + "\\POP1A2B.tmp", held = directory.Path() + "\\POP3C4D.tmp";
  // Both names fit the pattern of session files and both files hold the same half message, so the
  // open handle is what sets them apart.
  for (const std::string& name : {left, held}) std::ofstream(name, std::ios::binary) << "From: x\r\n\r\nhalf";
  // Without FILE_SHARE_DELETE Windows refuses to delete the file while this handle is open, which
  // marks it as held.
  HANDLE hold = CreateFileA(held.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(hold, INVALID_HANDLE_VALUE);
  Login("moduleleave", "secret", true);
  EXPECT_EQ(GetFileAttributesA(left.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(GetFileAttributesA(held.c_str()), INVALID_FILE_ATTRIBUTES);
  CloseHandle(hold);
  DeleteFileA(held.c_str());
}

// A login name or password with a line break is refused before anything reaches the server.
TEST_F(Pop3ModuleTest, ALoginWithALineBreakIsRefusedAndNeverSent) {
  // Sent unchanged, the text behind the line break would reach the server as a command of its own,
  // DELE 1.
  StoreLogin("module", "secret\r\nDELE 1", false);
  modal::Script script;
  script.Box("The login name or password holds a line break and cannot be sent to the server.").Press(IDOK);
  EXPECT_NE(transport.Logon(support.get(), LOGON_NO_DIALOG, &session), S_OK);
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(Pop3ModuleTest, AFailedSaveKeepsTheMessageOnTheServerAndReturnsTheSaveStatus) {
  Login("modulekeep", "secret", false);
  // A message whose folder is gone before it is saved: its SaveChanges fails.
  IMAPIFolder* gone = nullptr;
  ASSERT_EQ(folder->CreateFolder(FOLDER_GENERIC, const_cast<LPSTR>("Gone"), nullptr, nullptr, 0, &gone), S_OK);
  IMessage* message = nullptr;
  ASSERT_EQ(gone->CreateMessage(nullptr, 0, &message), S_OK);
  SPropValue id = {};
  SizedSPropTagArray<1> tags = {1, {PR_ENTRYID}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  ASSERT_EQ(gone->GetProps(tags.get(), &count, &values), S_OK);
  // Copies the value but not the bytes behind `lpb`, which belong to `values`; that is why Free
  // comes after DeleteFolder.
  id = values[0];
  ASSERT_EQ(folder->DeleteFolder(id.Value.bin.cb, reinterpret_cast<LPENTRYID>(id.Value.bin.lpb), 0, nullptr, 0), S_OK);
  mapicom::Free(values);
  gone->Release();

  ULONG waiting = 0;
  ASSERT_EQ(transport.spi->Poll(session, &waiting), S_OK);
  ASSERT_EQ(waiting, 1u);
  ULONG_PTR ref = 0;
  EXPECT_EQ(transport.spi->StartMessage(session, 0, message, &ref), MAPI_E_NOT_FOUND);
  message->Release();
  EXPECT_EQ(TemporaryFiles(), 0);
  // A new message in the inbox folder receives the same mail, which shows that the failed save did
  // not delete it; after this success it is gone.
  EXPECT_EQ(FetchSubjects(), (std::vector<std::string>{"Second through the module"})) << "still on the server";
  EXPECT_TRUE(FetchSubjects().empty());
}

TEST_F(Pop3ModuleTest, ACancelDuringTheDownloadRemovesTheTemporaryFile) {
  Login("modulecancel", "secret", false);
  ULONG waiting = 0;
  ASSERT_EQ(transport.spi->Poll(session, &waiting), S_OK);
  ASSERT_EQ(waiting, 1u);
  IMessage* message = nullptr;
  ASSERT_EQ(folder->CreateMessage(nullptr, 0, &message), S_OK);
  ULONG_PTR ref = 0;
  bool cancelled = false;
  // Runs when the module yields. A cancel has to name the message, so the callback waits until
  // `ref` is filled, and `cancelled` keeps it to a single notification.
  support->onYield = [&] {
    if (!cancelled && ref != 0) {
      cancelled = true;
      ULONG cancel = NOTIFY_CANCEL_MESSAGE;
      transport.spi->TransportNotify(session, &cancel, ref);
    }
    return S_OK;
  };
  EXPECT_EQ(transport.spi->StartMessage(session, 0, message, &ref), MAPI_E_USER_CANCEL);
  // The callback refers to locals of this test, so it is removed before they go out of scope and
  // before the next fetch yields.
  support->onYield = nullptr;
  message->Release();
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(TemporaryFiles(), 0);
  EXPECT_EQ(FetchSubjects(), (std::vector<std::string>{"Second through the module"})) << "still on the server";
}

TEST_F(Pop3ModuleTest, RpopWithAnEmptyPasswordIsACompleteLogin) {
  StoreLogin("moduleleave", "", true);
  {
    modal::Script none;  // a normal login without password is incomplete: no dialog, no server
    EXPECT_NE(transport.Logon(support.get(), LOGON_NO_DIALOG, &session), S_OK);
  }
  // Changed between two logons with the same support object, so the second logon has to read the
  // section anew.
  profile.Set(kSection, "PassProtocol", "RPOP");
  modal::Script script;
  // The login is tried on the server, which does not know RPOP.
  script.Box("Unexpected reply from Pop Server:\"-ERR").Press(IDOK);
  EXPECT_NE(transport.Logon(support.get(), LOGON_NO_DIALOG, &session), S_OK);
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(Pop3ModuleTest, AWrongPasswordFailsTheLogonWithTheServersReply) {
  StoreLogin("module", "wrong", false);
  modal::Script script;
  script.Box("Unexpected reply from Pop Server:\"-ERR [AUTH] Authentication failed.\".").Press(IDOK);
  EXPECT_NE(transport.Logon(support.get(), LOGON_NO_DIALOG, &session), S_OK);
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(Pop3ModuleTest, AStoredPasswordThatIsNotLettersAToPAsksAgain) {
  StoreLogin("module", "secret", false);
  // This text has 16 characters, as many as an enciphered "secret", so its letters and not its
  // length are what the module refuses.
  profile.Set(kSection, "Password", "zzzzzzzzzzzzzzzz");
  modal::Script script;
  script.Box("Unable to decrypt current password\nPlease re-enter password.").Press(IDOK);
  EXPECT_NE(transport.Logon(support.get(), LOGON_NO_DIALOG, &session), S_OK);
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(Pop3ModuleTest, TheLoginDialogAsksForAMissingPasswordAndTheLogonUsesIt) {
  StoreLogin("moduleleave", "", true);
  modal::Script script;
  // Dialog 101 is the login dialog and control 1005 its password field. The logon flags of 0 allow
  // the dialog, where LOGON_NO_DIALOG would not.
  script.Dialog(101).Set(1005, "secret").Press(IDOK);
  ASSERT_EQ(transport.Logon(support.get(), 0, &session), S_OK);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(FetchSubjects(), (std::vector<std::string>{"Second through the module"}));
  // What was typed serves this logon alone: the profile still holds the enciphered empty password.
  EXPECT_EQ(profile.Get(kSection, "Password"),
            EncipherPassword("", MakePasswordKey(kModuleTitle, profile.path()), kSection));
}

// The login dialog refuses a password with a line break before it tries anything, and stays open.
TEST_F(Pop3ModuleTest, TheLoginDialogRefusesALineBreak) {
  StoreLogin("moduleleave", "", true);
  modal::Script script;
  // The steps are expected in this order: the box answers the first password, and the dialog then
  // takes a second one within the same logon.
  script.Dialog(101).Set(1005, "secret\r\nDELE 1").Press(IDOK);
  script.Box("The login name or password holds a line break").Press(IDOK);
  script.Dialog(101).Set(1005, "secret").Press(IDOK);
  ASSERT_EQ(transport.Logon(support.get(), 0, &session), S_OK);
  EXPECT_EQ(script.Remaining(), "");
}

TEST_F(Pop3ModuleTest, CancellingTheLoginDialogFailsTheLogon) {
  StoreLogin("moduleleave", "", true);
  modal::Script script;
  // No further step is scripted: a cancel is not to lead to a second dialog or an error box.
  script.Dialog(101).Press(IDCANCEL);
  EXPECT_NE(transport.Logon(support.get(), 0, &session), S_OK);
  EXPECT_EQ(script.Remaining(), "");
}

// The library's exports as the transport's setup calls them.
class Pop3ExportsTest : public Pop3ModuleTest {
 protected:
  // The base SetUp runs first, so the profile and inbox exist before the DLL is loaded directly to
  // reach its exports by name.
  void SetUp() override {
    Pop3ModuleTest::SetUp();
    library = LoadLibraryA((TestsDirectory() + "POP3.DLL").c_str());
    ASSERT_NE(library, nullptr);
    setup = ExportAs<ModuleSetupProc>(GetProcAddress(library, "Setup"));
    setDetails = ExportAs<ReceptionSetDetailsProc>(GetProcAddress(library, "SetDetails"));
    ASSERT_NE(setup, nullptr);
    ASSERT_NE(setDetails, nullptr);
  }
  void TearDown() override {
    // Gives back this fixture's own reference. Windows counts the loads of a DLL, so one the
    // transport has loaded stays until the base TearDown has logged off.
    FreeLibrary(library);
    Pop3ModuleTest::TearDown();
  }
  void RunSetup() { setup("user", kSection, profile.path().c_str(), nullptr, nullptr); }
  std::string StoredPassword() const {
    // The fallback keeps text that cannot be deciphered apart from a stored empty password.
    return DecipherPassword(profile.Get(kSection, "Password"), MakePasswordKey(kModuleTitle, profile.path()), kSection)
        .value_or("(malformed)");
  }

  HMODULE library = nullptr;
  ModuleSetupProc setup = nullptr;
  ReceptionSetDetailsProc setDetails = nullptr;
};

TEST_F(Pop3ExportsTest, SetupOkOnAFreshSectionWritesTheDefaults) {
  // Without a HostName the dialog offers "mailhost", and the user name passed by RunSetup, "user",
  // becomes the login name.
  profile.Set(kSection, "HostName", nullptr);
  profile.Set(kSection, "PassProtocol", "RPOP");
  modal::Script script;
  script.Dialog(IDD_POP3_SETUP).Press(IDOK);
  RunSetup();
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(profile.Get(kSection, "HostName"), "mailhost");
  EXPECT_EQ(profile.Get(kSection, "LoginName"), "user");
  EXPECT_EQ(StoredPassword(), "");
  EXPECT_EQ(profile.Get(kSection, "LeaveMail"), "0");  // the logon's default is 1, the dialog's 0
  EXPECT_EQ(profile.Get(kSection, "PollTime"), "10");
  EXPECT_EQ(profile.Get(kSection, "PassProtocol"), "Normal");
}

TEST_F(Pop3ExportsTest, SetupOkStoresWhatTheLogonReads) {
  // The poll time of 1140 is the largest one accepted; 1141 is refused in the test of the range.
  modal::Script script;
  script.Dialog(IDD_POP3_SETUP)
      .Set(IDC_SETUP_LOGIN, "moduleleave")
      .Set(IDC_SETUP_PASSWORD, "secret")
      .Set(IDC_SETUP_LEAVE_MAIL, "1")
      .Set(IDC_SETUP_POLL_TIME, "1140")
      .Press(IDOK);
  RunSetup();
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(profile.Get(kSection, "HostName"), "127.0.0.1");
  EXPECT_EQ(profile.Get(kSection, "LeaveMail"), "1");
  EXPECT_EQ(profile.Get(kSection, "PollTime"), "1140");
  EXPECT_EQ(StoredPassword(), "secret");
  // StoreLogin is not called here, so the test makes the support object for the logon itself.
  support = std::make_unique<FakeXPSupport>(profile.path(), TestProfile::kTransportSection);
  ASSERT_EQ(transport.Logon(support.get(), LOGON_NO_DIALOG, &session), S_OK);
  EXPECT_EQ(FetchSubjects(), (std::vector<std::string>{"Second through the module"}));
}

TEST_F(Pop3ExportsTest, SetupShowsTheStoredValuesAndCancelWritesNothing) {
  StoreLogin("module", "secret", true);
  profile.Set(kSection, "PollTime", "25");
  std::string stored = profile.Get(kSection, "Password");
  modal::Script script;
  // Two runs are scripted at once: the first changes the host and cancels, the second accepts what
  // is shown.
  script.Dialog(IDD_POP3_SETUP).Set(IDC_SETUP_HOST, "elsewhere").Press(IDCANCEL);
  script.Dialog(IDD_POP3_SETUP).Press(IDOK);  // unchanged values come back as they were read
  RunSetup();
  EXPECT_EQ(profile.Get(kSection, "HostName"), "127.0.0.1");
  RunSetup();
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(profile.Get(kSection, "HostName"), "127.0.0.1");
  EXPECT_EQ(profile.Get(kSection, "LoginName"), "module");
  // The same enciphered text means that the password came through the dialog unchanged and was
  // enciphered with the same key and section.
  EXPECT_EQ(profile.Get(kSection, "Password"), stored);
  EXPECT_EQ(profile.Get(kSection, "LeaveMail"), "1");
  EXPECT_EQ(profile.Get(kSection, "PollTime"), "25");
}

TEST_F(Pop3ExportsTest, APollTimeOutOfRangeKeepsTheDialogOpenAndWritesNothing) {
  modal::Script script;
  script.Dialog(IDD_POP3_SETUP).Set(IDC_SETUP_POLL_TIME, "1141").Press(IDOK);
  script.Box("Please type a number from 0 to 1140.").Press(IDOK);
  script.Dialog(IDD_POP3_SETUP).Press(IDCANCEL);
  RunSetup();
  EXPECT_EQ(script.Remaining(), "");
  // "(none)" is what Get gives for a missing key, so the refused OK wrote neither the poll time
  // nor the login name.
  EXPECT_EQ(profile.Get(kSection, "PollTime"), "(none)");
  EXPECT_EQ(profile.Get(kSection, "LoginName"), "(none)");
}

TEST_F(Pop3ExportsTest, SetupRefusesALineBreakInTheLoginAndWritesNothing) {
  // Each field is tried alone, with a script of its own, so that the refusal of one cannot cover
  // for the other.
  for (int control : {IDC_SETUP_LOGIN, IDC_SETUP_PASSWORD}) {
    modal::Script script;
    script.Dialog(IDD_POP3_SETUP).Set(control, "anne\r\nDELE 1").Press(IDOK);
    script.Box("The login name or password holds a line break").Press(IDOK);
    script.Dialog(IDD_POP3_SETUP).Press(IDCANCEL);
    RunSetup();
    EXPECT_EQ(script.Remaining(), "");
    EXPECT_EQ(profile.Get(kSection, "LoginName"), "(none)");
  }
}

TEST_F(Pop3ExportsTest, SetupMimeRunsTheEnginesDialogForTheSection) {
  modal::Script script;
  script.Dialog(IDD_POP3_SETUP).Press(IDC_SETUP_MIME);
  // Dialog 199 is the engine's; cancelling it leads back to the setup dialog, which then needs a
  // cancel of its own.
  script.Dialog(199).Press(IDCANCEL);
  script.Dialog(IDD_POP3_SETUP).Press(IDCANCEL);
  RunSetup();
  EXPECT_EQ(script.Remaining(), "");
  // A value under kSection shows that the dialog was run for this section.
  EXPECT_EQ(profile.Get(kSection, "MIME_NewSetup"), "0");
}

TEST_F(Pop3ExportsTest, SetDetailsStoresTheLoginTheLogonReads) {
  // A login for SetDetails to replace. SetDetails is given no value for LeaveMail, so the 1 stored
  // here stays and the mail remains on the server.
  StoreLogin("nobody", "nothing", true);
  setDetails("user", kSection, profile.path().c_str(), nullptr, nullptr, "moduleleave", "secret", "127.0.0.1");
  EXPECT_EQ(profile.Get(kSection, "LoginName"), "moduleleave");
  EXPECT_EQ(profile.Get(kSection, "HostName"), "127.0.0.1");
  EXPECT_EQ(profile.Get(kSection, "Password").size(), 16u);
  ASSERT_EQ(transport.Logon(support.get(), LOGON_NO_DIALOG, &session), S_OK);
  EXPECT_EQ(FetchSubjects(), (std::vector<std::string>{"Second through the module"}));
}

}  // namespace
