/*
 * Forwards clock and random calls to the C and C++ libraries, and keeps the one instance in use in
 * a function-local static that setSystemServices can swap.
 */
#include "engine/base/SystemServices.h"

#include <chrono>
#include <cstdlib>
#include <random>

namespace eng {

int64_t SystemServices::currentTimeMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::time_t SystemServices::now() { return std::time(nullptr); }

std::tm SystemServices::localTime() {
    // Goes through the virtual now(), so a replacement that overrides only now() also changes the
    // local time.
    std::time_t t = now();
    std::tm result{};
    localtime_r(&t, &result);
    return result;
}

void SystemServices::seedRandom48(long seed) { srand48(seed); }
long SystemServices::random48() { return lrand48(); }

uint32_t SystemServices::nonDeterministicRandom() {
    static std::random_device device;
    return static_cast<uint32_t>(device());
}

namespace {
std::unique_ptr<SystemServices>& current() {
    static std::unique_ptr<SystemServices> services = std::make_unique<SystemServices>();
    return services;
}
} // namespace

SystemServices& systemServices() { return *current(); }

std::unique_ptr<SystemServices> setSystemServices(std::unique_ptr<SystemServices> services) {
    if (!services) services = std::make_unique<SystemServices>();
    // After the swap the parameter holds the previous services. References obtained earlier from
    // systemServices() point to that object and last only as long as the caller keeps the returned
    // pointer.
    std::swap(current(), services);
    return services;
}

} // namespace eng
