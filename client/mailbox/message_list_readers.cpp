#include "message_list_readers.h"

MessageListReaderLinks ReaderLinks;
