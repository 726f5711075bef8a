// The provider side of the early MAPI layout: what a transport provider and an address book provider
// export, the tables of entry points they hand back, and the values exchanged at logon. The spooler and
// the address book of the stand-in call these; XPORT and BOOK implement them.
//
// Win64: message references are pointer-sized (a transport hands out the address of the object that works
// on the message).
#pragma once

#include "mapi_early.h"

#define SPI_VERSION 0x00010000  // the one version of the provider interfaces

// ---- Transport providers -------------------------------------------------------------------------------

// _TransportLogon flags in.
#define LOGON_NO_DIALOG 0x00000001
#define LOGON_NO_CONNECT 0x00000004
#define LOGON_WAIT_INBOUND_IDLE 0x00000008   // return once running inbound work has ended
#define LOGON_WAIT_OUTBOUND_IDLE 0x00000010  // return once running outbound work has ended
// _TransportLogon flags out: what the spooler is asked to do for the session.
#define LOGON_SP_IDLE 0x00010000  // call _Idle when there is nothing else to do
#define LOGON_SP_POLL 0x00020000  // call _Poll at the poll interval
#define LOGON_SP_RESOLVE 0x00040000

// _TransportNotify flags.
#define NOTIFY_BEGIN_INBOUND 0x00000001
#define NOTIFY_BEGIN_OUTBOUND 0x00000002
#define NOTIFY_END_INBOUND 0x00010000
#define NOTIFY_END_OUTBOUND 0x00020000
#define NOTIFY_CANCEL_MESSAGE 0x80000000

// _DeinitTransport and _TransportLogoff: log off without waiting for running work.
#define LOGOFF_HARD 0x80000000

// The non-error status with which a reception gives no message (nothing waits, the server refused, asked to stop).
#define XP_NOTHING_RECEIVED ((SCODE)2)
// The non-error status with which a reception that a cancel stopped gives no message.
#define XP_RECEIVE_CANCELLED ((SCODE)1)

typedef void* LPXPLOGON;  // the session a transport's logon hands back, opaque to the spooler

typedef HRESULT(DEINITTRANSPORT)(ULONG ulFlags);
typedef HRESULT(TRANSPORTLOGON)(IXPSupport* lpSupport, ULONG_PTR ulUIParam, LPSTR lpszProfileName, ULONG* lpulFlags,
                                LPXPLOGON* lppSession);
typedef HRESULT(ADDRESSTYPES)(LPXPLOGON lpSession, ULONG* lpulFlags, ULONG* lpcAdrType, LPSTR** lpppszAdrTypeArray,
                              ULONG* lpcMAPIUID, LPMAPIUID** lpppUIDArray);
// No option is registered by the suite's transport: every output comes back 0 or null.
typedef HRESULT(REGISTERRECIPOPTIONS)(LPXPLOGON lpSession, ULONG ulFlags, LPVOID* lpOut1, LPVOID* lpOut2,
                                      LPVOID* lpOut3, LPVOID* lpOut4, LPVOID* lpOut5, LPVOID* lpOut6);
typedef HRESULT(REGISTERMESSAGEOPTIONS)(LPXPLOGON lpSession, LPVOID* lpOut1, LPVOID* lpOut2, LPVOID* lpOut3,
                                        LPVOID* lpOut4, LPVOID* lpOut5, LPVOID* lpOut6, LPVOID* lpOut7);
typedef HRESULT(TRANSPORTNOTIFY)(LPXPLOGON lpSession, ULONG* lpulFlags, ULONG_PTR ulMsgRef);
typedef HRESULT(TRANSPORTIDLE)(LPXPLOGON lpSession, ULONG ulFlags);
typedef HRESULT(TRANSPORTLOGOFF)(LPXPLOGON lpSession, ULONG ulFlags);
// ulReturnParm: on a failure, the seconds after which the spooler tries the message again.
typedef HRESULT(SUBMITMESSAGE)(LPXPLOGON lpSession, ULONG ulFlags, LPMESSAGE lpMessage, ULONG_PTR* lpulMsgRef,
                               ULONG* lpulReturnParm);
typedef HRESULT(ENDMESSAGE)(ULONG_PTR ulMsgRef, ULONG* lpulFlags);
typedef HRESULT(POLL)(LPXPLOGON lpSession, ULONG* lpulIncoming);
typedef HRESULT(STARTMESSAGE)(LPXPLOGON lpSession, ULONG ulFlags, LPMESSAGE lpMessage, ULONG_PTR* lpulMsgRef);

// The twelve entry points that _InitTransport hands back, in this order.
struct XPProviderTable {
  DEINITTRANSPORT* DeinitTransport;
  TRANSPORTLOGON* TransportLogon;
  ADDRESSTYPES* AddressTypes;
  REGISTERRECIPOPTIONS* RegisterRecipOptions;
  REGISTERMESSAGEOPTIONS* RegisterMessageOptions;
  TRANSPORTNOTIFY* TransportNotify;
  TRANSPORTIDLE* Idle;
  TRANSPORTLOGOFF* TransportLogoff;
  SUBMITMESSAGE* SubmitMessage;
  ENDMESSAGE* EndMessage;
  POLL* Poll;
  STARTMESSAGE* StartMessage;
};

// Exported by name as "_InitTransport".
typedef HRESULT(INITTRANSPORT)(ULONG ulReserved, ULONG ulSPIVersion, ULONG* lpulProviderVersion,
                               const XPProviderTable** lppTable);

// ---- Address book providers ----------------------------------------------------------------------------

typedef void* LPABLOGON;  // the logon object a book's logon hands back, opaque to MAPI

// The flags of IABSupport::Subscribe for a table's notifications.
#define NOTIFY_TABLE_SUBSCRIPTION 0x40000000

typedef HRESULT(BOOKDEINIT)();
typedef HRESULT(BOOKLOGON)(IABSupport* lpSupport, ULONG_PTR ulUIParam, LPSTR lpszProfilePath, ULONG ulFlags,
                           LPABLOGON* lppLogon);
typedef HRESULT(BOOKLOGOFF)(LPABLOGON lpLogon);
// No identifier (null): the provider's root container, where new entries are created.
typedef HRESULT(BOOKOPENENTRY)(LPABLOGON lpLogon, ULONG cbEntryID, LPENTRYID lpEntryID, LPCIID lpInterface,
                               ULONG ulFlags, ULONG* lpulObjType, LPUNKNOWN* lppUnk);
typedef HRESULT(BOOKCOMPAREENTRYIDS)(LPABLOGON lpLogon, ULONG cbEntryID1, LPENTRYID lpEntryID1, ULONG cbEntryID2,
                                     LPENTRYID lpEntryID2, ULONG ulFlags, ULONG* lpulResult);
typedef HRESULT(BOOKNOTHING)();

// The eight entry points that _BOOKInit hands back, in this order.
struct BookProviderTable {
  BOOKDEINIT* Deinit;
  BOOKLOGON* Logon;
  BOOKLOGOFF* Logoff;
  BOOKOPENENTRY* OpenEntry;
  BOOKCOMPAREENTRYIDS* CompareEntryIDs;
  BOOKNOTHING* RegisterNotification;
  BOOKNOTHING* OpenTemplateID;
  BOOKNOTHING* GetOneOffTable;
};

// Exported by name as "_BOOKInit". The first two values are the caller's instance handles (unused).
typedef HRESULT(BOOKINIT)(ULONG_PTR ulReserved1, ULONG_PTR ulReserved2, ULONG ulMAPIVersion, ULONG ulReserved3,
                          ULONG ulReserved4, ULONG* lpulProviderVersion, const BookProviderTable** lppTable);
