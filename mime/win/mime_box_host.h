// The engine's messages as system-modal boxes (through the modal seam), and the spooler's yield.
#pragma once

#include "mapi_early.h"
#include "mime_context.h"

namespace mime {

class CMimeBoxHost : public MimeHost {
 public:
  explicit CMimeBoxHost(IXPSupport* support) : support_(support) {}
  void Show(MimeBoxKind kind, const std::string& text) override;
  void YieldToSpooler() override;

 private:
  IXPSupport* support_;
};

}  // namespace mime
