// The interfaces of the early MAPI layout, in vtable slot order (slot numbers in the comments). Slots that
// the suite never names are present as SlotN and answer MAPI_E_NO_SUPPORT in the stand-in.
#pragma once

#include "mapi_types.h"

#define MAPIMETHOD(name) virtual HRESULT STDMETHODCALLTYPE name

struct IMAPITable;
struct IMAPIFolder;
struct IMessage;
struct IAttach;
struct IMsgStore;
struct IAddrBook;
struct IMAPIProp;
typedef IMAPITable* LPMAPITABLE;
typedef IMAPIFolder* LPMAPIFOLDER;
typedef IMessage* LPMESSAGE;
typedef IAttach* LPATTACH;
typedef IMsgStore* LPMDB;
typedef IAddrBook* LPADRBOOK;
typedef IMAPIProp* LPMAPIPROP;

// Slots 3 to 18; every object interface below begins with these.
struct IMAPIProp : public IUnknown {
  MAPIMETHOD(GetLastError)(HRESULT hResult, ULONG ulFlags, LPMAPIERROR* lppMAPIError) = 0;  // 3
  MAPIMETHOD(SaveChanges)(ULONG ulFlags) = 0;                                               // 4
  // No tag array: every property. A missing one comes back as PT_ERROR with MAPI_E_NOT_FOUND and the
  // call returns MAPI_W_ERRORS_RETURNED. The caller frees the values with MAPIFreeBuffer.
  MAPIMETHOD(GetProps)(LPSPropTagArray lpPropTagArray, ULONG* lpcValues,
                       LPSPropValue* lppPropArray) = 0;           // 5
  MAPIMETHOD(GetPropList)(LPSPropTagArray* lppPropTagArray) = 0;  // 6
  MAPIMETHOD(OpenProperty)
  (ULONG ulPropTag, LPCIID lpiid, ULONG ulInterfaceOptions, ULONG ulFlags,
   LPUNKNOWN* lppUnk) = 0;  // 7
  MAPIMETHOD(SetProps)(ULONG cValues, LPSPropValue lpPropArray,
                       LPSPropProblemArray* lppProblems) = 0;                                     // 8
  MAPIMETHOD(DeleteProps)(LPSPropTagArray lpPropTagArray, LPSPropProblemArray* lppProblems) = 0;  // 9
  MAPIMETHOD(CopyTo)() = 0;                                                                       // 10
  MAPIMETHOD(GetNamesFromIDs)() = 0;                                                              // 11
  MAPIMETHOD(GetIDsFromNames)() = 0;                                                              // 12
  MAPIMETHOD(Slot13)() = 0;
  MAPIMETHOD(Slot14)() = 0;
  MAPIMETHOD(Slot15)() = 0;
  MAPIMETHOD(Slot16)() = 0;
  MAPIMETHOD(Slot17)() = 0;
  MAPIMETHOD(Slot18)() = 0;
};

typedef IMAPIProp IProfSect;
typedef IProfSect* LPPROFSECT;

