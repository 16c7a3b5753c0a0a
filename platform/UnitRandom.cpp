#include "UnitRandom.h"

#include <bit>

void UnitRandom::seed(float seed)
{
    // Every bit of the seed counts, so seeds a fraction of a second apart differ.
    engine.seed(std::bit_cast<std::uint32_t>(seed));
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
