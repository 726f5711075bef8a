#include "address_check_box.h"

#include "address_check.h"
#include "modal.h"

int ValidateEmailAddress(CWnd* owner, const char* caption, const char* address) {
  AddressVerdict verdict = CheckEmailAddress(address ? address : "");
  HWND window = owner ? owner->m_hWnd : nullptr;
  switch (verdict.kind) {
    case AddressVerdict::kAccept:
      return 1;
    case AddressVerdict::kAsk:
      return modal::ShowMessageBox(window, verdict.text.c_str(), caption, MB_YESNO) == IDYES ? 0 : 1;
    case AddressVerdict::kRefuse:
      break;
  }
  modal::ShowMessageBox(window, verdict.text.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
  return 0;
}
