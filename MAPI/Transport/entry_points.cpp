// The transport's entry points: _InitTransport and the twelve of the table it hands to the spooler.
#include "session.h"
#include "xport_app.h"
#include "xport_spi.h"

namespace {

const char* const kAddressTypes[] = {"SMTP:"};

CXportApp& App() { return TheXportApp(); }

void Unlist(CTransportSession* session) {
  for (CTransportSession** link = &App().m_pSessions; *link; link = &(*link)->m_pNext) {
    if (*link == session) {
      *link = session->m_pNext;
      session->m_pNext = nullptr;
      return;
    }
  }
}

// Destroys an unlisted session and, once no session is left, runs the spooler's final routine.
void EndSession(CTransportSession* session) {
  LPFINALROUTINE routine = nullptr;
  ULONG argument = 0;
  bool haveRoutine =
      GetScode(session->m_pMAPISupport->GetFinalRoutine(0, &routine, &argument)) == S_OK && routine != nullptr;
  delete session;
  if (haveRoutine && !App().m_pSessions) routine(argument);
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
    session->m_logoffPending = true;
    session->CancelRunningCalls();
    return;
  }
  EndSession(session);
}

// After a module call returned: ends the session if a logoff came meanwhile.
void EndIfLoggedOff(CTransportSession* session) {
  if (session->m_logoffPending && !session->Busy()) EndSession(session);
}

template <typename T>
void Put(T* out, T value) {
  if (out) *out = value;
}

SCODE DeinitTransport(ULONG flags) {
  if (!App().m_initialised) return MAPI_E_CALL_FAILED;
  App().m_initialised = false;
  while (CTransportSession* session = App().m_pSessions) LogoffSession(session, (flags & kForced) != 0);
  return S_OK;
}

SCODE TransportLogon(IXPSupport* support, ULONG_PTR uiParam, const char* profileName, ULONG* flags,
                     LPXPSESSION* sessionOut) {
  Put<LPXPSESSION>(sessionOut, nullptr);
  if (!App().m_initialised) return MAPI_E_CALL_FAILED;
  if (!support) return MAPI_E_LOGON_FAILED;
  ULONG logonFlags = flags ? *flags : 0;
  auto* session = new (std::nothrow) CTransportSession(&App(), support, reinterpret_cast<HWND>(uiParam), profileName);
  if (!session) return MAPI_E_LOGON_FAILED;
  if (!session->Construct() ||
      (!(logonFlags & kLogonDoNotConnect) && !session->LogonModules((logonFlags & kLogonNoDialog) != 0))) {
    delete session;
    return MAPI_E_LOGON_FAILED;
  }
  session->m_pNext = App().m_pSessions;
  App().m_pSessions = session;
  if (logonFlags & kLogonWaitInbound) session->WaitUntilReceptionIdle();
  if (logonFlags & kLogonWaitOutbound) session->WaitUntilDeliveryIdle();
  Put<LPXPSESSION>(sessionOut, session);
  Put<ULONG>(flags, kLogonResultFlags);
  return S_OK;
}

SCODE AddressTypes(LPXPSESSION, ULONG* flags, ULONG* count, const char* const** addressTypes, ULONG* uidCount,
                   LPMAPIUID* uids) {
  Put<ULONG>(flags, 0);
  Put<ULONG>(count, 1);
  Put<const char* const*>(addressTypes, kAddressTypes);
  Put<ULONG>(uidCount, 0);
  Put<LPMAPIUID>(uids, nullptr);
  return S_OK;
}

SCODE RegisterRecipOptions(LPXPSESSION, ULONG, ULONG_PTR* out1, ULONG_PTR* out2, ULONG_PTR* out3, ULONG_PTR* out4,
                           ULONG_PTR* out5, ULONG_PTR* out6) {
  for (ULONG_PTR* out : {out1, out2, out3, out4, out5, out6}) Put<ULONG_PTR>(out, 0);
  return S_OK;
}

