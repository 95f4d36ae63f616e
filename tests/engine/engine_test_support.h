#pragma once

// Small helpers shared by the engine tests.

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <string_view>

#include "solver_engine/cards.h"
#include "solver_engine/range.h"

namespace tarvena::testing_support {

// Every pocket at weight 1.
inline RangeWeights full_range()
{
    RangeWeights weights{};
    weights.fill(1.0f);
    return weights;
}

// "AhKhQh", "AhKhQh2c" or "AhKhQh2c3d" -> BoardCards (turn and river kNoCard when absent).
inline BoardCards board_of(std::string_view text)
{
    BoardCards board{kNoCard, kNoCard, kNoCard, kNoCard, kNoCard};
    for (std::size_t i = 0; i * 2 < text.size() && i < 5; ++i)
        board[i] = parse_card(text.substr(2 * i, 2));
    return board;
}

// Expects `call` to throw exactly an `Error` carrying `message`.
template <typename Error, typename Call> void expect_error(Call call, const std::string &message)
{
    try {
        call();
        ADD_FAILURE() << "expected an error: " << message;
    } catch (const Error &error) {
        EXPECT_EQ(error.what(), message);
    } catch (const std::exception &error) {
        ADD_FAILURE() << "wrong error kind for '" << message << "': " << error.what();
    }
}

} // namespace tarvena::testing_support
