// Where the transport looks for module libraries, and how it explains a library that does not load.
#include <gtest/gtest.h>

#include <memory>

#include "../library_loading.h"
#include "modal.h"
#include "transport_harness.h"

namespace {

// Finds the control block inside a library that is already loaded. GetModuleHandleA neither loads
// the library nor holds it, so the pointer is good only while somebody else keeps the library
// loaded, and the result is null when nobody does.
TestModuleControl* ControlOf(const std::string& library, const char* block) {
  HMODULE module = GetModuleHandleA(library.c_str());
  if (!module) return nullptr;
  return ExportAs<TestControlProc>(GetProcAddress(module, block))();
}

// The profile starts with module sections that are chosen but name no DLLName. A test that needs
// another library sets that entry before it logs on.
class LibraryLoadingTest : public ::testing::Test {
 protected:
  // A provider folder: the transport with the test module under the default names, and the network library.
  void SetUp() override {
    ResetTestModule();
    InstallProvider(&provider);
    // The same file under two names counts as two modules for Windows, each with its own globals.
    // Reception is therefore watched in the blocks of POP3.DLL and delivery in those of SMTP.DLL.
    provider.Copy(TestsDirectory() + "TESTMOD.DLL", "POP3.DLL");
    provider.Copy(TestsDirectory() + "TESTMOD.DLL", "SMTP.DLL");
    profile.Set(TestProfile::kTransportSection, "CurrentRecv", "Recv");
    profile.Set(TestProfile::kTransportSection, "CurrentSend", "Send");
    profile.Set(TestProfile::kTransportSection, "CurrentNet", "Net");
    // The current directory belongs to the whole process; without putting it back, a test that
    // changes it would affect the ones after it.
    GetCurrentDirectoryA(sizeof savedDirectory, savedDirectory);
  }
  void TearDown() override { SetCurrentDirectoryA(savedDirectory); }

  // Logs on and, if that gave a session, straight off again, and returns the status of the logon.
  // The support object is a member, so it outlives the logoff; the next call replaces it.
  SCODE Logon(const Transport& transport) {
    support = std::make_unique<FakeXPSupport>(profile.path(), TestProfile::kTransportSection);
    LPXPLOGON session = nullptr;
    SCODE status = transport.Logon(support.get(), 0, &session);
    if (session) transport.spi->TransportLogoff(session, 0);
    return status;
  }

  TempFolder provider;
  TestProfile profile;
  std::unique_ptr<FakeXPSupport> support;
  char savedDirectory[MAX_PATH] = "";
};

TEST_F(LibraryLoadingTest, ModuleSectionsWithoutDLLNameLoadTheDefaultsFromTheProvidersFolder) {
  Transport transport(provider.path() + "XPORT.DLL");
  ASSERT_EQ(Logon(transport), S_OK);
  // The copies were unloaded again at logoff; their blocks show in the next logon, kept open here.
  HMODULE pop3 = LoadLibraryA((provider.path() + "POP3.DLL").c_str());
  HMODULE smtp = LoadLibraryA((provider.path() + "SMTP.DLL").c_str());
  // The handles taken above keep both libraries, and so their control blocks, in memory past this
  // logoff.
  ASSERT_EQ(Logon(transport), S_OK);
  // Constructed, initialised, logged on, destroyed. The letters of the first logon are missing
  // because they went with the copies unloaded at its end.
  EXPECT_EQ(ControlOf(provider.path() + "POP3.DLL", "ReceptionControl")->calls, "CILE");
  EXPECT_EQ(ControlOf(provider.path() + "SMTP.DLL", "DeliveryControl")->calls, "CILE");
  FreeLibrary(pop3);
  FreeLibrary(smtp);
}

TEST_F(LibraryLoadingTest, ALibraryInTheCurrentDirectoryIsNeverPickedUp) {
  TempFolder planted;
  planted.Copy(TestsDirectory() + "TESTMOD.DLL", "PLANTED.DLL");
  // PLANTED.DLL exists here and not in the provider's folder, so a search that included the
  // current directory would load it and the logon would not fail.
  SetCurrentDirectoryA(planted.path().c_str());
  profile.Set("Recv", "DLLName", "PLANTED.DLL");
  Transport transport(provider.path() + "XPORT.DLL");
  modal::Script script;
  script.Box("Unable to load the Module \"PLANTED.DLL\"\nFile was not found.").Press(IDOK);
  EXPECT_EQ(Logon(transport), MAPI_E_LOGON_FAILED);
  // Nothing left in the script means that the box did appear and was answered.
  EXPECT_EQ(script.Remaining(), "");
  // Asked by full path, so that only the planted copy could answer.
  EXPECT_EQ(GetModuleHandleA((planted.path() + "PLANTED.DLL").c_str()), nullptr);
}

// A module section's DLLName names a library of the provider's folder; a path there (full, relative or UNC)
// is refused with the loader's box, and nothing is loaded from it.
TEST_F(LibraryLoadingTest, ANameWithAPathIsRefused) {
  TempFolder planted;
  planted.Copy(TestsDirectory() + "TESTMOD.DLL", "POP3.DLL");
  // Without its trailing backslash the path ends in the folder's own name: "C:\T\abc\" becomes
  // "C:\T\abc", and the relative name "..\abc\POP3.DLL". From a folder beside it, that name leads
  // to the planted copy.
  std::string folder = planted.path().substr(0, planted.path().size() - 1);
  std::string relative = "..\\" + folder.substr(folder.find_last_of('\\') + 1) + "\\POP3.DLL";
  // One name for each way of leaving the folder: full path, relative path, UNC path, forward
  // slashes, and a drive letter without any slash. A check for backslashes alone would let the
  // last two through.
  const std::string names[] = {planted.path() + "POP3.DLL", relative, "\\\\127.0.0.1\\share\\POP3.DLL", "/tmp/POP3.DLL",
                               "Z:POP3.DLL"};
  Transport transport(provider.path() + "XPORT.DLL");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    profile.Set("Recv", "DLLName", name.c_str());
    modal::Script script;
    script.Box("Unable to load the Module \"" + name + "\"\nPath was not found.").Press(IDOK);
    EXPECT_EQ(Logon(transport), MAPI_E_LOGON_FAILED);
    EXPECT_EQ(script.Remaining(), "");
    EXPECT_EQ(GetModuleHandleA((planted.path() + "POP3.DLL").c_str()), nullptr);
  }
  // The bare name loads the provider folder's own.
  profile.Set("Recv", "DLLName", "POP3.DLL");
  // The same Transport object has just refused five names, so this also shows that a refusal does
  // not spoil later logons.
  EXPECT_EQ(Logon(transport), S_OK);
}