struct IMAPITable : public IUnknown {
  MAPIMETHOD(GetLastError)(HRESULT hResult, ULONG ulFlags, LPMAPIERROR* lppMAPIError) = 0;  // 3
  // Table notifications (fnevTableModified); releasing the connection ends the registration.
  MAPIMETHOD(RegisterNotification)
  (ULONG cbEntryID, LPENTRYID lpEntryID, ULONG ulEventMask, LPNOTIFCALLBACK lpfnCallback, LPVOID lpvContext,
   LPUNKNOWN* lppConnection) = 0;                                                               // 4
  MAPIMETHOD(GetStatus)(ULONG* lpulTableStatus, ULONG* lpulTableType) = 0;                      // 5
  MAPIMETHOD(SetColumns)(LPSPropTagArray lpPropTagArray, ULONG ulFlags) = 0;                    // 6
  MAPIMETHOD(QueryColumns)(ULONG ulFlags, LPSPropTagArray* lpPropTagArray) = 0;                 // 7
  MAPIMETHOD(GetRowCount)(ULONG ulFlags, ULONG* lpulCount) = 0;                                 // 8
  MAPIMETHOD(SeekRow)(BOOKMARK bkOrigin, LONG lRowCount, LONG* lplRowsSought) = 0;              // 9
  MAPIMETHOD(SeekRowApprox)(ULONG ulNumerator, ULONG ulDenominator) = 0;                        // 10
  MAPIMETHOD(QueryPosition)(ULONG* lpulRow, ULONG* lpulNumerator, ULONG* lpulDenominator) = 0;  // 11
  MAPIMETHOD(FindRow)(LPSRestriction lpRestriction, BOOKMARK bkOrigin, ULONG ulFlags) = 0;      // 12
  MAPIMETHOD(Restrict)(LPSRestriction lpRestriction, ULONG ulFlags) = 0;                        // 13
  MAPIMETHOD(CreateBookmark)(BOOKMARK* lpbkPosition) = 0;                                       // 14
  MAPIMETHOD(FreeBookmark)(BOOKMARK bkPosition) = 0;                                            // 15
  MAPIMETHOD(SortTable)(LPSSortOrderSet lpSortCriteria, ULONG ulFlags) = 0;                     // 16
  // The sort order set stays the table's: the caller does not free it.
  MAPIMETHOD(QuerySortOrder)(LPSSortOrderSet* lppSortCriteria) = 0;  // 17
  // Each row's values are a root buffer of their own; the caller frees them, then the row set.
  MAPIMETHOD(QueryRows)(LONG lRowCount, ULONG ulFlags, LPSRowSet* lppRows) = 0;  // 18
  MAPIMETHOD(Abort)() = 0;                                                       // 19
};

struct IMAPIContainer : public IMAPIProp {
  MAPIMETHOD(GetContentsTable)(ULONG ulFlags, LPMAPITABLE* lppTable) = 0;   // 19
  MAPIMETHOD(GetHierarchyTable)(ULONG ulFlags, LPMAPITABLE* lppTable) = 0;  // 20
  MAPIMETHOD(OpenEntry)
  (ULONG cbEntryID, LPENTRYID lpEntryID, LPCIID lpInterface, ULONG ulFlags, ULONG* lpulObjType,
   LPUNKNOWN* lppUnk) = 0;  // 21
};

struct IABContainer : public IMAPIContainer {
  MAPIMETHOD(CreateEntry)
  (ULONG cbEntryID, LPENTRYID lpEntryID, ULONG ulCreateFlags,
   LPMAPIPROP* lppMAPIPropEntry) = 0;  // 22
  // The index and status arrays that come back are MAPI buffers the caller frees.
  MAPIMETHOD(DeleteEntries)
  (LPENTRYLIST lpEntries, ULONG ulFlags, ULONG* lpcProblems, ULONG** lppulIndexes, SCODE** lppscStatuses) = 0;  // 23
};
typedef IABContainer* LPABCONT;
typedef IMAPIProp IMailUser;
typedef IMAPIProp IDistList;

struct IMAPIFolder : public IMAPIContainer {
  MAPIMETHOD(CreateMessage)(LPCIID lpInterface, ULONG ulFlags, LPMESSAGE* lppMessage) = 0;  // 22
  // ulFlags MESSAGE_MOVE moves; lpulDone (may be null) receives the number of messages done.
  MAPIMETHOD(CopyMessages)
  (LPENTRYLIST lpMsgList, LPMAPIFOLDER lpDestFolder, ULONG_PTR ulUIParam, LPVOID lpProgress, ULONG ulFlags,
   ULONG* lpulDone) = 0;  // 23
  MAPIMETHOD(DeleteMessages)
  (LPENTRYLIST lpMsgList, ULONG_PTR ulUIParam, LPVOID lpProgress, ULONG ulFlags, ULONG* lpulDone) = 0;  // 24
  MAPIMETHOD(CreateFolder)
  (ULONG ulFolderType, LPSTR lpszFolderName, LPSTR lpszFolderComment, LPCIID lpInterface, ULONG ulFlags,
   LPMAPIFOLDER* lppFolder) = 0;  // 25
  // Copies or moves this folder with its subtree under the destination; a null or empty name keeps
  // the folder's name.
  MAPIMETHOD(CopyFolder)
  (LPMAPIFOLDER lpDestFolder, LPSTR lpszNewFolderName, ULONG_PTR ulUIParam, LPVOID lpProgress,
   ULONG ulFlags) = 0;  // 26
  MAPIMETHOD(DeleteFolder)
  (ULONG cbEntryID, LPENTRYID lpEntryID, ULONG_PTR ulUIParam, LPVOID lpProgress, ULONG ulFlags) = 0;  // 27
  MAPIMETHOD(Slot28)() = 0;
  MAPIMETHOD(Slot29)() = 0;
  MAPIMETHOD(Slot30)() = 0;
  MAPIMETHOD(Slot31)() = 0;
  MAPIMETHOD(SaveContentsSort)(LPSSortOrderSet lpSortCriteria, ULONG ulFlags) = 0;  // 32
};

