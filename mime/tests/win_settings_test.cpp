/*
 * Checks that constructing a CMime loads the settings from a profile section, found through
 * properties of the support object. The settings are shared by the whole process and read once, so
 * the fixture calls ForgetSettings before and after a test. Failures appear as message boxes,
 * which a modal::Script must expect before the constructor runs.
 */
#include "cmime.h"
#include "fake_mapi.h"
#include "fake_support.h"
#include "modal.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace mime {

namespace {

class EngineSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    char base[MAX_PATH];
    GetTempPathA(sizeof base, base);
    // Process id and tick count keep test runs side by side from sharing a profile.
    profile_ = std::string(base) + "mimeset" + std::to_string(GetCurrentProcessId()) + "_" +
               std::to_string(GetTickCount64()) + ".prf";
    // Only the section Other sets the line length, so 72 or the default 80 tells which section was
    // read.
    std::ofstream(profile_) << "[POP3]\r\nMIME_WarningFlags=0x1\r\nMIME_DefaultCharacterSet=ISO-8859-2\r\n"
                               "MIME_ChooseAlternsUsingTableOrder=Yes\r\n[Other]\r\nMIME_LongLineLength=72\r\n";
    support_.section.Set(PR_PROFILE_FILE_PATH, profile_);
    support_.section.Set(PR_PROFILE_SECTION_NAME, "POP3");
    CMime::ForgetSettings();
  }
  void TearDown() override {
    CMime::ForgetSettings();
    DeleteFileA(profile_.c_str());
    // The engines are locals of the tests and gone by now, so the count is back at one only if
    // they released the section.
    EXPECT_EQ(support_.section.references, 1u);
    EXPECT_TRUE(fake::Roots().empty());
  }
  std::string profile_;
  FakeSupport support_;
};

TEST_F(EngineSettings, ReadOncePerProcessFromTheNamedSection) {
  {
    CMime first(&support_, nullptr);
    EXPECT_EQ(CMime::Settings().warningFlags, 0x0001);
    EXPECT_EQ(CMime::Settings().defaultCharacterSet, "ISO-8859-2");
    EXPECT_TRUE(CMime::Settings().chooseAlternativesByTableOrder);
    EXPECT_EQ(CMime::Settings().longLineLength, 80);
    EXPECT_EQ(first.AddressBook(), nullptr);
    EXPECT_NE(first.Allocators().allocateBuffer, nullptr);
  }
  // Naming another section has no effect once the settings are loaded: there is still one read,
  // and the length stays 80.
  CMime second(&support_, "Other");
  EXPECT_EQ(support_.section.reads, 1);
  EXPECT_EQ(CMime::Settings().longLineLength, 80);
  second.Yield();
  EXPECT_EQ(support_.yields, 1);
}

TEST_F(EngineSettings, SectionArgumentWins) {
  CMime engine(&support_, "Other");
  EXPECT_EQ(CMime::Settings().longLineLength, 72);
  // The flags are set in POP3 only, so the default shows that the two sections aren't mixed.
  EXPECT_EQ(CMime::Settings().warningFlags, 0xFFFF);
}

TEST_F(EngineSettings, FailuresAreShownAndDefaultsApply) {
  support_.profileOpens = false;
  modal::Script script;
  script.Box("INTERNAL: Opening profile section. (CMime)").Press(IDOK);
  CMime engine(&support_, nullptr);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(CMime::Settings().defaultCharacterSet, "ISO-8859-1");

  // The defaults taken after the failure count as loaded; without this call the next engine
  // wouldn't try the profile again or show its second box.
  CMime::ForgetSettings();
  script.Box("INTERNAL: Getting memory allocation routines. (CMime)").Press(IDOK);
  script.Box("INTERNAL: Opening profile section. (CMime)").Press(IDOK);
  CMime withoutSupport(nullptr, nullptr);
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(withoutSupport.Yield(), 0);
}

TEST_F(EngineSettings, ContextCarriesTheWarningMask) {
  CMime engine(&support_, nullptr);
  modal::Script script;
  script.Box("shown").Press(IDOK);
  MimeContext context = engine.Context(false);
  // With the mask 0x1 from the profile this warning shows no box, while the next one shows the box
  // that the script awaits.
  context.Warning(kWarnNonConformity, "switched off");
  context.Warning(kWarnCharacterSet, "shown");
  EXPECT_EQ(script.Remaining(), "");
  EXPECT_EQ(context.DefaultCharset(), "ISO-8859-2");
}

}  // namespace

}  // namespace mime
