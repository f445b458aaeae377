#pragma once
// What the PNG and JPEG targets check of any bytes: read from memory and from a file
// (as the layout reads the size), the decoder gives the same size, never more than
// the limits, and pixels of that size or a refusal.

#include <cstddef>
#include <cstdint>

namespace scrubfuzz {

void checkPictureBytes(const char* target, const uint8_t* data, size_t size);

} // namespace scrubfuzz
