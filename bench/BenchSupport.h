#pragma once
// What the drawing benchmarks share: a wall clock, order statistics of frame
// times, and the off-screen SDL window that the software renderer draws into.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The value below which the fraction q of the samples lie (nearest rank; 0 for none).
inline double percentile(std::vector<double> samples, double q) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    size_t rank = size_t(q * double(samples.size()));
    return samples[std::min(rank, samples.size() - 1)];
}

inline double median(std::vector<double> samples) { return percentile(std::move(samples), 0.5); }

// A window without a display whose surface the software renderer draws into
// directly (no OpenGL texture in between), with SDL's command batching on as
// it is by default; naming the render driver alone would turn batching off.
inline void useOffscreenSoftwareWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_RENDER_BATCHING", "1", 1);
}

} // namespace bench
