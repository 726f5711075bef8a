#include "header_table.h"

#include "rfc822_scanner.h"

const HeaderMapping HeaderTable[kHeaderRows + 1] = {
    {"", 0x1000001E},                            // 0
    {"", 0x8182001E},                            // 1
    {"", 0x8184001E},                            // 2
    {"", 0x8185001E},                            // 3
    {"", 0x8186000B},                            // 4
    {"", 0x8187001E},                            // 5
    {"", 0x818A000B},                            // 6
    {"", 0x8189001E},                            // 7
    {"", 0x8188001E},                            // 8
    {"", 0x81801102},                            // 9
    {"", 0x818B001E},                            // 10
    {"", 0x0E060040},                            // 11
    {"", 0x00390040},                            // 12
    {"", 0x004E0040},                            // 13
    {"", 0x0C190102},                            // 14
    {"", 0x004F1102},                            // 15
    {"", 0x004C0102},                            // 16
    {"", 0x00410102},                            // 17
    {"", 0x00430102},                            // 18
    {"", 0x00450102},                            // 19
    {"", 0x00460102},                            // 20
    {"", 0x003F0102},                            // 21
    {"", 0x818C1102},                            // 22
    {"", 0x818D1102},                            // 23
    {"", 0x818E1102},                            // 24
    {"", 0x818F1102},                            // 25
    {"", 0x8190001E},                            // 26
    {"", 0x8191001E},                            // 27
    {"", 0x8192001E},                            // 28
    {"", 0x8193001E},                            // 29
    {"", 0x001C0102},                            // 30
    {"", 0x00250102},                            // 31
    {"", 0x000B0102},                            // 32
    {"Subject:", 0x0037001E},                    // 33
    {"X-MAPI-MessageFlags:", 0x0E070003},        // 34
    {"X-MAPI-MessageSize:", 0x0E080003},         // 35
    {"X-MAPI-Priority:", 0x81801102},            // 36
    {"X-MAPI-Sensitivity:", 0x81801102},         // 37
    {"X-MAPI-DisplayTo:", 0x0E04001E},           // 38
    {"X-MAPI-DisplayCc:", 0x0E03001E},           // 39
    {"X-MAPI-DisplayBcc:", 0x0E02001E},          // 40
    {"X-MAPI-ReceivedBy:", 0x0040001E},          // 41
    {"X-MAPI-MessageClass:", 0x001A001E},        // 42
    {"X-MAPI-AltRecipAllowed:", 0x0002000B},     // 43
    {"X-MAPI-DeleteAfterSubmit:", 0x0E01000B},   // 44
    {"X-MAPI-ExpiryDate:", 0x00150040},          // 45
    {"X-MAPI-DeliveryDate:", 0x0E060040},        // 46
    {"X-MAPI-Icon:", 0x0FFD0102},                // 47
    {"X-MAPI-Mini-Icon:", 0x0FFC0102},           // 48
    {"X-MAPI-SentMailEntryID:", 0x0E0A0102},     // 49
    {"X-MAPI-SenderName:", 0x0C1A001E},          // 50
    {"X-MAPI-OriginalAuthor:", 0x004D001E},      // 51
    {"X-MAPI-ReplyRecipients:", 0x0050001E},     // 52
    {"X-MAPI-SentRepresenting:", 0x0042001E},    // 53
    {"X-MAPI-RcvdRepresenting:", 0x0044001E},    // 54
    {"X-MAPI-NormalisedSubject:", 0x003D001E},   // 55
    {"X-MAPI-Security:", 0x00340003},            // 56
    {"X-MAPI-ReadReceipt:", 0x0029000B},         // 57
    {"X-MAPI-DeliveryReceipt:", 0x0023000B},     // 58
    {"X-MAPI-UpdatePAB:", 0x0E0B000B},           // 59
    {"Read-Receipt-To:", 0x81801102},            // 60
    {"Return-Receipt-To:", 0x81801102},          // 61
    {"Priority:", 0x81801102},                   // 62
    {"Sensitivity:", 0x81801102},                // 63
    {"Resent-To:", 0x81801102},                  // 64
    {"To:", 0x81801102},                         // 65
    {"Apparently-To:", 0x81801102},              // 66
    {"Resent-cc:", 0x81801102},                  // 67
    {"Cc:", 0x81801102},                         // 68
    {"Resent-bcc:", 0x81801102},                 // 69
    {"Bcc:", 0x81801102},                        // 70
    {"Resent-Reply-To:", 0x81801102},            // 71
    {"Reply-To:", 0x81801102},                   // 72
    {"From:", 0x81801102},                       // 73
    {"Resent-From:", 0x81801102},                // 74
    {"Sender:", 0x81801102},                     // 75
    {"Resent-Sender:", 0x81801102},              // 76
    {"Date:", 0x81801102},                       // 77
    {"Resent-Date:", 0x81801102},                // 78
    {"References:", 0x81801102},                 // 79
    {"In-Reply-To:", 0x81801102},                // 80
    {"Resent-Message-ID:", 0x81801102},          // 81
    {"Message-ID:", 0x81801102},                 // 82
    {"Received:", 0x81801102},                   // 83
    {"MIME-Version:", 0x81801102},               // 84
    {"Content-Type:", 0x81801102},               // 85
    {"Content-Transfer-Encoding:", 0x81801102},  // 86
    {"Content-ID:", 0x81801102},                 // 87
    {"Content-Description:", 0x81801102},        // 88
    {"Keywords:", 0x81801102},                   // 89
    {"Comments:", 0x81801102},                   // 90
    {"Encrypted:", 0x81801102},                  // 91
    {"Return-Path:", 0x81801102},                // 92
    {"Content-Type:", 0},                        // 93
    {"Content-Transfer-Encoding:", 0},           // 94
    {"Content-ID:", 0},                          // 95
    {"Content-Description:", 0},                 // 96
    {"", 0},
};

int FindHeaderRow(const char* name) {
  for (int row = 0; row < kHeaderRows; ++row) {
    if (HeaderTable[row].name[0] != '\0' && SameTextNoCase(HeaderTable[row].name, name)) return row;
  }
  return -1;
}
