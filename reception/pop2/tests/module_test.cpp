// POP2.DLL's reception object over a scripted server: the support object is the test's own, so that the
// module's boxes (text and code) and its network are seen directly; messages go into a store of the MAPI
// stand-in.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>

#include "../win/pop2_resource.h"
#include "reception_resource.h"
#include "fake_xp_support.h"
#include "file_count.h"
#include "mapi_memory.h"
#include "mapi_tags.h"
#include "modal.h"
#include "password_cipher.h"
#include "scripted_network.h"
#include "test_directory.h"
#include "test_inbox.h"
#include "transport_harness.h"

namespace {

constexpr const char* kModuleTitle = "Mail Corvan POP2 Transport Module";
constexpr const char* kSection = "POP2";
constexpr const char* kGreeting = "+ POP2 mail.example ready\r\n";

// One recorded box. Equality lets a test compare the whole list of boxes at once, so an unexpected
// extra box fails it as well as a missing one.
struct Shown {
  std::string text;
  int code;
  bool operator==(const Shown& other) const { return text == other.text && code == other.code; }
};
std::ostream& operator<<(std::ostream& out, const Shown& shown) { return out << shown.code << " " << shown.text; }

// The transport's services as a module sees them: its boxes are recorded, its catalogue is XPORT's.
class RecordingApp final : public CXportDLL {
 public:
  // The library stays loaded for the life of the object, since m_hResInstance is its handle.
  RecordingApp() { m_hResInstance = LoadLibraryA((BinDirectory() + "XPORT.DLL").c_str()); }
  ~RecordingApp() { FreeLibrary(m_hResInstance); }
  void WINAPI ModuleWarning(HWND, const char* text, int code) override { warnings.push_back({text, code}); }
  void WINAPI ModuleError(HWND, const char* text, int code) override { errors.push_back({text, code}); }
  HINSTANCE WINAPI LoadLibrary(const char* name) override { return LoadLibraryA(name); }