TEST_F(LibraryLoadingTest, LoaderErrorsAreExplainedByTheCatalogue) {
  // The file exists but has no executable header, so Windows finds it and then rejects its format,
  // unlike NOSUCH.DLL, which is not found at all.
  provider.Write("NOTPE.DLL", "this is no executable");
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"NOTPE.DLL",
       "Unable to load the Module \"NOTPE.DLL\"\nExecutable file was invalid. Either it was not a Windows "
       "application or there was an error in the .EXE image."},
      {"NOSUCH.DLL", "Unable to load the Module \"NOSUCH.DLL\"\nFile was not found."},
  };
  Transport transport(provider.path() + "XPORT.DLL");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    profile.Set("Recv", "DLLName", c.name);
    modal::Script script;
    script.Box(c.text).Press(IDOK);
    EXPECT_EQ(Logon(transport), MAPI_E_LOGON_FAILED);
    EXPECT_EQ(script.Remaining(), "");
  }
}

// Checks both steps of the explanation: Windows error to loader error, then loader error to text.
// The built-in texts are coarser: the eight errors here give seven catalogue texts but only three
// built-in ones, and a missing path reads like a missing file.
TEST(LoaderErrorTexts, WindowsErrorsMapOntoTheCatalogueAndTheBuiltInTexts) {
  HMODULE catalogue = LoadLibraryExA((BinDirectory() + "XPORT.DLL").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(catalogue, nullptr);
  struct Case {
    DWORD windowsError;
    const char* catalogueText;
    const char* builtInText;
  };
  const Case cases[] = {
      {ERROR_FILE_NOT_FOUND, "File was not found.", "The file was not found."},
      {ERROR_MOD_NOT_FOUND, "File was not found.", "The file was not found."},
      {ERROR_PATH_NOT_FOUND, "Path was not found.", "The file was not found."},
      {ERROR_ACCESS_DENIED,
       "Attempt was made to dynamically link to a task, or there was a sharing or network-protection error.",
       "Unable to access the file."},
      {ERROR_NOT_ENOUGH_MEMORY, "There was insufficient memory to start the application.",
       "The file is corrupt, or there is not enough memory to load it"},
      {ERROR_BAD_EXE_FORMAT,
       "Executable file was invalid. Either it was not a Windows application or there was an error in the .EXE "
       "image.",
       "The file is corrupt, or there is not enough memory to load it"},
      {ERROR_DLL_INIT_FAILED,
       "Dynamic-link library (DLL) file was invalid. One of the DLLs required to run this application was "
       "corrupt.",
       "The file is corrupt, or there is not enough memory to load it"},
      {ERROR_INVALID_FUNCTION, "System was out of memory, executable file was corrupt, or relocations were invalid.",
       "The file is corrupt, or there is not enough memory to load it"},
  };
  for (const Case& c : cases) {
    int loaderError = LoaderErrorFor(c.windowsError);
    char text[256] = "";
    // Loader texts start after 2004: loader error 1 is text 2005, "(LoadLibrary Error 1)".
    LoadStringA(catalogue, static_cast<UINT>(2004 + loaderError), text, sizeof text);
    EXPECT_STREQ(text, c.catalogueText) << c.windowsError;
    EXPECT_STREQ(BuiltInLoaderText(loaderError), c.builtInText) << c.windowsError;
  }
  FreeLibrary(catalogue);
}

}  // namespace
