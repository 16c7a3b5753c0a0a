// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

// A seedable source of single-precision values r with 0 <= r < 1.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void seed(float seed) = 0;
    virtual float next() = 0;
};

// The program's generator: a Mersenne Twister whose 32-bit outputs are mapped to [0, 1).
class UnitRandom final : public RandomSource
{
public:
    void seed(float seed) override;
    float next() override;

    // Keeps the top 24 bits, which a float holds exactly, so even the engine's largest
    // output stays below 1; a rounding standard-library distribution could reach 1.0.
    static float unitFromBits(std::uint32_t bits);

private:
    std::mt19937 engine;
};
