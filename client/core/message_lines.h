// What a folder message list shows of its messages: the icon of a line, the line's text, the header line and
// the window title with its count.
#pragma once

#include <string>

// The icon's resource id by the read state and the priority (-1, 0, 1); a message sent by the user has its own.
int MessageIconId(bool read, long priority, bool fromMe);

// "%-15.15s   %-35.35s   %-19.19s": the name, the subject and the date text, 75 characters.
std::string MessageLineText(const char* name, const char* subject, const char* date);

// The header: the three captions padded to 12, 35 and 6 and joined with "   %s      %s   %s".
std::string MessageHeaderText(const char* name, const char* subject, const char* date);

// The 15 characters a list's title ends with while it is made.
extern const char kListTitlePlaceholder[];
// The title with its last 15 characters replaced by " - ", the count in three places, a blank and the word;
// a count of four digits or more eats into the " - ", so that the suffix stays 15 characters long.
std::string MessageListTitle(const std::string& title, long count, const std::string& word);
