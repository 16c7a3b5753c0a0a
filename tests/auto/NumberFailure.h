// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>

// Which of AnyNumBase's errors an assignment threw, if any.
enum class Failure { None, Overflow, FloatingPoint, Conversion };

template<typename Assign> Failure failureOf(Assign assign)
{
    try {
        assign();
    } catch (const std::overflow_error &) {
        return Failure::Overflow;
    } catch (const std::range_error &) {
        return Failure::FloatingPoint;
    } catch (const std::invalid_argument &) {
        return Failure::Conversion;
    }
    return Failure::None;
}
