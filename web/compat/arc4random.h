// What the browser toolchain's C library lacks of the system's randomness: arc4random, from the
// browser's cryptographic randomness. The browser build hands it to engine/random.cpp
// (web/web.cmake), which <cstdlib> gives it on the desktop.
#pragma once

#include <unistd.h>

#include <cstdint>

inline uint32_t arc4random() {
    uint32_t value = 0;
    getentropy(&value, sizeof value);
    return value;
}
