// Resource and command ids of the framework's window tests and their demonstration program.
#pragma once
#define IDR_MAIN 100
#define IDR_CHILD 200
#define IDR_NOTE 300
#define IDB_TOOLS 400
#define IDB_TOOLS_ALT 401
#define IDD_DATA 500
#define IDC_NAME 501
#define IDC_COUNT 502
#define IDC_AMOUNT 503
#define IDC_TOTAL 504
#define IDC_KEEP 505
#define IDC_DAILY 506
#define IDC_WEEKLY 507
#define ID_CMD_VIEW 1001
#define ID_CMD_CHILD 1002
#define ID_CMD_DOC 1003
#define ID_CMD_MAIN 1004
#define ID_CMD_APP 1005
#define ID_CMD_TOGGLED 1006
#define ID_CMD_NOBODY 1007
#define ID_CMD_DATA 1008