struct IMessage : public IMAPIProp {
  MAPIMETHOD(GetAttachmentTable)(ULONG ulFlags, LPMAPITABLE* lppTable) = 0;  // 19
  MAPIMETHOD(OpenAttach)(ULONG ulAttachmentNum, LPCIID lpInterface, ULONG ulFlags,
                         LPATTACH* lppAttach) = 0;  // 20
  MAPIMETHOD(CreateAttach)(LPCIID lpInterface, ULONG ulFlags, ULONG* lpulAttachmentNum,
                           LPATTACH* lppAttach) = 0;  // 21
  MAPIMETHOD(DeleteAttach)(ULONG ulAttachmentNum, ULONG_PTR ulUIParam, LPVOID lpProgress,
                           ULONG ulFlags) = 0;                              // 22
  MAPIMETHOD(GetRecipientTable)(ULONG ulFlags, LPMAPITABLE* lppTable) = 0;  // 23
  MAPIMETHOD(ModifyRecipients)(ULONG ulFlags, LPADRLIST lpMods) = 0;        // 24
  MAPIMETHOD(SubmitMessage)(ULONG ulFlags) = 0;                             // 25
  MAPIMETHOD(Slot26)() = 0;
  MAPIMETHOD(SetReadFlag)(ULONG ulFlags) = 0;  // 27
};

struct IAttach : public IMAPIProp {};

struct IMsgStore : public IMAPIProp {
  // Length 0: the root folder.
  MAPIMETHOD(OpenEntry)
  (ULONG cbEntryID, LPENTRYID lpEntryID, LPCIID lpInterface, ULONG ulFlags, ULONG* lpulObjType,
   LPUNKNOWN* lppUnk) = 0;  // 19
  MAPIMETHOD(CompareEntryIDs)
  (ULONG cbEntryID1, LPENTRYID lpEntryID1, ULONG cbEntryID2, LPENTRYID lpEntryID2, ULONG ulFlags,
   ULONG* lpulResult) = 0;  // 20
  // fnevNewMail on the receive folder; releasing the connection ends the registration.
  MAPIMETHOD(RegisterNotification)
  (ULONG cbEntryID, LPENTRYID lpEntryID, ULONG ulEventMask, LPNOTIFCALLBACK lpfnCallback, LPVOID lpvContext,
   LPUNKNOWN* lppConnection) = 0;  // 21
  MAPIMETHOD(Slot22)() = 0;
  // The identifier that comes back is a MAPI buffer the caller frees.
  MAPIMETHOD(GetReceiveFolder)
  (LPSTR lpszMessageClass, ULONG ulFlags, ULONG* lpcbEntryID,
   LPENTRYID* lppEntryID) = 0;  // 23
  // The stand-in's own, for its spooler: the messages submitted and not yet sent, one row each with PR_ENTRYID
  // and PR_PARENT_ENTRYID, in the order of their numbers.
  MAPIMETHOD(GetOutgoingQueue)(ULONG ulFlags, LPMAPITABLE* lppTable) = 0;  // 24
};

