#include "UnitRandom.h"

#include <bit>

void UnitRandom::seed(float seed)
{
    // Every bit of the seed counts, so seeds a fraction of a second apart differ.
    engine.seed(std::bit_cast<std::uint32_t>(seed));
}

float UnitRandom::next()
{
    return unitFromBits(std::uint32_t(engine()));
}

float UnitRandom::unitFromBits(std::uint32_t bits)
{
    constexpr float oneOver2To24 = 1.0f / 16777216.0f;
    return float(bits >> 8) * oneOver2To24;
}
