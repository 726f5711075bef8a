// POSTDESK.EXE's resource, command, string and window ids: one header for the whole program.
#pragma once

// Frames, templates, menus, accelerators, bitmaps and icons.
#define IDR_MAINFRAME 3500      // main window: menu, accelerators, program icon, program title, toolbar bitmap
#define IDR_COMPOSE 3504        // compose window template
#define IDR_READ 3506           // read window template
#define IDR_UNUSED_READ 3512    // a read document string no template uses
#define IDR_FORM 3513           // form window template
#define IDR_SIGNATURE 3516      // signature window template
#define IDR_MESSAGE_LIST 3526   // message list frame
#define IDI_STORE_WINDOW 3522   // the store window's class icon
#define IDI_FOLDER_CLOSED 3508  // folder tree rows
#define IDI_FOLDER_OPEN 3514
#define IDI_SENT_MAIL 3540
#define IDB_TOOLBAR_NEW_MAIL 3530

// Dialogs.
#define IDD_ABOUT 3006
#define IDD_SPLASH 3010
#define IDD_TAB_STOPS 3012
#define IDC_ABOUT_MEMORY 2000
#define IDC_ABOUT_COPROCESSOR 2003
#define IDC_ABOUT_DISK 2004
#define IDC_LOGO_BUTTON 2017
#define IDC_ACCESS_CODE_EDIT 500
#define IDC_CONFIRM_TEXT 31

// Commands of the main menu, the toolbar and the windows.
#define ID_PAGE_SETUP 800
#define ID_SET_PRINTER_FONT 802
#define ID_NEXT 804
#define ID_PREVIOUS 806
#define ID_NEW_MESSAGE 810
#define ID_TASKS 812
#define ID_HELP_CONTENTS 814
#define ID_HELP_SEARCH 816
#define ID_HELP_HOW_TO 818
#define ID_OPEN_FOLDER 822
#define ID_COMPOSE_OPTIONS 828
#define ID_READ_OPTIONS 830
#define ID_REPLY_OPTIONS 832
#define ID_ENVIRONMENT 834
#define ID_ADDRESS_BOOK 836
#define ID_SEND 838
#define ID_FORMS 840
#define ID_REPLY_SENDER 842
#define ID_REPLY_SENDER_INCLUDE 844
#define ID_REPLY_ALL 846
#define ID_REPLY_ALL_INCLUDE 848
#define ID_FORWARD 852
#define ID_OPEN_MESSAGE 854
#define ID_NEW_MAIL_CHECK 856
#define ID_DELETE 860
#define ID_SIGNATURES 868
#define ID_INSERT_FROM_FILE 870
#define ID_MIRROR_DISPLAY_FONT 872
#define ID_WINDOW_FOLDER_LIST 876
#define ID_SET_FONT 878
#define ID_SET_TAB_STOPS 880
#define ID_WORD_WRAP 882
#define ID_OPEN_DEFAULT_STORE 884
#define ID_CREATE_FOLDER 888
#define ID_COPY_FOLDER 890
#define ID_MOVE_FOLDER 892
#define ID_DELETE_FOLDER 894
#define ID_RENAME_FOLDER 896
#define ID_FORWARD_OPTIONS 898
#define ID_DELETE_MESSAGES 900
#define ID_SAVE_AS_TEXT 902
#define ID_SAVE_TO_FOLDER 904
#define ID_ABORT_SEND 906
#define ID_DESELECT_ALL 908
#define ID_REPLY 364
#define ID_SYSTEM_NEW_MAIL 0x3010  // the system menu's "&New Mail ?"

// Strings.
#define IDS_PROGRAM_TITLE 3500
#define IDS_FRAMEWORK_TITLE 57344
#define IDS_DISK_FREE 3956
#define IDS_DISK_UNAVAILABLE 3958
#define IDS_NO_COPROCESSOR 3960
#define IDS_COPROCESSOR 3962
#define IDS_MEMORY_FREE 3964
#define IDS_NONE 4009
#define IDS_FONT_FAILED 4028
#define IDS_CANT_OPEN_WINDOW 4042
#define IDS_ALREADY_RUNNING 4047
#define IDS_MESSAGES 4132
#define IDS_READY 4214
#define IDS_COPYING 4216
#define IDS_OPENING_STORE 4227
#define IDS_PLEASE_WAIT 4238
#define IDS_PROFILE_INFORMATION 4360
#define IDS_UNSAVED_WINDOWS 4650

// The message text view's strings.
#define IDS_NO_PRINTER_DC 4000
#define IDS_NO_PRINTER_DEFAULTS 4001
#define IDS_LABEL_TO 4006
#define IDS_LABEL_SUBJECT 4007
#define IDS_LABEL_CC 4008
#define IDS_LABEL_FROM 4010
#define IDS_LABEL_DATE 4011
#define IDS_TEXT_EXTENSION 4016
#define IDS_CANT_CREATE_FILE 4017
#define IDS_CANT_OPEN_FILE 4026  // the same string as the task editor's IDS_TASK_CANT_OPEN_FILE

