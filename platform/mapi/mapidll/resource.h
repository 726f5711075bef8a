#pragma once

#define IDD_LOGON 100
#define IDC_LOGON_USERS 101
#define IDC_LOGON_PASSWORD 102
