/*
 * Looks a byte up in a 256-entry table that is built at compile time.
 */
#include "base64_alphabet.h"

namespace {

struct Base64Table {
    signed char values[256];
    constexpr Base64Table() : values() {
        // Every byte starts as invalid; the next loop gives 64 of them their values.
        for (int i = 0; i < 256; ++i) values[i] = -1;
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
    }
};
constexpr Base64Table kBase64Table;

}  // namespace

int Base64Value(unsigned char c) { return kBase64Table.values[c]; }
