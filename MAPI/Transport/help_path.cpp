#include "help_path.h"

std::string HelpFileBeside(const std::string& defaultHelpPath) {
  size_t cut = defaultHelpPath.rfind('\\');
  if (cut == std::string::npos) cut = defaultHelpPath.find(':');
  std::string directory = cut == std::string::npos ? std::string(".\\") : defaultHelpPath.substr(0, cut + 1);
  return directory + "CORVAN.HLP";
}
