// The base of both conversion directions: what every conversion needs from MAPI, and the engine's settings,
// loaded once per process from the module's profile section.
#pragma once

#include "conversion_table.h"
#include "mapi_early.h"
#include "mapi_props.h"
#include "mime_box_host.h"
#include "mime_context.h"
#include "mime_date.h"
#include "mime_settings.h"

// windows.h still defines the 16-bit Yield() as a macro.
#ifdef Yield
#undef Yield
#endif

namespace mime {

class CMime {
 public:
  // section: the profile section to read; null or empty for the one the support object names.
  CMime(IXPSupport* support, const char* section);
  ~CMime() { ReleaseAddressBook(); }
  CMime(const CMime&) = delete;
  CMime& operator=(const CMime&) = delete;

  // The spooler's yield; 0 without a support object.
  HRESULT Yield();
  // How the parsers of one conversion report.
  MimeContext Context(bool receiveMode);

  // The task-exit callback that external conversion programs are waited on with; exported by the
  // library the engine is linked into.
  __declspec(dllexport) static BOOL CALLBACK Notify(WORD id, DWORD data);

  static const MimeSettings& Settings() { return settings_; }
  // The process's conversion and encoding rows; the configuration files are read again when the settings
  // name other files.
  static ConversionTables& Tables();
  static void LoadTablesWhenNamesChanged(const MimeContext& context);
  // Forgets the settings, so that the next construction reads them again (a module unloaded and loaded).
  static void ForgetSettings();

  IAddrBook* AddressBook() const { return addressBook_; }
  IXPSupport* Support() const { return support_; }
  const MapiAllocators& Allocators() const { return allocators_; }

 protected:
  CMimeDate workingDate_;

 private:
  void LoadSettings(const char* section);
  void ReleaseAddressBook();

  IXPSupport* support_;
  MapiAllocators allocators_ = {};
  IAddrBook* addressBook_ = nullptr;
  CMimeBoxHost boxes_;

  static MimeSettings settings_;
  static bool settingsLoaded_;
};

}  // namespace mime
