// The tests' driver of a running POSTDESK.EXE, for scripts (with --desktop NAME first, in the Wine desktop of
// that name, where `wine explorer /desktop=NAME` started the client):
//   postdesk_driver wait TITLE [SECONDS]           waits until the window stands (exit 1 when it does not)
//   postdesk_driver command TITLE ID               a menu command to the window
//   postdesk_driver message TITLE MESSAGE          a message (number) posted to the window
//   postdesk_driver children TITLE                 prints the titles of its MDI children, one a line
//   postdesk_driver child TITLE START [SECONDS]    waits for its MDI child whose title begins with START and
//                                                  prints that title (exit 1 when none comes)
//   postdesk_driver activate TITLE START           brings that MDI child forward
//   postdesk_driver close TITLE [SECONDS]          closes the window and waits until it is gone
#include <cstdio>
#include <cstdlib>
#include <string>

#include "window_driver.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: postdesk_driver wait|command|message|children|child|activate|close TITLE [ARG]\n");
  return 2;
}

DWORD Seconds(int argc, char** argv, int at, DWORD fallback) {
  return 1000 * (argc > at ? static_cast<DWORD>(std::atoi(argv[at])) : fallback);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::string(argv[1]) == "--desktop") {
    HDESK desktop = nullptr;
    for (int tries = 0; !desktop && tries < 600; ++tries) {  // the desktop may still be starting
      desktop = OpenDesktopA(argv[2], 0, FALSE, GENERIC_ALL);
      if (!desktop) Sleep(100);
    }
    if (!desktop || !SetThreadDesktop(desktop)) {
      std::fprintf(stderr, "postdesk_driver: no desktop \"%s\"\n", argv[2]);
      return 1;
    }
    argc -= 2;
    argv += 2;
  }
  if (argc < 3) return Usage();
  std::string verb = argv[1], title = argv[2];
  if (verb == "wait") return driver::WaitForTopWindow(title, Seconds(argc, argv, 3, 60)) ? 0 : 1;
  HWND window = driver::FindTopWindow(title);
  if (!window) {
    std::fprintf(stderr, "postdesk_driver: no window \"%s\"\n", title.c_str());
    return 1;
  }
  if (verb == "command" && argc > 3) {
    driver::Command(window, static_cast<UINT>(std::strtoul(argv[3], nullptr, 0)));
  } else if (verb == "message" && argc > 3) {
    PostMessageA(window, static_cast<UINT>(std::strtoul(argv[3], nullptr, 0)), 0, 0);
  } else if (verb == "children") {
    for (const std::string& child : driver::MdiChildTitles(window)) std::printf("%s\n", child.c_str());
  } else if ((verb == "child" || verb == "activate") && argc > 3) {
    HWND child = driver::WaitForMdiChild(window, argv[3], verb == "child" ? Seconds(argc, argv, 4, 60) : 0);
    if (!child) return 1;
    if (verb == "activate")
      driver::ActivateMdiChild(window, child);
    else
      std::printf("%s\n", driver::WindowText(child).c_str());
  } else if (verb == "close") {
    PostMessageA(window, WM_CLOSE, 0, 0);
    return driver::WaitUntilGone(window, Seconds(argc, argv, 3, 30)) ? 0 : 1;
  } else {
    return Usage();
  }
  return 0;
}