// Source module names of the fault boxes.
#define IDS_MODULE_DIALOGS 4600
#define IDS_MODULE_MSTORE 4602
#define IDS_MODULE_FRMVIEW 4604
#define IDS_MODULE_COMPFRM 4606
#define IDS_MODULE_READFRM 4608
#define IDS_MODULE_SIGNATURE 4610
#define IDS_MODULE_MESSLIST 4612
#define IDS_MODULE_UTILS 4614
#define IDS_MODULE_MAINWIN 4616
#define IDS_MODULE_APPLICATION 4618
#define IDS_MODULE_TASKS 4620
#define IDS_MODULE_ADDRESS 4622
#define IDS_MODULE_ABOUTBOX 4624
#define IDS_MODULE_DOC 4626
#define IDS_MODULE_STDAFX 4628
#define IDS_MODULE_TABSTOP 4630
#define IDS_MODULE_MAPIFC 4632
#define IDS_MODULE_PAGESET 4634
#define IDS_MODULE_FORM 4636
#define IDS_MODULE_ATTACHMENTS 4638

// Page setup: dialog, fields and the header and footer tokens.
#define IDD_PAGE_SETUP 3008
#define IDC_PAGE_HEADER 2008
#define IDC_PAGE_FOOTER 2009
#define IDS_TOKEN_NAME 4380
#define IDS_TOKEN_DATE 4382
#define IDS_TOKEN_CURR_TIME 4384
#define IDS_TOKEN_PAGE_NUM 4386
#define IDS_TOKEN_SUBJECT 4388
#define IDS_TOKEN_TO 4390
#define IDS_TOKEN_CC 4392

// Task editor: the dialogs' controls and texts.
#define IDC_TASK_NAME 296
#define IDC_TASK_SUMMARY 298
#define IDC_TASK_ADD 314
#define IDC_TASK_RESET 330
#define IDC_TASK_EDIT 331
#define IDC_TASK_ACTIVATE 334
#define IDC_TASK_SET_ACTION 338
#define IDC_TASK_SET_EVENT 340
#define IDC_TASK_MATCHES 3000
#define IDC_TASK_ACTIONS 3002
#define IDC_TASK_EVENTS 3004
#define IDC_TASK_CONFIRM_TEXT 31
#define IDC_TASK_EVERY 3100
#define IDC_TASK_MINUTES 3101
#define IDC_TASK_AT 3102
#define IDC_TASK_HOUR 3103
#define IDC_TASK_MINUTE 3104
#define IDC_TASK_SECOND 3105
#define IDC_TASK_DAY 3110
#define IDC_TASK_MONTH 3111
#define IDC_TASK_YEAR 3112
#define IDC_TASK_IS_EQUAL 3113
#define IDC_TASK_IS_LESS 3114
#define IDC_TASK_IS_GREATER 3115
#define IDC_TASK_AND 3116
#define IDC_TASK_OR 3117
#define IDC_TASK_FIELD_LABEL 3120
#define IDC_TASK_SEARCH_TEXT 3121
#define IDC_TASK_CONTAINS 3122
#define IDC_TASK_CONTAINED_BY 3123
#define IDC_TASK_EQUAL_TO 3124
#define IDC_TASK_NOT_EQUAL_TO 3125
#define IDC_TASK_CONDITIONS 3130
#define IDC_TASK_CONFIRM_DELETES 3140
#define IDC_TASK_PATH_LABEL 3150
#define IDC_TASK_PATH 3151
#define IDC_TASK_BROWSE 3152
#define IDC_TASK_FUNCTION 3153
#define IDS_TASK_NEW 3996
#define IDS_TASK_EDIT 3998
#define IDS_TASK_EVENT_FIRST 4048   // New Mail .. User
#define IDS_TASK_MATCH_FIRST 4052   // Date .. Message Text
#define IDS_TASK_ACTION_FIRST 4057  // Re-Send .. DDE
#define IDS_TASK_FORWARD_TO 4067
#define IDS_TASK_ENTER_FILENAME 4068
#define IDS_TASK_SEARCH_FOR 4069
#define IDS_TASK_MONTH_FIRST 4070  // January .. December
#define IDS_TASK_ON 4083
#define IDS_TASK_WHEN 4084
#define IDS_TASK_REPLACE_FILE 4094
#define IDS_TASK_SET_EVENT 4096
#define IDS_TASK_AND 4100
#define IDS_TASK_OR 4102
#define IDS_TASK_SET_ACTION 4108
#define IDS_TASK_CALL 4112
#define IDS_TASK_SPECIFY_EXE 4120
#define IDS_TASK_INVALID_DATE 4122
#define IDS_TASK_FILE_NOT_FOUND 4124
#define IDS_TASK_FILE_DAMAGED 4126
#define IDS_TASK_NO_MORE_CONDITIONS 4128
#define IDS_TASK_ELLIPSIS 4130
#define IDS_TASK_EVERY 4196
#define IDS_TASK_MINUTES 4198
#define IDS_TASK_EXE_PATH 4336
#define IDS_TASK_NO_SUCH_CONDITION 4343
#define IDS_TASK_CANT_OPEN_FILE 4026
#define IDS_TASK_INVALID_NAME 4430
#define IDS_TASK_INVALID_PATH 4432

// The client's private window messages (WM_USER = 0x400).
#define WM_CLIENT_RESTORE 0x65E            // posted to a list or store window: restore it
#define WM_CLIENT_SIGNATURES_CHANGED 0x660  // sent to every descendant of a window
#define WM_CLIENT_TABLE_CHANGED 0x676      // sent to a message list: table notifications
#define WM_CLIENT_READERS_REFRESH 0x67E    // sent to every descendant of the main window; wParam: a list window
#define WM_CLIENT_STORE_NEW_MAIL 0x684     // sent to the store window: new-mail notifications
#define WM_CLIENT_NEW_MAIL 0x687           // posted to the main window: new mail arrived
