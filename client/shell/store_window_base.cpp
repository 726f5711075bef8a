#include "store_window_base.h"

IMPLEMENT_DYNAMIC(CStoreWindowBase, CMDIChildWnd)