struct IAddrBook : public IMAPIProp {
  MAPIMETHOD(OpenEntry)
  (ULONG cbEntryID, LPENTRYID lpEntryID, LPCIID lpInterface, ULONG ulFlags, ULONG* lpulObjType,
   LPUNKNOWN* lppUnk) = 0;  // 19
  MAPIMETHOD(Slot20)() = 0;
  MAPIMETHOD(Slot21)() = 0;
  MAPIMETHOD(Slot22)() = 0;
  // One name; the texts and the identifier bytes that come back are MAPI buffers the caller frees.
  MAPIMETHOD(ResolveName)
  (ULONG_PTR ulUIParam, LPSTR lpszName, ULONG ulFlags, LPSTR* lppszDisplayName, ULONG* lpcbEntryID,
   LPENTRYID* lppEntryID,
   LPSTR* lppszAddrType) = 0;  // 23
  // The address dialog; it may replace the recipient list.
  MAPIMETHOD(Address)(ULONG_PTR* lpulUIParam, ULONG ulReserved1, ULONG ulReserved2,
                      LPADRLIST* lppAdrList) = 0;  // 24
};

struct IMAPISession : public IUnknown {
  MAPIMETHOD(GetLastError)(HRESULT hResult, ULONG ulFlags, LPMAPIERROR* lppMAPIError) = 0;  // 3
  MAPIMETHOD(GetMsgStoresTable)(ULONG ulFlags, LPMAPITABLE* lppTable) = 0;                  // 4
  MAPIMETHOD(OpenMsgStore)
  (ULONG_PTR ulUIParam, ULONG ulReserved, ULONG cbEntryID, LPENTRYID lpEntryID, LPCIID lpInterface, ULONG ulFlags,
   LPMDB* lppMDB) = 0;  // 5
  MAPIMETHOD(OpenAddressBook)(ULONG_PTR ulUIParam, LPCIID lpInterface, ULONG ulFlags,
                              LPADRBOOK* lppAdrBook) = 0;  // 6
  // No section identifier: the session's own section (PR_PROFILE_FILE_PATH, PR_PROFILE_SECTION_NAME).
  MAPIMETHOD(OpenProfileSection)(LPMAPIUID lpUID, LPCIID lpInterface, ULONG ulFlags,
                                 LPPROFSECT* lppProfSect) = 0;  // 7
  MAPIMETHOD(Slot8)() = 0;
  MAPIMETHOD(Slot9)() = 0;
  MAPIMETHOD(Slot10)() = 0;
  MAPIMETHOD(Slot11)() = 0;
  MAPIMETHOD(Slot12)() = 0;
  MAPIMETHOD(Slot13)() = 0;
  MAPIMETHOD(Slot14)() = 0;
  MAPIMETHOD(Slot15)() = 0;
  MAPIMETHOD(Logoff)(ULONG_PTR ulUIParam, ULONG ulFlags, ULONG ulReserved) = 0;  // 16
};
typedef IMAPISession* LPMAPISESSION;

// The routine a transport's logoff may be handed to run once the last session is gone.
typedef void(STDMETHODCALLTYPE FINALROUTINE)(ULONG ulArgument);
typedef FINALROUTINE* LPFINALROUTINE;

