// PNG files through the picture decoder (see PictureBytes.h for what is checked).

#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/PictureBytes.h"

SCRUB_FUZZ_TARGET(png) { scrubfuzz::checkPictureBytes("png", data, size); }