  std::vector<Shown> warnings, errors;
};

// The network handed out by the constructor function below, which has no argument for a test's own
// data. A test points it at its server before the logon; the server belongs to the test and must
// outlive the module's use of it.
ScriptedNetwork* theNetwork = nullptr;

CNetworkBase* WINAPI ConstructScriptedNetwork(int, CXportSupport*) { return theNetwork; }

class ScriptSupport final : public CXportSupport {
 public:
  // Passing ConstructScriptedNetwork here is what puts the scripted server in place of a real
  // connection.
  ScriptSupport(CXportDLL* app, IXPSupport* mapiSupport, const char* profileFile)
      : CXportSupport(app, nullptr, nullptr, nullptr, ConstructScriptedNetwork, mapiSupport, profileFile, "Net",
                      "client.example", "anne@mail.example", "Anne", nullptr) {}
  SCODE WINAPI Yield(ULONG) override { return onYield ? onYield() : 0; }
  // Gives a test a way into a running download: it can cancel from here or return the spooler's
  // answer. Left unset, each yield returns 0.
  std::function<SCODE()> onYield;
};

// A message as the server holds it, and its length as "=n" announces it.
std::string Message(const std::string& subject) {
  return "Subject: " + subject + "\r\n\r\nText of " + subject + ".\r\n";
}
// The length counts the whole text with its line ends: Message("first") has 34 characters, so the
// reply is "=34".
std::string Length(const std::string& message) { return "=" + std::to_string(message.size()) + "\r\n"; }

// A mailbox of one message as the logon and then a poll meet it, acknowledged with `acknowledgement`.
void OneMessage(ScriptedNetwork& peer, const std::string& message, const char* acknowledgement) {
  // HELO is scripted twice because the logon checks the login in a session of its own, and the
  // poll then opens another. The "=0" after the acknowledgement says that no further message
  // follows.
  peer.On("HELO anne secret", "#0\r\n")
      .On("HELO anne secret", "#1\r\n")
      .On("READ", Length(message))
      .On("RETR", message)
      .On(acknowledgement, "=0\r\n");
}

class Pop2ModuleTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(inbox.Open(directory.Path()));
    library = LoadLibraryA((BinDirectory() + "POP2.DLL").c_str());
    ASSERT_NE(library, nullptr);
    construct = ExportAs<ConstructReceptionProc>(GetProcAddress(library, "ConstructReception"));
    ASSERT_NE(construct, nullptr);
    theNetwork = &server;
    StoreLogin("anne", "secret");
  }

  void TearDown() override {
    // Destroy runs code of POP2.DLL, so the object has to go before the library is freed.
    if (reception) reception->Destroy();
    theNetwork = nullptr;
    FreeLibrary(library);
  }

  void StoreLogin(const char* name, const char* password) {
    profile.Set(kSection, "LoginName", name);
    // The key depends on the module's title and the profile's path, and the section goes into the
    // cipher as well. With another value for one of them the module could not be expected to
    // recover the password.
    PasswordKey key = MakePasswordKey(kModuleTitle, profile.path());
    profile.Set(kSection, "Password", EncipherPassword(password, key, kSection).c_str());
  }

  // The fixture's reception object, initialised and logged on: Logon's result.
  int LogOn(int noDialog = 1) {
    // The object is kept in the fixture so that TearDown destroys it. The result -1 sets a failed
    // construction or initialisation apart from the 0 of a refused logon.
    reception = construct(&support, kSection);
    if (!reception || !reception->Initialise()) return -1;
    return reception->Logon(noDialog);
  }

  // A reception object of its own over `peer`, initialised and logged on without a dialog.
  CReception* LoggedOnOver(ScriptedNetwork& peer) {
    // The global keeps pointing at `peer` afterwards, and TearDown does not know the returned
    // object. The caller therefore destroys it while `peer` still exists.
    theNetwork = &peer;
    CReception* module = construct(&support, kSection);
    EXPECT_EQ(module->Initialise(), 1);
    EXPECT_EQ(module->Logon(1), 1);
    return module;
  }

  // Receives one message into a new message of the store: Receive's status.
  SCODE ReceiveOne(CReception* module = nullptr) {
    // The test's own reference is released whatever the status, so what a test later finds in the
    // inbox is what the store itself kept.
    IMessage* message = inbox.NewMessage();
    SCODE status = (module ? module : reception)->Receive(message);
    message->Release();
    return status;
  }

  // The module's files left in the temporary folder.
  int TemporaryFiles() const { return CountFiles(directory.Path(), "POP*.tmp"); }

  // The commands the server got, the logon's own session included.
  std::vector<std::string> Sent() const { return server.sent(); }

  // Members are built in the order declared, and the later ones use the earlier: mapiSupport takes
  // the profile's path, and support takes the addresses of app and mapiSupport. Keep this order
  // when adding members.
  TestDirectory directory{"pop2module"};
  TestInbox inbox;
  TestProfile profile;
  FakeXPSupport mapiSupport{profile.path(), TestProfile::kTransportSection};
  RecordingApp app;
  ScriptSupport support{&app, &mapiSupport, profile.path().c_str()};
  ScriptedNetwork server{kGreeting};
  HMODULE library = nullptr;
  ConstructReceptionProc construct = nullptr;
  CReception* reception = nullptr;
};

TEST_F(Pop2ModuleTest, AGreetingIsAcceptedByItsFirstSixCharactersOnly) {
  const struct {
    const char* greeting;
    bool accepted;
  } cases[] = {
      {"+ POP2 mail.example server ready\r\n", true},
      {"+ POP2\r\n", true},
      {"+OK POP3 server ready\r\n", false},
      {"+ POP3 server ready\r\n", false},
  };
  for (const auto& c : cases) {
    ScriptedNetwork peer(c.greeting);
    peer.On("HELO anne secret", "#0\r\n");
    theNetwork = &peer;
    // Each case records its boxes in an app of its own, so that an error of one greeting cannot
    // show up under the next.
    RecordingApp seen;
    ScriptSupport peerSupport(&seen, &mapiSupport, profile.path().c_str());
    CReception* module = construct(&peerSupport, kSection);
    ASSERT_EQ(module->Initialise(), 1);
    EXPECT_EQ(module->Logon(1), c.accepted ? 1 : 0) << c.greeting;
    // The connection is closed once whether the greeting was accepted or refused.
    EXPECT_EQ(peer.closes(), 1) << c.greeting;
    std::vector<Shown> refused;
    if (!c.accepted) {
      // The error box quotes the greeting without its line end, so the last two characters are cut
      // off.
      std::string greeting(c.greeting, strlen(c.greeting) - 2);
      refused.push_back({"Unexpected Greeting from Pop Server:\"" + greeting + "\".", 1301});
      EXPECT_TRUE(peer.sent().empty()) << "a server that is not POP2 gets no password";
    }
    EXPECT_EQ(seen.errors, refused) << c.greeting;
    module->Destroy();
  }
}

