// The caption and style of the boxes the provider shows for its modules.
#pragma once
#include <string>

enum class ModuleBoxKind { kWarning, kError };

// "<title> Warning <code>" or "<title> Error <code>", with at most 30 characters of the title.
std::string ModuleBoxCaption(const std::string& title, ModuleBoxKind kind, int code);

// The message box style: OK, the kind's icon, and system-modal when no owner window is known.
unsigned ModuleBoxStyle(ModuleBoxKind kind, bool hasOwner);
