#include "module_box.h"

#include <cstdio>

namespace {

// The message box style bits, as the Windows headers give them.
constexpr unsigned kOk = 0x00000000;
constexpr unsigned kExclamationIcon = 0x00000030;
constexpr unsigned kInformationIcon = 0x00000040;
constexpr unsigned kSystemModal = 0x00001000;

}  // namespace

std::string ModuleBoxCaption(const std::string& title, ModuleBoxKind kind, int code) {
  char caption[64];
  snprintf(caption, sizeof caption, kind == ModuleBoxKind::kWarning ? "%.30s Warning %d" : "%.30s Error %d",
           title.c_str(), code);
  return caption;
}

unsigned ModuleBoxStyle(ModuleBoxKind kind, bool hasOwner) {
  unsigned icon = kind == ModuleBoxKind::kWarning ? kInformationIcon : kExclamationIcon;
  return kOk | icon | (hasOwner ? 0 : kSystemModal);
}
