#include "mime_box_host.h"

#include "modal.h"

namespace mime {

void CMimeBoxHost::Show(MimeBoxKind kind, const std::string& text) {
  modal::ShowMessageBox(nullptr, text.c_str(), MimeBoxTitle(kind), MB_OK | MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
}

void CMimeBoxHost::YieldToSpooler() {
  if (support_ != nullptr) support_->SpoolerYield(0);
}

}  // namespace mime
