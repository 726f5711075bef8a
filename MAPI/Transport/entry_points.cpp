// The transport's entry points: _InitTransport and the twelve of the table it hands to the spooler.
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

template <typename T>
void Put(T* out, T value) {
  if (out) *out = value;
}

HRESULT DeinitTransport(ULONG flags) {
  if (!App().initialised_) return MAPI_E_CALL_FAILED;
  App().initialised_ = false;
  while (CTransportSession* session = App().sessions_) LogoffSession(session, (flags & LOGOFF_HARD) != 0);
  return S_OK;
}

HRESULT TransportLogon(IXPSupport* support, ULONG_PTR uiParam, LPSTR profileName, ULONG* flags, LPXPLOGON* sessionOut) {
  Put<LPXPLOGON>(sessionOut, nullptr);
  if (!App().initialised_) return MAPI_E_CALL_FAILED;
  if (!support) return MAPI_E_LOGON_FAILED;
  ULONG logonFlags = flags ? *flags : 0;
  auto* session = new (std::nothrow) CTransportSession(&App(), support, reinterpret_cast<HWND>(uiParam), profileName);
  if (!session) return MAPI_E_LOGON_FAILED;
  if (!session->Construct() ||
      (!(logonFlags & LOGON_NO_CONNECT) && !session->LogonModules((logonFlags & LOGON_NO_DIALOG) != 0))) {
    delete session;
    return MAPI_E_LOGON_FAILED;
  }
  session->next_ = App().sessions_;
  App().sessions_ = session;
  if (logonFlags & LOGON_WAIT_INBOUND_IDLE) session->WaitUntilReceptionIdle();
  if (logonFlags & LOGON_WAIT_OUTBOUND_IDLE) session->WaitUntilDeliveryIdle();
  Put<LPXPLOGON>(sessionOut, session);
  Put<ULONG>(flags, kLogonResultFlags);
  return S_OK;
}

HRESULT AddressTypes(LPXPLOGON, ULONG* flags, ULONG* count, LPSTR** addressTypes, ULONG* uidCount, LPMAPIUID** uids) {
  Put<ULONG>(flags, 0);
  Put<ULONG>(count, 1);
  Put<LPSTR*>(addressTypes, const_cast<LPSTR*>(kAddressTypes));
  Put<ULONG>(uidCount, 0);
  Put<LPMAPIUID*>(uids, nullptr);
  return S_OK;
}

HRESULT RegisterRecipOptions(LPXPLOGON, ULONG, LPVOID* out1, LPVOID* out2, LPVOID* out3, LPVOID* out4, LPVOID* out5,
                             LPVOID* out6) {
  for (LPVOID* out : {out1, out2, out3, out4, out5, out6}) Put<LPVOID>(out, nullptr);
  return S_OK;
}

HRESULT RegisterMessageOptions(LPXPLOGON, LPVOID* out1, LPVOID* out2, LPVOID* out3, LPVOID* out4, LPVOID* out5,
                               LPVOID* out6, LPVOID* out7) {
  for (LPVOID* out : {out1, out2, out3, out4, out5, out6, out7}) Put<LPVOID>(out, nullptr);
  return S_OK;
}

HRESULT TransportNotify(LPXPLOGON session, ULONG* flags, ULONG_PTR messageRef) {
  ULONG what = flags ? *flags : 0;
  if (what & NOTIFY_END_INBOUND) Of(session)->WaitUntilReceptionIdle();
  if (what & NOTIFY_END_OUTBOUND) Of(session)->WaitUntilDeliveryIdle();
  if (what & NOTIFY_CANCEL_MESSAGE) Of(session)->CancelMessage(messageRef);
  return S_OK;
}

HRESULT Idle(LPXPLOGON, ULONG) {
  for (LONG count = 0; App().OnIdle(count); ++count) {
  }
  return S_OK;
}

HRESULT TransportLogoff(LPXPLOGON session, ULONG flags) {
  LogoffSession(Of(session), (flags & LOGOFF_HARD) != 0);
  return S_OK;
}

HRESULT SubmitMessage(LPXPLOGON logon, ULONG, LPMESSAGE message, ULONG_PTR* messageRef, ULONG* returnParameter) {
  CTransportSession* session = Of(logon);
  if (!session->delivery_ || session->deliveryBusy_) return MAPI_E_BUSY;
  Put<ULONG_PTR>(messageRef, reinterpret_cast<ULONG_PTR>(session->delivery_));
  session->deliveryBusy_ = true;
  SCODE status = session->delivery_->Deliver(message);
  session->deliveryBusy_ = false;
  if (status != S_OK) Put<ULONG>(returnParameter, kSubmitRetryParameter);
  EndIfLoggedOff(session);
  return status;
}

HRESULT EndMessage(ULONG_PTR, ULONG* flags) {
  Put<ULONG>(flags, 0);
  return S_OK;
}

HRESULT Poll(LPXPLOGON logon, ULONG* count) {
  CTransportSession* session = Of(logon);
  // A poll that comes in while a download runs (through its yields) must not disturb it.
  if (!session->reception_ || session->receptionBusy_) {
    Put<ULONG>(count, 0);
    return S_OK;
  }
  session->receptionBusy_ = true;
  int waiting = session->reception_->Waiting();
  session->receptionBusy_ = false;
  Put<ULONG>(count, waiting < 0 ? 0 : static_cast<ULONG>(waiting));
  EndIfLoggedOff(session);
  return S_OK;
}

HRESULT StartMessage(LPXPLOGON logon, ULONG, LPMESSAGE message, ULONG_PTR* messageRef) {
  CTransportSession* session = Of(logon);
  if (!session->reception_) {
    Put<ULONG_PTR>(messageRef, 0);
    return MAPI_E_CALL_FAILED;
  }
  if (session->receptionBusy_) {
    Put<ULONG_PTR>(messageRef, 0);
    return MAPI_E_BUSY;
  }
  Put<ULONG_PTR>(messageRef, reinterpret_cast<ULONG_PTR>(session->reception_));
  session->receptionBusy_ = true;
  SCODE status = session->reception_->Receive(message);
  session->receptionBusy_ = false;
  EndIfLoggedOff(session);
  return status;
}

const XPProviderTable kEntryPoints = {
    DeinitTransport,        TransportLogon,  AddressTypes, RegisterRecipOptions,
    RegisterMessageOptions, TransportNotify, Idle,         TransportLogoff,
    SubmitMessage,          EndMessage,      Poll,         StartMessage,
};

}  // namespace

extern "C" HRESULT _InitTransport(ULONG, ULONG spiVersion, ULONG* providerVersion, const XPProviderTable** table) {
  Put<ULONG>(providerVersion, SPI_VERSION);
  Put<const XPProviderTable*>(table, &kEntryPoints);
  if (spiVersion != SPI_VERSION) return MAPI_E_VERSION;
  App().m_hResInstance = App().m_hInstance;
  App().initialised_ = true;
  return S_OK;
}
