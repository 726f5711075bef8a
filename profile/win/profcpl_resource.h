// The applet's resources: its icon, dialogs, controls and strings.
#pragma once

#define IDI_PROFCPL 102

#define IDD_CONFIGURE 103
#define IDD_LOGON 104
#define IDD_NEW_USER 106
#define IDD_PASSWORD_VALIDATION 107

#define IDC_HELP_BUTTON 1000

// The logon dialog.
#define IDC_LOGON_NAME 1009
#define IDC_LOGON_PASSWORD 1010

// The new-user dialog.
#define IDC_NEW_USER_DIRECTORY 1028

// The configuration dialog.
#define IDC_STORE_SETUP 1005
#define IDC_BOOK_SETUP 1006
#define IDC_TRANSPORT_SETUP 1007
#define IDC_PASSWORD 1008
#define IDC_STORE_REMOVE 1012
#define IDC_BOOK_REMOVE 1013
#define IDC_TRANSPORT_REMOVE 1015
#define IDC_STORE_LIST 1017
#define IDC_BOOK_LIST 1018
#define IDC_TRANSPORT_LIST 1019
#define IDC_ADD 1020
#define IDC_DEFAULT_STORE 1025
#define IDC_SET_DEFAULT 1026

// The password validation dialog.
#define IDC_VALIDATION_PASSWORD 1029

#define IDS_NOT_AVAILABLE 1
#define IDS_CAPTION 2
#define IDS_USERS_FILE 3
#define IDS_PROFILE_FILE 4
#define IDS_USERS_SECTION 5
#define IDS_DESCRIPTION 6
#define IDS_APPLET_NAME 57344
