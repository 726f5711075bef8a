// A mail user of the personal address book: its record's properties, saved into its container's file.
#pragma once

#include <memory>

#include "book_containers.h"

namespace book {

class CBookMailUser : public CMAPIProp<IMAPIProp> {
 public:
  // Holds a reference on the container it saves into. The caller adds the first reference, then Init.
  CBookMailUser(const BookRecord& record, ULONG flags, CBookModContainer* container, IABSupport* support);
  SCODE Init();

  // Without KEEP_OPEN_READONLY or KEEP_OPEN_READWRITE the call gives up one of the caller's references,
  // whatever its outcome.
  HRESULT STDMETHODCALLTYPE SaveChanges(ULONG flags) override;

 protected:
  ~CBookMailUser() override;

 private:
  SCODE Save();
  std::string Truncated(std::string text, const std::string& name, const std::string& address, const char* what);

  BookRecord record_;
  ULONG flags_;
  CBookModContainer* container_;
  std::unique_ptr<CPropAccessor> name_, type_, entryId_, addressType_, address_;
};

}  // namespace book
