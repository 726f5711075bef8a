/*
 * Defines the one ViewServices object, whose pointers start out null.
 */
#include "view_services.h"

FrameViewServices ViewServices;
