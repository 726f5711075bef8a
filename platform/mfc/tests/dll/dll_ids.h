#pragma once
#define IDD_DLL_DATA 500  // the same number as the program's data dialog: the DLL must use its own
#define IDC_NUMBER 601