SCODE RegisterMessageOptions(LPXPSESSION, ULONG_PTR* out1, ULONG_PTR* out2, ULONG_PTR* out3, ULONG_PTR* out4,
                             ULONG_PTR* out5, ULONG_PTR* out6, ULONG_PTR* out7) {
  for (ULONG_PTR* out : {out1, out2, out3, out4, out5, out6, out7}) Put<ULONG_PTR>(out, 0);
  return S_OK;
}

SCODE TransportNotify(LPXPSESSION session, ULONG* flags, ULONG_PTR messageRef) {
  ULONG what = flags ? *flags : 0;
  if (what & kNotifyEndInbound) session->WaitUntilReceptionIdle();
  if (what & kNotifyEndOutbound) session->WaitUntilDeliveryIdle();
  if (what & kNotifyCancelMessage) session->CancelMessage(messageRef);
  return S_OK;
}

SCODE Idle(LPXPSESSION, ULONG) {
  for (LONG count = 0; App().OnIdle(count); ++count) {
  }
  return S_OK;
}

SCODE TransportLogoff(LPXPSESSION session, ULONG flags) {
  LogoffSession(session, (flags & kForced) != 0);
  return S_OK;
}

SCODE SubmitMessage(LPXPSESSION session, ULONG, IMessage* message, ULONG_PTR* messageRef, ULONG* returnParameter) {
  if (!session->m_pDelivery || session->m_deliveryBusy) return MAPI_E_BUSY;
  Put<ULONG_PTR>(messageRef, reinterpret_cast<ULONG_PTR>(session->m_pDelivery));
  session->m_deliveryBusy = true;
  SCODE status = session->m_pDelivery->Deliver(message);
  session->m_deliveryBusy = false;
  if (status != S_OK) Put<ULONG>(returnParameter, kSubmitRetryParameter);
  EndIfLoggedOff(session);
  return status;
}

SCODE EndMessage(ULONG_PTR, ULONG* flags) {
  Put<ULONG>(flags, 0);
  return S_OK;
}

SCODE Poll(LPXPSESSION session, ULONG* count) {
  // A poll that comes in while a download runs (through its yields) must not disturb it.
  if (!session->m_pReception || session->m_receptionBusy) {
    Put<ULONG>(count, 0);
    return S_OK;
  }
  session->m_receptionBusy = true;
  int waiting = session->m_pReception->Waiting();
  session->m_receptionBusy = false;
  Put<ULONG>(count, waiting < 0 ? 0 : static_cast<ULONG>(waiting));
  EndIfLoggedOff(session);
  return S_OK;
}

SCODE StartMessage(LPXPSESSION session, ULONG, IMessage* message, ULONG_PTR* messageRef) {
  if (!session->m_pReception) {
    Put<ULONG_PTR>(messageRef, 0);
    return MAPI_E_CALL_FAILED;
  }
  if (session->m_receptionBusy) {
    Put<ULONG_PTR>(messageRef, 0);
    return MAPI_E_BUSY;
  }
  Put<ULONG_PTR>(messageRef, reinterpret_cast<ULONG_PTR>(session->m_pReception));
  session->m_receptionBusy = true;
  SCODE status = session->m_pReception->Receive(message);
  session->m_receptionBusy = false;
  EndIfLoggedOff(session);
  return status;
}

const TransportEntryPoints kEntryPoints = {
    DeinitTransport,        TransportLogon,  AddressTypes, RegisterRecipOptions,
    RegisterMessageOptions, TransportNotify, Idle,         TransportLogoff,
    SubmitMessage,          EndMessage,      Poll,         StartMessage,
};

}  // namespace

extern "C" SCODE _InitTransport(ULONG, ULONG spiVersion, ULONG* providerVersion, const TransportEntryPoints** table) {
  Put<ULONG>(providerVersion, kTransportSpiVersion);
  Put<const TransportEntryPoints*>(table, &kEntryPoints);
  if (spiVersion != kTransportSpiVersion) return MAPI_E_VERSION;
  App().m_hResInstance = App().m_hInstance;
  App().m_initialised = true;
  return S_OK;
}
