// The plays here read the driver's dump with the same reader as the cleaning
// plays; it is built into this binary from its one source.
#include "tests/venues/cleaning/dump_support.cpp"
