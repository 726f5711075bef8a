// The transport setup dialog and its controls.
#pragma once

#define IDD_TRANSPORT_SETUP 109
#define IDC_RECV_LIST 1020
#define IDC_SEND_LIST 1021
#define IDC_REAL_NAME 1022
#define IDC_NET_LIST 1024
#define IDC_NET_SETUP 1027
#define IDC_SEND_SETUP 1029
#define IDC_RECV_SETUP 1030
#define IDC_MAIL_ADDRESS 1018
#define IDC_PC_NAME 1031
#define IDC_SETUP_HELP 1000
