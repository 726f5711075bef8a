// The transport's entry points: _InitTransport and the twelve of the table it hands to the spooler.
#include <memory>

#include "boundary.h"
#include "mapi_spi.h"
#include "session.h"
#include "xport_app.h"

namespace {

// Constant: the interface's type has no const, but nobody may write into it.
const char* const kAddressTypes[] = {"SMTP:"};

// What the logon asks the spooler to do for a session: idle calls, polls and resolves.
constexpr ULONG kLogonResultFlags = LOGON_SP_IDLE | LOGON_SP_POLL | LOGON_SP_RESOLVE;
// The seconds after which the spooler tries a message again that was not sent.
constexpr ULONG kSubmitRetryParameter = 300;

CTransportSession* Of(LPXPLOGON session) { return static_cast<CTransportSession*>(session); }

CXportApp& App() { return TheXportApp(); }

void Unlist(CTransportSession* session) {
  for (CTransportSession** link = &App().sessions_; *link; link = &(*link)->next_) {
    if (*link == session) {
      *link = session->next_;
      session->next_ = nullptr;
      return;
    }
  }
}

// Destroys an unlisted session and, once no session is left, runs the spooler's final routine.
void EndSession(CTransportSession* session) {
  LPFINALROUTINE routine = nullptr;
  ULONG argument = 0;
  bool haveRoutine =
      GetScode(session->mapiSupport_->GetFinalRoutine(0, &routine, &argument)) == S_OK && routine != nullptr;
  delete session;
  if (haveRoutine && !App().sessions_) routine(argument);
}

void LogoffSession(CTransportSession* session, bool forced) {
  if (!forced) {
    session->WaitUntilDeliveryIdle();
    session->WaitUntilReceptionIdle();
  }
  Unlist(session);
  // A module call is still running below us (it yielded): stop it, and let its entry point end the session
  // when it returns.
  if (session->Busy()) {
    session->logoffPending_ = true;
    session->CancelRunningCalls();
    return;
  }
  EndSession(session);
}

// After a module call returned: ends the session if a logoff came meanwhile.
void EndIfLoggedOff(CTransportSession* session) {
  if (session->logoffPending_ && !session->Busy()) EndSession(session);
}

// One call of a module object, with its busy flag set for the length of the call; a logoff that came
// meanwhile ends the session afterwards, also when the call ended in an exception.
template <typename Call>
SCODE ModuleCall(CTransportSession* session, bool& busy, Call call) {
  SCODE status;
  try {
    boundary::BusyScope scope(busy);
    status = call();
  } catch (...) {
    status = boundary::FailureStatus();
  }
  EndIfLoggedOff(session);
  return status;
}

template <typename T>
void Put(T* out, T value) noexcept {
  if (out) *out = value;
}

HRESULT DeinitTransport(ULONG flags) try {
  if (!App().initialised_) return MAPI_E_CALL_FAILED;
  App().initialised_ = false;
  while (CTransportSession* session = App().sessions_) LogoffSession(session, (flags & LOGOFF_HARD) != 0);
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT TransportLogon(IXPSupport* support, ULONG_PTR uiParam, LPSTR profileName, ULONG* flags,
                       LPXPLOGON* sessionOut) try {
  Put<LPXPLOGON>(sessionOut, nullptr);
  if (!App().initialised_) return MAPI_E_CALL_FAILED;
  if (!support) return MAPI_E_LOGON_FAILED;
  ULONG logonFlags = flags ? *flags : 0;
  auto session = std::make_unique<CTransportSession>(&App(), support, reinterpret_cast<HWND>(uiParam), profileName);
  if (!session->Construct() ||
      (!(logonFlags & LOGON_NO_CONNECT) && !session->LogonModules((logonFlags & LOGON_NO_DIALOG) != 0)))
    return MAPI_E_LOGON_FAILED;
  session->next_ = App().sessions_;
  App().sessions_ = session.get();
  CTransportSession* listed = session.release();
  if (logonFlags & LOGON_WAIT_INBOUND_IDLE) listed->WaitUntilReceptionIdle();
  if (logonFlags & LOGON_WAIT_OUTBOUND_IDLE) listed->WaitUntilDeliveryIdle();
  Put<LPXPLOGON>(sessionOut, listed);
  Put<ULONG>(flags, kLogonResultFlags);
  return S_OK;
} catch (...) {
  boundary::CaughtOutOfMemory();
  return MAPI_E_LOGON_FAILED;
}

// The entry points that only fill their outputs cannot throw.
HRESULT AddressTypes(LPXPLOGON, ULONG* flags, ULONG* count, LPSTR** addressTypes, ULONG* uidCount,
                     LPMAPIUID** uids) noexcept {
  Put<ULONG>(flags, 0);
  Put<ULONG>(count, 1);
  Put<LPSTR*>(addressTypes, const_cast<LPSTR*>(kAddressTypes));
  Put<ULONG>(uidCount, 0);
  Put<LPMAPIUID*>(uids, nullptr);
  return S_OK;
}

HRESULT RegisterRecipOptions(LPXPLOGON, ULONG, LPVOID* out1, LPVOID* out2, LPVOID* out3, LPVOID* out4, LPVOID* out5,
                             LPVOID* out6) noexcept {
  for (LPVOID* out : {out1, out2, out3, out4, out5, out6}) Put<LPVOID>(out, nullptr);
  return S_OK;
}

HRESULT RegisterMessageOptions(LPXPLOGON, LPVOID* out1, LPVOID* out2, LPVOID* out3, LPVOID* out4, LPVOID* out5,
                               LPVOID* out6, LPVOID* out7) noexcept {
  for (LPVOID* out : {out1, out2, out3, out4, out5, out6, out7}) Put<LPVOID>(out, nullptr);
  return S_OK;
}

HRESULT TransportNotify(LPXPLOGON session, ULONG* flags, ULONG_PTR messageRef) try {
  ULONG what = flags ? *flags : 0;
  if (what & NOTIFY_END_INBOUND) Of(session)->WaitUntilReceptionIdle();
  if (what & NOTIFY_END_OUTBOUND) Of(session)->WaitUntilDeliveryIdle();
  if (what & NOTIFY_CANCEL_MESSAGE) Of(session)->CancelMessage(messageRef);
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT Idle(LPXPLOGON, ULONG) try {
  for (LONG count = 0; App().OnIdle(count); ++count) {
  }
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT TransportLogoff(LPXPLOGON session, ULONG flags) try {
  LogoffSession(Of(session), (flags & LOGOFF_HARD) != 0);
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT SubmitMessage(LPXPLOGON logon, ULONG, LPMESSAGE message, ULONG_PTR* messageRef, ULONG* returnParameter) try {
  CTransportSession* session = Of(logon);
  if (!session->delivery_ || session->deliveryBusy_) return MAPI_E_BUSY;
  Put<ULONG_PTR>(messageRef, reinterpret_cast<ULONG_PTR>(session->delivery_));
  SCODE status = ModuleCall(session, session->deliveryBusy_, [&] { return session->delivery_->Deliver(message); });
  if (status != S_OK) Put<ULONG>(returnParameter, kSubmitRetryParameter);
  return status;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT EndMessage(ULONG_PTR, ULONG* flags) noexcept {
  Put<ULONG>(flags, 0);
  return S_OK;
}

HRESULT Poll(LPXPLOGON logon, ULONG* count) try {
  Put<ULONG>(count, 0);
  CTransportSession* session = Of(logon);
  // A poll that comes in while a download runs (through its yields) must not disturb it.
  if (!session->reception_ || session->receptionBusy_) return S_OK;
  int waiting = -1;
  ModuleCall(session, session->receptionBusy_, [&] {
    waiting = session->reception_->Waiting();
    return S_OK;
  });
  Put<ULONG>(count, waiting < 0 ? 0 : static_cast<ULONG>(waiting));
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}

HRESULT StartMessage(LPXPLOGON logon, ULONG, LPMESSAGE message, ULONG_PTR* messageRef) try {
  Put<ULONG_PTR>(messageRef, 0);
  CTransportSession* session = Of(logon);
  if (!session->reception_) return MAPI_E_CALL_FAILED;
  if (session->receptionBusy_) return MAPI_E_BUSY;
  Put<ULONG_PTR>(messageRef, reinterpret_cast<ULONG_PTR>(session->reception_));
  return ModuleCall(session, session->receptionBusy_, [&] { return session->reception_->Receive(message); });
} catch (...) {
  return boundary::FailureStatus();
}

const XPProviderTable kEntryPoints = {
    DeinitTransport,        TransportLogon,  AddressTypes, RegisterRecipOptions,
    RegisterMessageOptions, TransportNotify, Idle,         TransportLogoff,
    SubmitMessage,          EndMessage,      Poll,         StartMessage,
};

}  // namespace

extern "C" HRESULT _InitTransport(ULONG, ULONG spiVersion, ULONG* providerVersion, const XPProviderTable** table) try {
  Put<ULONG>(providerVersion, SPI_VERSION);
  Put<const XPProviderTable*>(table, &kEntryPoints);
  if (spiVersion != SPI_VERSION) return MAPI_E_VERSION;
  App().m_hResInstance = App().m_hInstance;
  App().initialised_ = true;
  return S_OK;
} catch (...) {
  return boundary::FailureStatus();
}
