#include "cmime.h"

#include "configuration_file.h"
#include "profile_file_source.h"

namespace mime {

MimeSettings CMime::settings_;
bool CMime::settingsLoaded_ = false;

namespace {

const char* StringOf(const SPropValue& value) {
  return PROP_TYPE(value.ulPropTag) == PT_STRING8 && value.Value.lpszA != nullptr ? value.Value.lpszA : "";
}

}  // namespace

CMime::CMime(IXPSupport* support, const char* section)
    : workingDate_(false, false), support_(support), boxes_(support) {
  LPVOID reserved = nullptr;
  if (support_ == nullptr ||
      FAILED(support_->GetMemAllocRoutines(&allocators_.allocateBuffer, &allocators_.allocateMore,
                                           &allocators_.freeBuffer, &reserved))) {
    boxes_.Show(MimeBoxKind::Error, "INTERNAL: Getting memory allocation routines. (CMime)");
    allocators_ = {};
  }
  if (!settingsLoaded_) {
    settingsLoaded_ = true;
    LoadSettings(section);
  }
  if (support_ == nullptr || FAILED(support_->OpenAddressBook(nullptr, 1, &addressBook_))) addressBook_ = nullptr;
}

void CMime::LoadSettings(const char* section) {
  settings_ = MimeSettings();
  LPPROFSECT profileSection = nullptr;
  if (support_ == nullptr || FAILED(support_->OpenProfileSection(nullptr, 0, &profileSection))) {
    boxes_.Show(MimeBoxKind::Error, "INTERNAL: Opening profile section. (CMime)");
    return;
  }
  SizedSPropTagArray<2> tags = {2, {PR_PROFILE_FILE_PATH, PR_PROFILE_SECTION_NAME}};
  ULONG count = 0;
  LPSPropValue values = nullptr;
  HRESULT result = profileSection->GetProps(tags.get(), &count, &values);
  if (FAILED(result) || values == nullptr || count < 2) {
    boxes_.Show(MimeBoxKind::Error, "INTERNAL: Getting profile file section properties. (CMime)");
  } else {
    std::string sectionName = section != nullptr && *section != '\0' ? section : StringOf(values[1]);
    ProfileFileSource profile(StringOf(values[0]), sectionName);
    // The configuration files named here are loaded by the configuration loader.
    ReadMIMEDefaults(profile, settings_);
  }
  if (values != nullptr && allocators_.freeBuffer != nullptr) allocators_.freeBuffer(values);
  profileSection->Release();
}

void CMime::ReleaseAddressBook() {
  if (addressBook_ != nullptr) addressBook_->Release();
  addressBook_ = nullptr;
}

void CMime::ForgetSettings() {
  settingsLoaded_ = false;
  settings_ = MimeSettings();
}

HRESULT CMime::Yield() { return support_ != nullptr ? support_->SpoolerYield(0) : 0; }

MimeContext CMime::Context(bool receiveMode) {
  return MimeContext(&boxes_, settings_.warningFlags, receiveMode, settings_.defaultCharacterSet);
}

ConversionTables& CMime::Tables() {
  static ConversionTables tables;
  return tables;
}

void CMime::LoadTablesWhenNamesChanged(const MimeContext& context) {
  static std::string userFile, systemFile;
  static bool loaded = false;
  if (loaded && settings_.userDefaultsFile == userFile && settings_.systemDefaultsFile == systemFile) return;
  loaded = true;
  userFile = settings_.userDefaultsFile;
  systemFile = settings_.systemDefaultsFile;
  LoadConfiguration(userFile, systemFile, Tables(), context);
}

}  // namespace mime
