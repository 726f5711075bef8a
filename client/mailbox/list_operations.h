// What the list's deleting, filing, saving and finding share: the selected lines, the status text and the
// place of their dialogs beside the main window.
#pragma once

#include <string>
#include <vector>

#include "framework.h"

class CMessageEntry;

std::vector<int> SelectedLines(const CListBox& list);
void ShowStatus(UINT textId);
// The main window's top-left corner moved by the offset.
CPoint BesideMainWindow(int offsetX, int offsetY);
// The record's entry identifier bytes; empty when it has none.
std::string EntryIdBytes(const CMessageEntry* entry);
