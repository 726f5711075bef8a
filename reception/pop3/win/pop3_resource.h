#pragma once
#define IDS_POP3_TITLE 57344
