// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnitRandom.h"

#include <cstring>

void UnitRandom::seed(float seed)
{
    // Every bit of the seed counts, so seeds a fraction of a second apart differ. (Copied
    // rather than std::bit_cast, which emscripten's C++ library does not have yet.)
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof seed);
    std::memcpy(&bits, &seed, sizeof bits);
    engine.seed(bits);
}

float UnitRandom::next()
{
    // The engine's outputs are 32 bits wide, held in a wider type on some platforms.
    const std::uint32_t bits = engine();
    return unitFromBits(bits);
}

float UnitRandom::unitFromBits(std::uint32_t bits)
{
    constexpr float oneOver2To24 = 1.0f / 16777216.0f;
    return float(bits >> 8) * oneOver2To24;
}
