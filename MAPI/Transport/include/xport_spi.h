// The transport provider's entry points as the spooler calls them: _InitTransport by name, the other twelve
// through the table it hands back. The session pointer is opaque to the spooler.
#pragma once
#include "mapi_early.h"

class CTransportSession;
typedef CTransportSession* LPXPSESSION;

constexpr ULONG kTransportSpiVersion = 0x00010000;

// Notify flags.
constexpr ULONG kNotifyBeginInbound = 0x00000001;
constexpr ULONG kNotifyBeginOutbound = 0x00000002;
constexpr ULONG kNotifyEndInbound = 0x00010000;
constexpr ULONG kNotifyEndOutbound = 0x00020000;
constexpr ULONG kNotifyCancelMessage = 0x80000000;

// Logon flags; the logon hands back kLogonResultFlags.
constexpr ULONG kLogonNoDialog = 0x00000001;
constexpr ULONG kLogonDoNotConnect = 0x00000004;
constexpr ULONG kLogonWaitInbound = 0x00000008;
constexpr ULONG kLogonWaitOutbound = 0x00000010;
constexpr ULONG kLogonResultFlags = 0x00070000;

// Logoff and deinitialisation flag.
constexpr ULONG kForced = 0x80000000;

// The spooler's retry parameter for a message that was not sent.
constexpr ULONG kSubmitRetryParameter = 300;

// Registration outputs are pointer-sized slots; the provider writes 0 into each.
struct TransportEntryPoints {
  SCODE (*DeinitTransport)(ULONG flags);
  SCODE(*TransportLogon)
  (IXPSupport* support, ULONG_PTR uiParam, const char* profileName, ULONG* flags, LPXPSESSION* session);
  SCODE(*AddressTypes)
  (LPXPSESSION session, ULONG* flags, ULONG* count, const char* const** addressTypes, ULONG* uidCount,
   LPMAPIUID* uids);
  SCODE(*RegisterRecipOptions)
  (LPXPSESSION session, ULONG flags, ULONG_PTR* out1, ULONG_PTR* out2, ULONG_PTR* out3, ULONG_PTR* out4,
   ULONG_PTR* out5, ULONG_PTR* out6);
  SCODE(*RegisterMessageOptions)
  (LPXPSESSION session, ULONG_PTR* out1, ULONG_PTR* out2, ULONG_PTR* out3, ULONG_PTR* out4, ULONG_PTR* out5,
   ULONG_PTR* out6, ULONG_PTR* out7);
  SCODE (*TransportNotify)(LPXPSESSION session, ULONG* flags, ULONG_PTR messageRef);
  SCODE (*Idle)(LPXPSESSION session, ULONG flags);
  SCODE (*TransportLogoff)(LPXPSESSION session, ULONG flags);
  SCODE(*SubmitMessage)
  (LPXPSESSION session, ULONG flags, IMessage* message, ULONG_PTR* messageRef, ULONG* returnParameter);
  SCODE (*EndMessage)(ULONG_PTR messageRef, ULONG* flags);
  SCODE (*Poll)(LPXPSESSION session, ULONG* count);
  SCODE (*StartMessage)(LPXPSESSION session, ULONG flags, IMessage* message, ULONG_PTR* messageRef);
};

typedef SCODE (*InitTransportProc)(ULONG reserved, ULONG spiVersion, ULONG* providerVersion,
                                   const TransportEntryPoints** table);