TEST_F(Pop2ModuleTest, AnEmptyMailboxQuitsAndReportsNothing) {
  server.On("HELO anne secret", "#0\r\n");
  ASSERT_EQ(LogOn(), 1);
  // Waiting opens a second session, which needs its own HELO reply in the script.
  server.On("HELO anne secret", "#0\r\n");
  EXPECT_EQ(reception->Waiting(), 0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"HELO anne secret", "QUIT", "HELO anne secret", "QUIT"}));
  EXPECT_EQ(server.closes(), 2);
  // With the mailbox empty the session is already over, and Receive answers 2 without sending a
  // command.
  EXPECT_EQ(ReceiveOne(), 2);
}

TEST_F(Pop2ModuleTest, EachMessageIsReadToExactlyItsLengthAndDeletedOnceSaved) {
  profile.Set(kSection, "LeaveMail", "0");
  const std::string first = Message("first"), second = Message("second");
  // However the bytes come, the download ends at the announced length without asking for more: the
  // scripted server fails a read beyond what it sent.
  for (std::vector<int> chunks : {std::vector<int>{1}, {7}, {1024}, {0, 5, 0, 64}}) {
    // A fresh server for each way of splitting the bytes, so that the command list checked below
    // starts empty.
    ScriptedNetwork peer(kGreeting);
    peer.On("HELO anne secret", "#0\r\n")
        .On("HELO anne secret", "#2\r\n")
        .On("READ", Length(first))
        .On("RETR", first)
        .On("ACKD", Length(second))
        .On("RETR", second)
        .On("ACKD", "=0\r\n");
    peer.SetChunks(chunks);
    CReception* module = LoggedOnOver(peer);
    ASSERT_EQ(module->Waiting(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(ReceiveOne(module), S_OK) << chunks[0];
    // READ is sent once only: the reply to the first ACKD already carries the length of the second
    // message, and the "=0" after the second ACKD leads to QUIT.
    EXPECT_EQ(peer.sent(), (std::vector<std::string>{"HELO anne secret", "QUIT", "HELO anne secret", "READ", "RETR",
                                                     "ACKD", "RETR", "ACKD", "QUIT"}))
        << chunks[0];
    module->Destroy();
  }
  std::vector<std::string> expected;
  // All four passes deliver into the same inbox, so it ends up with four pairs, eight subjects in
  // order of arrival.
  for (int i = 0; i < 4; ++i) expected.insert(expected.end(), {"first", "second"});
  EXPECT_EQ(inbox.Subjects(), expected);
}

TEST_F(Pop2ModuleTest, MailIsKeptOnTheServerWhenLeaveMailIsOnOrNotSaid) {
  // The null entry leaves the section without the key, which has to work like "1": the message is
  // acknowledged with ACKS.
  for (const char* leaveMail : {static_cast<const char*>("1"), static_cast<const char*>(nullptr)}) {
    profile.Set(kSection, "LeaveMail", leaveMail);
    ScriptedNetwork peer(kGreeting);
    OneMessage(peer, Message("kept"), "ACKS");
    CReception* module = LoggedOnOver(peer);
    ASSERT_EQ(module->Waiting(), 1);
    EXPECT_EQ(ReceiveOne(module), S_OK);
    EXPECT_TRUE(peer.SentCommand("ACKS")) << (leaveMail ? leaveMail : "no key");
    EXPECT_FALSE(peer.SentCommand("ACKD")) << (leaveMail ? leaveMail : "no key");
    module->Destroy();
  }
}

TEST_F(Pop2ModuleTest, AMessageThatCannotBeSavedStaysOnTheServerAndTheNextOneComes) {
  profile.Set(kSection, "LeaveMail", "0");
  const std::string unsaved = Message("unsaved"), next = Message("next");
  // LeaveMail is 0, yet the unsaved message is to be answered with ACKS, which keeps it on the
  // server. The reply brings the next length, so the session carries on with the second message.
  server.On("HELO anne secret", "#0\r\n")
      .On("HELO anne secret", "#2\r\n")
      .On("READ", Length(unsaved))
      .On("RETR", unsaved)
      .On("ACKS", Length(next))
      .On("RETR", next)
      .On("ACKD", "=0\r\n");
  ASSERT_EQ(LogOn(), 1);
  ASSERT_EQ(reception->Waiting(), 2);
  // A message the store has deleted since it was first saved cannot be saved again.
  IMessage* gone = inbox.NewMessage();
  ASSERT_EQ(gone->SaveChanges(KEEP_OPEN_READWRITE), S_OK);
  std::string id = TestInbox::EntryId(gone);
  // The entry points into `id` without copying it, so the string must stay unchanged until
  // DeleteMessages has returned.
  SBinary entry = {static_cast<ULONG>(id.size()), reinterpret_cast<LPBYTE>(&id[0])};
  ENTRYLIST list = {1, &entry};
  ASSERT_EQ(inbox.folder()->DeleteMessages(&list, 0, nullptr, 0, nullptr), S_OK);

  SCODE status = reception->Receive(gone);
  gone->Release();
  EXPECT_TRUE(FAILED(status)) << std::hex << status;
  // A network error would stand for a broken session, whereas here only the save failed and the
  // next Receive must still work.
  EXPECT_NE(status, MAPI_E_NETWORK_ERROR);
  EXPECT_EQ(ReceiveOne(), S_OK);
  EXPECT_EQ(inbox.Subjects(), std::vector<std::string>{"next"});
  EXPECT_EQ(Sent(), (std::vector<std::string>{"HELO anne secret", "QUIT", "HELO anne secret", "READ", "RETR", "ACKS",
                                              "RETR", "ACKD", "QUIT"}));
}

TEST_F(Pop2ModuleTest, ALoginWithALineBreakIsNeverSent) {
  // Sent as it stands, this password would end the HELO line early and turn "DELE 1" into a
  // command of its own. The logon has to refuse it before a single command goes out.
  StoreLogin("anne", "secret\r\nDELE 1");
  EXPECT_EQ(LogOn(), 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(server.closes(), 0);
  EXPECT_EQ(
      app.errors,
      (std::vector<Shown>{{"The login name or password holds a line break and cannot be sent to the server.", 1302}}));
}

TEST_F(Pop2ModuleTest, ASessionStartRemovesTheFilesAKilledSessionLeft) {
  std::ofstream(directory.Path() + "\\POP1A2B.tmp") << "half a message";
  // The handle does not share deletion, so Windows refuses to delete the file while it is open.
  // That is what keeps it through the logon's sweep, and why the test closes the handle before
  // deleting the file itself.
  HANDLE held = CreateFileA((directory.Path() + "\\POP3C4D.tmp").c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);  // as a running session holds its file
  server.On("HELO anne secret", "#0\r\n");
  EXPECT_EQ(LogOn(), 1);
  EXPECT_EQ(CountFiles(directory.Path(), "POP1A2B.tmp"), 0);
  EXPECT_EQ(CountFiles(directory.Path(), "POP3C4D.tmp"), 1);
  CloseHandle(held);
  DeleteFileA((directory.Path() + "\\POP3C4D.tmp").c_str());
}

TEST_F(Pop2ModuleTest, BytesBeyondTheAnnouncedLengthAreNotTakenAndEndTheSessionAfterTheSave) {
  profile.Set(kSection, "LeaveMail", "0");
  const std::string message = Message("extra");
  server.On("HELO anne secret", "#0\r\n")
      .On("HELO anne secret", "#2\r\n")
      .On("READ", Length(message))
      .On("RETR", message + "more than was announced\r\n")
      .On("ACKD", "=40\r\n");
  ASSERT_EQ(LogOn(), 1);
  ASSERT_EQ(reception->Waiting(), 2);
  EXPECT_EQ(ReceiveOne(), S_OK);  // saved and deleted on the server: the store keeps it
  EXPECT_EQ(inbox.Subjects(), std::vector<std::string>{"extra"});
  EXPECT_EQ(Sent().back(), "ACKD");  // the reply was the extra line: the session ends, out of step
  EXPECT_EQ(server.closes(), 2);
  EXPECT_EQ(ReceiveOne(), 2);
}

TEST_F(Pop2ModuleTest, ADownloadThatStopsEarlyKeepsNothingAndAcknowledgesNothing) {
  // The ways to stop differ in status: a lost connection is a network error, Cancel gives 1,
  // MAPI_W_CANCEL_MESSAGE from the yield gives MAPI_E_USER_CANCEL, and a yield of 1 gives 2. Only
  // the lost connection ends without QUIT, as nobody is left to hear it.
  const struct {
    const char* name;
    // The value npos stands for a connection that does not fail.
    size_t failAfter;
    std::function<SCODE()> yield;
    bool cancel;
    SCODE status;
    bool quit;
  } cases[] = {
      {"connection lost", 20, nullptr, false, MAPI_E_NETWORK_ERROR, false},
      {"cancelled", std::string::npos, nullptr, true, 1, true},
      {"spooler cancels", std::string::npos, [] { return MAPI_W_CANCEL_MESSAGE; }, false, MAPI_E_USER_CANCEL, true},
      {"spooler stops", std::string::npos, [] { return SCODE(1); }, false, 2, true},
  };
  // The text comes to 3040 bytes; in chunks of 100 it takes many reads, so the stop falls in the
  // middle of the download.
  const std::string message = Message("stopped") + std::string(3000, 'x') + "\r\n";
  for (const auto& c : cases) {
    ScriptedNetwork peer(kGreeting);
    peer.On("HELO anne secret", "#0\r\n")
        .On("HELO anne secret", "#1\r\n")
        .On("READ", Length(message))
        .On("RETR", message);
    peer.SetChunks({100});
    CReception* module = LoggedOnOver(peer);
    ASSERT_EQ(module->Waiting(), 1);
    // Set only after the logon and the poll, so that both succeed and the failure falls into
    // Receive.
    peer.FailAfter(c.failAfter);
    // The function refers to this round's `module` and `c`, so it is cleared again before the
    // module is destroyed.
    support.onYield = [&] {
      if (c.cancel) module->Cancel(0);
      return c.yield ? c.yield() : SCODE(0);
    };
    EXPECT_EQ(ReceiveOne(module), c.status) << c.name;
    support.onYield = nullptr;
    for (const char* ack : {"ACKS", "ACKD", "NACK"}) EXPECT_FALSE(peer.SentCommand(ack)) << c.name;
    EXPECT_EQ(peer.sent().back() == "QUIT", c.quit) << c.name;
    EXPECT_EQ(module->Receive(nullptr), 2) << c.name;  // the session has ended
    module->Destroy();
  }
  // Checked once for all cases: a stopped download leaves neither a message in the store nor its
  // temporary file.
  EXPECT_TRUE(inbox.Subjects().empty());
  EXPECT_EQ(TemporaryFiles(), 0);
}

TEST_F(Pop2ModuleTest, ALengthOfNoMessageOrOneThatCannotBeReadEndsTheSessionWithoutRetr) {
  // A reply of "=0" is a proper answer and ends in status 2. The others hold no usable number: a
  // sign, letters behind the digits, a value above 2147483647, or no "=" at all.
  const struct {
    const char* reply;
    SCODE status;
  } cases[] = {
      {"=0\r\n", 2},  // no such message: nothing to receive
      {"=-5\r\n", MAPI_E_NETWORK_ERROR},
      {"=12abc\r\n", MAPI_E_NETWORK_ERROR},
      {"=99999999999\r\n", MAPI_E_NETWORK_ERROR},
      {"- no such message\r\n", MAPI_E_NETWORK_ERROR},
  };
  for (const auto& c : cases) {
    ScriptedNetwork peer(kGreeting);
    peer.On("HELO anne secret", "#0\r\n").On("HELO anne secret", "#3\r\n").On("READ", c.reply);
    CReception* module = LoggedOnOver(peer);
    ASSERT_EQ(module->Waiting(), 3);
    EXPECT_EQ(ReceiveOne(module), c.status) << c.reply;
    EXPECT_FALSE(peer.SentCommand("RETR")) << c.reply;
    // After "=0" both sides are still in step and QUIT is sent; after an unreadable reply the
    // session ends without it.
    EXPECT_EQ(peer.sent().back() == "QUIT", c.status == 2) << c.reply;
    // The session is over in each case, even though the server had announced three messages.
    EXPECT_EQ(ReceiveOne(module), 2) << c.reply;
    module->Destroy();
  }
}

TEST_F(Pop2ModuleTest, TheLoginDialogRefusesAnEmptyPasswordAndTakesTheTypedOne) {
  // An empty stored password, together with the 0 passed to LogOn, brings up the login dialog.
  StoreLogin("anne", "");
  server.On("HELO anne secret", "#0\r\n");
  modal::Script script;
  // The first step presses OK with no password and draws the warning; the second meets the dialog
  // again and types one.
  script.Dialog(IDD_LOGIN).Focus(IDOK).Press(IDOK);
  script.Dialog(IDD_LOGIN).Set(IDC_LOGIN_PASSWORD, "secret").Focus(IDOK).Press(IDOK);
  EXPECT_EQ(LogOn(0), 1);
  // Nothing left over proves that both steps of the script were used.
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(app.warnings, (std::vector<Shown>{{"Please enter your login password.", 302}}));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"HELO anne secret", "QUIT"}));
}

