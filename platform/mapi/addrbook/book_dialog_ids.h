// Dialog templates and controls of the address book's own dialogs.
#pragma once

#define IDD_PICK_NAME 5110
#define IDC_PICK_LIST 5111

#define IDD_ADDRESS 5120
#define IDC_ADDRESS_ENTRIES 5121
#define IDC_ADDRESS_TO 5122
#define IDC_ADDRESS_CC 5123
#define IDC_ADDRESS_BCC 5124
#define IDC_ADDRESS_ADD_TO 5125
#define IDC_ADDRESS_ADD_CC 5126
#define IDC_ADDRESS_ADD_BCC 5127
#define IDC_ADDRESS_REMOVE 5128
