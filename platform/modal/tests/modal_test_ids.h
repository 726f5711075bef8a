#pragma once
#define IDD_PROBE 101
#define IDC_NAME 1001
#define IDC_KEEP 1002
#define IDC_DAILY 1003
#define IDC_WEEKLY 1004
#define IDC_FOLDER 1005
