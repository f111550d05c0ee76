/*
 * Checks a console of named actions: registering a taken name swaps the callback but keeps its
 * place in the list, and running or removing a name tells whether it was known.
 */
#include "platform/services/DebugConsole.h"

#include <gtest/gtest.h>

namespace zorvic::platform {
namespace {

TEST(DebugConsoleTest, ActionsKeepTheirOrderAndReplaceByName) {
    DebugConsole console;
    std::string ran;
    console.RegisterAction("Add resources", [&] { ran += "a"; });
    console.RegisterAction("Speed x2", [&] { ran += "b"; });
    console.RegisterAction("Add resources", [&] { ran += "c"; });
    ASSERT_EQ(console.Actions().size(), 2u);
    EXPECT_EQ(console.Actions()[0].name, "Add resources");
    EXPECT_TRUE(console.Run("Add resources"));
    EXPECT_EQ(ran, "c");
    EXPECT_FALSE(console.Run("Nope"));
    EXPECT_TRUE(console.Unregister("Speed x2"));
    EXPECT_FALSE(console.Unregister("Speed x2"));
    EXPECT_EQ(console.Actions().size(), 1u);
}

TEST(DebugConsoleTest, AnActionMayRemoveItselfWhileRunning) {
    DebugConsole console;
    int runs = 0;
    console.RegisterAction("Once", [&] {
        ++runs;
        // This drops the entry whose callback is still executing, so Run must not rely on that
        // entry afterwards.
        console.Unregister("Once");
    });
    EXPECT_TRUE(console.Run("Once"));
    EXPECT_FALSE(console.Run("Once"));
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace zorvic::platform
