// Loads the transports of a profile's `Transports` section from the program directory and logs them on into
// a spooler; frees them again when the spooler has logged them off.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "provider_library.h"
#include "spooler.h"
#include "transport_support.h"

namespace spoolerhost {

struct TransportLogonInfo {
  std::string profileFile;  // user.prf
  std::string profileName;  // handed to each transport's logon
  ULONG_PTR uiParam = 0;    // owner window for the transports' boxes
  bool noDialog = true;
  OpenAddressBookFn openAddressBook;
};

class TransportHost {
 public:
  TransportHost() = default;
  ~TransportHost() { Unload(); }
  TransportHost(const TransportHost&) = delete;
  TransportHost& operator=(const TransportHost&) = delete;

  // Every transport, or none: after a failure the transports already logged on are logged off and
  // unloaded through the spooler, and `error` names the library.
  SCODE LogonAll(spooler::Spooler& spooler, const TransportLogonInfo& info, mapiproviders::ProviderError& error);
  // The spooler's unload step: the support objects are released and the libraries freed, last first.
  void Unload();

 private:
  bool LogonOne(spooler::Spooler& spooler, const TransportLogonInfo& info, const std::string& directory,
                const std::string& section, mapiproviders::ProviderError& error);

  std::vector<mapiproviders::ProviderLibrary> libraries_;
  std::vector<TransportSupport*> supports_;
};

}  // namespace spoolerhost
