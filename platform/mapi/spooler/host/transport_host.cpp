#include "transport_host.h"

namespace spoolerhost {

SCODE TransportHost::LogonAll(spooler::Spooler& spooler, const TransportLogonInfo& info,
                              mapiproviders::ProviderError& error) {
  std::string directory = mapiproviders::ProgramDirectory();
  for (const std::string& section :
       mapiproviders::ProfileList(info.profileFile, "Transports", "NumberOfTransports", "Transport")) {
    if (!LogonOne(spooler, info, directory, section, error)) {
      spooler.Logoff();  // logs off those already on and unloads everything
      Unload();
      return error.status;
    }
  }
  return S_OK;
}

bool TransportHost::LogonOne(spooler::Spooler& spooler, const TransportLogonInfo& info, const std::string& directory,
                             const std::string& section, mapiproviders::ProviderError& error) {
  mapiproviders::ProviderLibrary library;
  if (!library.Load(directory, info.profileFile, section, "_InitTransport", error)) return false;
  auto* init = reinterpret_cast<INITTRANSPORT*>(reinterpret_cast<void*>(library.entry()));
  ULONG version = 0;
  const XPProviderTable* table = nullptr;
  SCODE sc = init(0, SPI_VERSION, &version, &table);
  if (MapiFailed(sc) || version != SPI_VERSION || !table) {
    if (!MapiFailed(sc) && table) table->DeinitTransport(0);
    error.Set(MAPI_E_VERSION, "The transport library \"" + library.name() + "\" does not accept the provider " +
                                  "interface version 0x00010000 (status " + mapiproviders::StatusText(sc) +
                                  ", version " + mapiproviders::StatusText(static_cast<SCODE>(version)) + ").");
    return false;
  }
  libraries_.push_back(std::move(library));

  int id = spooler.Reserve(section);
  auto* support = new TransportSupport(&spooler, id, info.profileFile, section, info.openAddressBook);
  supports_.push_back(support);
  support->AddRef();  // the transport's own reference, released at its logoff
  ULONG flags = info.noDialog ? LOGON_NO_DIALOG : 0;
  LPXPLOGON session = nullptr;
  sc = table->TransportLogon(support, info.uiParam, const_cast<LPSTR>(info.profileName.c_str()), &flags, &session);
  if (MapiFailed(sc) || !session) {
    spooler.Drop(id);
    table->DeinitTransport(0);
    error.Set(MapiFailed(sc) ? sc : MAPI_E_LOGON_FAILED, "The transport \"" + section + "\" (" +
                                                             libraries_.back().name() + ") refused the logon (status " +
                                                             mapiproviders::StatusText(sc) + ").");
    return false;
  }

  // The transport's address types and options: the suite's transports register none that the stand-in uses.
  ULONG typeFlags = 0, typeCount = 0, uidCount = 0;
  LPSTR* types = nullptr;
  LPMAPIUID* uids = nullptr;
  table->AddressTypes(session, &typeFlags, &typeCount, &types, &uidCount, &uids);
  LPVOID out[7] = {};
  table->RegisterRecipOptions(session, 0, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5]);
  table->RegisterMessageOptions(session, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6]);

  int pollMinutes = mapiproviders::ProfileInt(info.profileFile, section, "PollTime", 0);
  spooler.Attach(id, table, session, flags, pollMinutes > 0 ? static_cast<uint32_t>(pollMinutes) : 0);
  return true;
}

void TransportHost::Unload() {
  for (TransportSupport* support : supports_) support->Release();
  supports_.clear();
  while (!libraries_.empty()) libraries_.pop_back();
}

}  // namespace spoolerhost
