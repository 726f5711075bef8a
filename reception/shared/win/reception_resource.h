// The resources every reception module holds for the code they share: the title, the login dialog and its
// icon. Each module's resource script includes this beside its own resource header.
#pragma once
#define IDS_MODULE_TITLE 57344
#define IDD_LOGIN 101
#define IDI_MODULE 104
#define IDC_LOGIN_NAME 1002
#define IDC_LOGIN_PASSWORD 1005
#define IDC_LOGIN_HELP 1000