// The library's exports as the transport's setup calls them.
TEST_F(Pop2ModuleTest, SetupWritesWhatTheLogonReadsAndLeavesMailOnAFreshSection) {
  auto setup = ExportAs<ModuleSetupProc>(GetProcAddress(library, "Setup"));
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(GetProcAddress(library, "SetDetails"), nullptr);
  // Without these keys the section counts as fresh, and the login name has to come from the "user"
  // argument of Setup.
  for (const char* key : {"LoginName", "Password"}) profile.Set(kSection, key, nullptr);

  modal::Script script;
  script.Dialog(IDD_POP2_SETUP).Press(IDC_POP2_MIME);
  script.Dialog(199).Press(IDCANCEL);
  script.Dialog(IDD_POP2_SETUP).Press(IDOK);
  setup("user", kSection, profile.path().c_str(), nullptr, nullptr);
  // The dialog was confirmed without typing, so these are the values Setup fills in by itself.
  EXPECT_EQ(profile.Get(kSection, "HostName"), "mailhost");
  EXPECT_EQ(profile.Get(kSection, "LoginName"), "user");
  EXPECT_EQ(profile.Get(kSection, "LeaveMail"), "1");
  EXPECT_EQ(profile.Get(kSection, "PollTime"), "10");
  EXPECT_EQ(profile.Get(kSection, "PassProtocol"), "(none)");
  EXPECT_EQ(profile.Get(kSection, "MIME_NewSetup"), "0");

  // The second run changes the stored values, to show that Setup overwrites what the first one
  // wrote.
  script.Dialog(IDD_POP2_SETUP)
      .Set(IDC_POP2_LOGIN, "bob")
      .Set(IDC_POP2_PASSWORD, "pw 2")
      .Set(IDC_POP2_LEAVE_MAIL, "0")
      .Set(IDC_POP2_POLL_TIME, "1140")
      .Press(IDOK);
  setup("user", kSection, profile.path().c_str(), nullptr, nullptr);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(profile.Get(kSection, "LeaveMail"), "0");
  EXPECT_EQ(profile.Get(kSection, "PollTime"), "1140");
  std::string stored = profile.Get(kSection, "Password");
  // The profile holds the password enciphered, so it is deciphered with the same title, path and
  // section before it is compared.
  EXPECT_EQ(DecipherPassword(stored, MakePasswordKey(kModuleTitle, profile.path()), kSection), "pw 2");
  // The logon closes the circle: it must send the login and password that Setup stored, with the
  // blank inside the password kept.
  server.On("HELO bob pw 2", "#0\r\n");
  EXPECT_EQ(LogOn(), 1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"HELO bob pw 2", "QUIT"}));
}

}  // namespace
