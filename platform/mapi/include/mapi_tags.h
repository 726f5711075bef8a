// Property types, tags and the flag values of the early MAPI layout.
#pragma once

#include "mapi_base.h"

// A tag holds the property identifier in its high 16 bits and the type in its low 16.
#define PROP_TAG(type, id) ((((ULONG)(id)) << 16) | ((ULONG)(type)))
#define PROP_TYPE(tag) ((ULONG)(tag)&0xFFFF)
#define PROP_ID(tag) (((ULONG)(tag)) >> 16)
#define CHANGE_PROP_TYPE(tag, type) (((ULONG)(tag)&0xFFFF0000) | (ULONG)(type))

#define PT_UNSPECIFIED 0x0000
#define PT_NULL 0x0001
#define PT_I2 0x0002
#define PT_LONG 0x0003
#define PT_R4 0x0004
#define PT_DOUBLE 0x0005
#define PT_CURRENCY 0x0006
#define PT_APPTIME 0x0007
#define PT_ERROR 0x000A
#define PT_BOOLEAN 0x000B
#define PT_OBJECT 0x000D
#define PT_I8 0x0014
#define PT_STRING8 0x001E
#define PT_SYSTIME 0x0040
#define PT_CLSID 0x0048
#define PT_BINARY 0x0102
#define MV_FLAG 0x1000
#define PT_MV_BINARY (MV_FLAG | PT_BINARY)

#define PR_NULL PROP_TAG(PT_NULL, 0)

// Message envelope and content.
#define PR_ALTERNATE_RECIPIENT_ALLOWED 0x0002000B
#define PR_CONVERSATION_KEY 0x000B0102
#define PR_EXPIRY_TIME 0x00150040
#define PR_MESSAGE_CLASS 0x001A001E
#define PR_ORIGINATOR_DELIVERY_REPORT_REQUESTED 0x0023000B
#define PR_PARENT_KEY 0x00250102
#define PR_PRIORITY 0x00260003
#define PR_READ_RECEIPT_REQUESTED 0x0029000B
#define PR_SENSITIVITY 0x00360003
#define PR_SUBJECT 0x0037001E
#define PR_CLIENT_SUBMIT_TIME 0x00390040
#define PR_SUBJECT_PREFIX 0x003D001E
#define PR_RECEIVED_BY_ENTRYID 0x003F0102
#define PR_RECEIVED_BY_NAME 0x0040001E
#define PR_SENT_REPRESENTING_ENTRYID 0x00410102
#define PR_SENT_REPRESENTING_NAME 0x0042001E
#define PR_RCVD_REPRESENTING_ENTRYID 0x00430102
#define PR_RCVD_REPRESENTING_NAME 0x0044001E
#define PR_REPORT_ENTRYID 0x00450102
#define PR_READ_RECEIPT_ENTRYID 0x00460102
#define PR_ORIGINAL_AUTHOR_ENTRYID 0x004C0102
#define PR_ORIGINAL_AUTHOR_NAME 0x004D001E
#define PR_ORIGINAL_SUBMIT_TIME 0x004E0040
#define PR_REPLY_RECIPIENT_ENTRIES 0x004F1102  // multi-valued in this layout
#define PR_REPLY_RECIPIENT_NAMES 0x0050001E
#define PR_RECIPIENT_TYPE 0x0C150003
#define PR_SENDER_ENTRYID 0x0C190102
#define PR_SENDER_NAME 0x0C1A001E
#define PR_DELETE_AFTER_SUBMIT 0x0E01000B
#define PR_DISPLAY_BCC 0x0E02001E
#define PR_DISPLAY_CC 0x0E03001E
#define PR_DISPLAY_TO 0x0E04001E
#define PR_MESSAGE_DELIVERY_TIME 0x0E060040
#define PR_MESSAGE_FLAGS 0x0E070003
#define PR_MESSAGE_SIZE 0x0E080003
#define PR_PARENT_ENTRYID 0x0E090102
#define PR_SENTMAIL_ENTRYID 0x0E0A0102
#define PR_BODY 0x1000001E

// Objects, containers and folders.
#define PR_INSTANCE_KEY 0x0FF60102
#define PR_RECORD_KEY 0x0FF90102
#define PR_STORE_ENTRYID 0x0FFB0102
#define PR_OBJECT_TYPE 0x0FFE0003
#define PR_ENTRYID 0x0FFF0102
#define PR_ROWID 0x30000003
#define PR_DISPLAY_NAME 0x3001001E
#define PR_ADDRTYPE 0x3002001E
#define PR_EMAIL_ADDRESS 0x3003001E
#define PR_COMMENT 0x3004001E
#define PR_DEPTH 0x30050003
#define PR_CONTAINER_FLAGS 0x36000003
#define PR_FOLDER_TYPE 0x36010003
#define PR_CONTENT_COUNT 0x36020003
#define PR_CONTENT_UNREAD 0x36030003
#define PR_SUBFOLDERS 0x360A000B
#define PR_ANR 0x360C001E  // ambiguous name: a restriction on it matches by name
#define PR_DISPLAY_TYPE 0x39000003
#define PR_SAMPLE_USER_ENTRYID 0xB6000102  // a container's template entry identifier for new users

// Attachments.
#define PR_ATTACH_DATA_OBJ 0x3701000D
#define PR_ATTACH_DATA_BIN 0x37010102
#define PR_ATTACH_EXTENSION 0x3703001E
#define PR_ATTACH_FILENAME 0x3704001E
#define PR_ATTACH_METHOD 0x37050003
#define PR_ATTACH_NUM 0x37060003  // the attachment number in this layout
#define PR_ATTACH_PATHNAME 0x3708001E
#define PR_ATTACH_TAG 0x370A0102
#define PR_RENDERING_POSITION 0x370B0003

