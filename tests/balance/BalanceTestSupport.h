// Shared by the formula tests: what an enumeration error must look like.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace zorvic::balance::testing {

// Runs the call and checks it throws std::out_of_range naming the argument.
template <class Call>
void ExpectOutOfRange(Call call, const std::string& argument) {
    try {
        call();
        ADD_FAILURE() << "no std::out_of_range for " << argument;
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()), argument);
    }
}

}  // namespace zorvic::balance::testing
