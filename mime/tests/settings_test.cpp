/*
 * Checks how ReadMIMEDefaults fills a MimeSettings from profile keys, and how the profile's text
 * becomes booleans and numbers. A map stands in for the profile, so no file is read. The returned
 * flag depends on what the settings object already holds, so the order of calls on one object
 * matters.
 */
#include "mime_settings.h"

#include <gtest/gtest.h>

#include <map>

namespace mime {

namespace {

class MapProfile : public ProfileSource {
 public:
  // A missing key gives the default, but a key with an empty value gives the empty string; the
  // file name test needs that difference. The default must not be null, since a std::string is
  // built from it.
  std::string GetString(const char* key, const char* defaultValue) const override {
    auto found = keys.find(key);
    return found == keys.end() ? defaultValue : found->second;
  }
  std::map<std::string, std::string> keys;
};

TEST(MimeSettings, DefaultsOfAnEmptySection) {
  MapProfile profile;
  MimeSettings settings;
  EXPECT_FALSE(ReadMIMEDefaults(profile, settings));
  EXPECT_EQ(settings.defaultCharacterSet, "ISO-8859-1");
  EXPECT_TRUE(settings.encodeLongTextLines);
  EXPECT_EQ(settings.longLineLength, 80);
  EXPECT_FALSE(settings.chooseAlternativesByTableOrder);
  EXPECT_EQ(settings.warningFlags, 0xFFFF);
  EXPECT_EQ(settings.userDefaultsFile, "");
  EXPECT_EQ(settings.systemDefaultsFile, "");
}

TEST(MimeSettings, BooleansAndNumbers) {
  for (const char* yes : {"YES", "True", "yes"}) EXPECT_TRUE(ProfileBoolean(yes)) << yes;
  for (const char* no : {"1", "on", "", "yess"}) EXPECT_FALSE(ProfileBoolean(no)) << no;
  EXPECT_EQ(ProfileInteger("0x1", 5), 1);
  EXPECT_EQ(ProfileInteger("0xfffe", 5), 0xFFFE);
  EXPECT_EQ(ProfileInteger("-1", 5), -1);
  // Zero is a value of its own; only text without digits, such as "abc" or a bare "0x", falls back
  // to the 5.
  EXPECT_EQ(ProfileInteger("0", 5), 0);
  EXPECT_EQ(ProfileInteger("abc", 5), 5);
  EXPECT_EQ(ProfileInteger("0x", 5), 5);

  MapProfile profile;
  profile.keys["MIME_WarningFlags"] = "0x1";
  // A name of 40 characters is cut to 29.
  profile.keys["MIME_DefaultCharacterSet"] = std::string(40, 'c');
  MimeSettings settings;
  ReadMIMEDefaults(profile, settings);
  EXPECT_EQ(settings.warningFlags, 0x0001);
  EXPECT_EQ(settings.defaultCharacterSet.size(), 29u);
}

TEST(MimeSettings, EmptyFileNameKeepsTheLoadedOne) {
  MapProfile profile;
  profile.keys["MIME_UserDefaultsFile"] = "C:\\MAIL\\USER.CFG";
  MimeSettings settings;
  EXPECT_TRUE(ReadMIMEDefaults(profile, settings));
  EXPECT_FALSE(ReadMIMEDefaults(profile, settings));  // same name
  profile.keys["MIME_UserDefaultsFile"] = "c:\\mail\\user.cfg";
  EXPECT_FALSE(ReadMIMEDefaults(profile, settings));  // same name in another case
  // An empty name neither clears the stored one nor counts as a change, so the first spelling is
  // still there below.
  profile.keys["MIME_UserDefaultsFile"] = "";
  EXPECT_FALSE(ReadMIMEDefaults(profile, settings));
  EXPECT_EQ(settings.userDefaultsFile, "C:\\MAIL\\USER.CFG");
  profile.keys["MIME_SystemDefaultsFile"] = "C:\\MAIL\\RECV.PRF";
  EXPECT_TRUE(ReadMIMEDefaults(profile, settings));
}

}  // namespace

}  // namespace mime