// The support object MAPI hands a transport provider at logon.
struct IXPSupport : public IUnknown {
  // Out pointers: allocate root, allocate linked, free, and a fourth routine (unused by the suite).
  MAPIMETHOD(GetMemAllocRoutines)
  (LPALLOCATEBUFFER* lpAllocateBuffer, LPALLOCATEMORE* lpAllocateMore, LPFREEBUFFER* lpFreeBuffer,
   LPVOID* lpReserved) = 0;  // 3
  MAPIMETHOD(Slot4)() = 0;
  MAPIMETHOD(Slot5)() = 0;
  MAPIMETHOD(Slot6)() = 0;
  MAPIMETHOD(Slot7)() = 0;
  // No section identifier: the provider's own section.
  MAPIMETHOD(OpenProfileSection)(LPMAPIUID lpUID, ULONG ulFlags, LPPROFSECT* lppProfSect) = 0;  // 8
  MAPIMETHOD(Slot9)() = 0;
  MAPIMETHOD(GetFinalRoutine)(ULONG ulReserved, LPFINALROUTINE* lppfnRoutine,
                              ULONG* lpulArgument) = 0;  // 10
  MAPIMETHOD(Slot11)() = 0;
  MAPIMETHOD(Slot12)() = 0;
  MAPIMETHOD(Slot13)() = 0;
  MAPIMETHOD(Slot14)() = 0;
  MAPIMETHOD(Slot15)() = 0;
  MAPIMETHOD(Slot16)() = 0;
  MAPIMETHOD(Slot17)() = 0;
  MAPIMETHOD(Slot18)() = 0;
  MAPIMETHOD(Slot19)() = 0;
  MAPIMETHOD(Slot20)() = 0;
  MAPIMETHOD(Slot21)() = 0;
  MAPIMETHOD(Slot22)() = 0;
  // Lets the spooler and the process run; a non-zero status asks the caller to stop
  // (MAPI_W_CANCEL_MESSAGE: cancel the message being received).
  MAPIMETHOD(SpoolerYield)(ULONG ulReserved) = 0;  // 23
  MAPIMETHOD(Slot24)() = 0;
  MAPIMETHOD(Slot25)() = 0;
  MAPIMETHOD(Slot26)() = 0;
  MAPIMETHOD(Slot27)() = 0;
  MAPIMETHOD(Slot28)() = 0;
  MAPIMETHOD(Slot29)() = 0;
  MAPIMETHOD(Slot30)() = 0;
  MAPIMETHOD(Slot31)() = 0;
  MAPIMETHOD(Slot32)() = 0;
  MAPIMETHOD(Slot33)() = 0;
  MAPIMETHOD(Slot34)() = 0;
  MAPIMETHOD(Slot35)() = 0;
  MAPIMETHOD(Slot36)() = 0;
  MAPIMETHOD(Slot37)() = 0;
  MAPIMETHOD(Slot38)() = 0;
  MAPIMETHOD(Slot39)() = 0;
  MAPIMETHOD(Slot40)() = 0;
  MAPIMETHOD(Slot41)() = 0;
  MAPIMETHOD(Slot42)() = 0;
  MAPIMETHOD(OpenAddressBook)(LPCIID lpInterface, ULONG ulFlags, LPADRBOOK* lppAdrBook) = 0;  // 43
};

// The support object MAPI hands an address book provider at logon.
struct IABSupport : public IUnknown {
  MAPIMETHOD(GetMemAllocRoutines)
  (LPALLOCATEBUFFER* lpAllocateBuffer, LPALLOCATEMORE* lpAllocateMore, LPFREEBUFFER* lpFreeBuffer,
   LPVOID* lpReserved) = 0;  // 3
  MAPIMETHOD(Subscribe)
  (LPNOTIFKEY lpKey, ULONG ulEventMask, LPNOTIFCALLBACK lpfnCallback, LPVOID lpvContext, ULONG ulFlags,
   LPUNKNOWN* lppConnection) = 0;  // 4
  MAPIMETHOD(Slot5)() = 0;
  MAPIMETHOD(Slot6)() = 0;
  MAPIMETHOD(Slot7)() = 0;
  MAPIMETHOD(Slot8)() = 0;
  MAPIMETHOD(Slot9)() = 0;
  MAPIMETHOD(Slot10)() = 0;
  MAPIMETHOD(Slot11)() = 0;
  // The object stays allocated but answers no call any more.
  MAPIMETHOD(MakeInvalid)(ULONG ulFlags, LPVOID lpObject, ULONG ulRefCount, ULONG cMethods) = 0;  // 12
  MAPIMETHOD(Slot13)() = 0;
  MAPIMETHOD(Slot14)() = 0;
  MAPIMETHOD(Slot15)() = 0;
  MAPIMETHOD(Slot16)() = 0;
  MAPIMETHOD(Slot17)() = 0;
  MAPIMETHOD(Slot18)() = 0;
  MAPIMETHOD(Slot19)() = 0;
  MAPIMETHOD(Slot20)() = 0;
  MAPIMETHOD(Slot21)() = 0;
  MAPIMETHOD(Slot22)() = 0;
  MAPIMETHOD(Slot23)() = 0;
  MAPIMETHOD(Slot24)() = 0;
  MAPIMETHOD(Slot25)() = 0;
  MAPIMETHOD(SetProviderUID)(LPMAPIUID lpProviderID, ULONG ulFlags) = 0;  // 26
};
