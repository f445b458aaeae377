#pragma once
// Clocks and random sources of the C library and the operating system,
// behind one replaceable object so that tests can fix the date or force a draw.

#include <cstdint>
#include <ctime>
#include <memory>

namespace eng {

class SystemServices {
public:
    virtual ~SystemServices() = default;

    // Milliseconds since the Unix epoch from the system clock.
    virtual int64_t currentTimeMillis();
    // Seconds since the Unix epoch, as time() gives it.
    virtual std::time_t now();
    // The local calendar time of now().
    virtual std::tm localTime();

    // The process's 48-bit generator behind lrand48.
    virtual void seedRandom48(long seed);
    virtual long random48();

    // A 32-bit draw from the system's non-deterministic source.
    virtual uint32_t nonDeterministicRandom();
};

// The services in use; defaults to the real clock and generators.
SystemServices& systemServices();
// Installs a replacement (for tests); nullptr restores the default. Returns the previous one.
std::unique_ptr<SystemServices> setSystemServices(std::unique_ptr<SystemServices> services);

} // namespace eng
