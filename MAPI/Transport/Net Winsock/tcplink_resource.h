// Resource ids of the network library.
#pragma once

#define IDS_TRACE_KEY 3
#define IDS_TCPLINK_TITLE 57344