// Message store table and profile section.
#define PR_STORE_DISPLAY_NAME 0x3007001E
#define PR_DEFAULT_STORE 0x3400000B
#define PR_PROFILE_SECTION_NAME 0x3D03001E
#define PR_PROFILE_FILE_PATH 0x3D04001E
#define PR_STORE_TABLE_ENTRYID 0x3D050102

// PR_MESSAGE_FLAGS bits.
#define MSGFLAG_READ 0x00000001
#define MSGFLAG_UNMODIFIED 0x00000002
#define MSGFLAG_SUBMIT 0x00000004
#define MSGFLAG_UNSENT 0x00000008
#define MSGFLAG_HASATTACH 0x00000010
#define MSGFLAG_FROMME 0x00000020

// PR_ATTACH_METHOD values.
#define NO_ATTACHMENT 0
#define ATTACH_BY_VALUE 1
#define ATTACH_BY_REFERENCE 2
#define ATTACH_BY_REF_RESOLVE 3
#define ATTACH_BY_REF_ONLY 4
#define ATTACH_EMBEDDED_MSG 5

// PR_RECIPIENT_TYPE values.
#define MAPI_TO 1
#define MAPI_CC 2
#define MAPI_BCC 3

// Object types given back by OpenEntry.
#define MAPI_STORE 1
#define MAPI_ADDRBOOK 2
#define MAPI_FOLDER 3
#define MAPI_ABCONT 4
#define MAPI_MESSAGE 5
#define MAPI_MAILUSER 6
#define MAPI_ATTACH 7
#define MAPI_DISTLIST 8
#define MAPI_PROFSECT 9
#define MAPI_SESSION 11

// Flags of the calls.
#define MAPI_MODIFY 0x00000001          // OpenEntry, OpenAttach, OpenProperty
#define MAPI_CREATE 0x00000002          // OpenProperty
#define MDB_WRITE 0x00000004            // OpenMsgStore
#define CONVENIENT_DEPTH 0x00000001     // GetHierarchyTable: the whole subtree
#define MESSAGE_MOVE 0x00000001         // CopyMessages
#define FOLDER_MOVE 0x00000001          // CopyFolder
#define FOLDER_GENERIC 1                // CreateFolder's folder type
#define DEL_MESSAGES 0x00000001         // DeleteFolder
#define DEL_FOLDERS 0x00000002          // DeleteFolder
#define RECURSIVE_SORT 0x00000002       // SaveContentsSort
#define KEEP_OPEN_READONLY 0x00000001   // SaveChanges
#define KEEP_OPEN_READWRITE 0x00000002  // SaveChanges
// The stand-in's own, for the spooler: a message created with MAPI_SPOOLER_INBOUND stays out of its folder
// (its saves are kept in the store, listed by no folder) until a SaveChanges with MAPI_SPOOLER_DELIVER.
#define MAPI_SPOOLER_INBOUND 0x00010000  // CreateMessage
#define MAPI_SPOOLER_DELIVER 0x00010000  // SaveChanges
// The stand-in's own, for a transport that keeps a list of the messages it received: the receipt of an inbound
// message, a file name, a tab and a line. Should the process end after the transport's save but before the
// transport wrote that line, the store writes it into the file (unless it is there) when it delivers the held
// message at its next opening; so the transport never takes the message for new again. Delivery drops it.
#define PR_RECEIPT 0x67F0001E
#define MODRECIP_ADD 0x00000001  // ModifyRecipients
#define MODRECIP_MODIFY 0x00000002
#define MODRECIP_REMOVE 0x00000004
#define SETREAD_CLEAR 0x00000004  // SetReadFlag: clear the read flag (any other flags set it)
#define TBL_NOADVANCE 0x00000001  // QueryRows: the cursor stays

// MAPILogonA flags.
#define MAPI_LOGON_UI 0x00000001
#define MAPI_NEW_SESSION 0x00000002
#define MAPI_ALLOW_OTHERS 0x00000008
#define MAPI_EXTENDED 0x00000020
// The stand-in's own: the session starts no spooler, the caller runs one itself (MAPISP.EXE).
#define MAPI_LOGON_NO_SPOOLER 0x00008000
#define MAPI_LOGOFF_ORDERLY 0x00000002

// Table positions.
typedef ULONG BOOKMARK;
#define BOOKMARK_BEGINNING ((BOOKMARK)0)
#define BOOKMARK_CURRENT ((BOOKMARK)1)
#define BOOKMARK_END ((BOOKMARK)2)

#define TABLE_SORT_ASCEND 0x00000000
#define TABLE_SORT_DESCEND 0x00000001

// Notification event masks and table events.
#define fnevCriticalError 0x00000001
#define fnevNewMail 0x00000002
#define fnevTableModified 0x00000100

#define TABLE_CHANGED 1
#define TABLE_ERROR 2
#define TABLE_ROW_ADDED 3
#define TABLE_ROW_DELETED 4
#define TABLE_ROW_MODIFIED 5

// Restriction kinds, relations and fuzzy levels.
#define RES_AND 0
#define RES_OR 1
#define RES_NOT 2
#define RES_CONTENT 3
#define RES_PROPERTY 4
#define RES_EXIST 8

#define RELOP_LT 0
#define RELOP_LE 1
#define RELOP_GT 2
#define RELOP_GE 3
#define RELOP_EQ 4
#define RELOP_NE 5

#define FL_FULLSTRING 0x00000000
#define FL_SUBSTRING 0x00000001
#define FL_PREFIX 0x00000002
#define FL_IGNORECASE 0x00010000
