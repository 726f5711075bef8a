// The spooler's view of a message store opened through MAPI: new messages of the receive folder, the
// submitted messages of every folder (the store's outgoing queue), and what happens to a sent one.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "spool_ports.h"

namespace spoolerhost {

class StoreSpool : public spooler::SpoolStore {
 public:
  explicit StoreSpool(LPMDB store);
  ~StoreSpool();
  StoreSpool(const StoreSpool&) = delete;
  StoreSpool& operator=(const StoreSpool&) = delete;

  SCODE CreateInbound(LPMESSAGE* message) override;
  SCODE DeliverInbound(LPMESSAGE message) override;
  void DiscardInbound(LPMESSAGE message) override;
  std::vector<std::string> Submitted() override;
  SCODE OpenSubmitted(const std::string& entryId, LPMESSAGE* message) override;
  SCODE FinishSubmitted(const std::string& entryId, spooler::SentAction action, const std::string& folder) override;

 private:
  SCODE OpenTyped(const std::string& entryId, ULONG expected, LPUNKNOWN* out);
  SCODE OpenFolder(const std::string& entryId, LPMAPIFOLDER* folder);
  SCODE ReceiveFolder(std::string& entryId);

  LPMDB store_;
  std::map<std::string, std::string> folderOf_;  // submitted message -> its folder
};

}  // namespace spoolerhost
