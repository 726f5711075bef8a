// The address book provider's dialogs, controls and strings.
#pragma once

#define IDD_BOOK_SETUP 101
#define IDC_BOOK_DIRECTORY 1000
#define IDC_BOOK_DIRECTORY_LABEL 1001
#define IDC_BOOK_SETUP_HELP 3

#define IDD_MERGE_BOOKS 104
#define IDC_PERSONAL_BOOK 1002
#define IDC_PERSONAL_BROWSE 1003
#define IDC_AUTO_BOOK 1004
#define IDC_AUTO_BROWSE 1005
