/*
 * Exercises a registry that keeps one current instance per service type as a bare pointer,
 * covering lookup when nothing is set, replacement, and clearing by instance or all at once.
 */
#include "platform/base/Service.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

#include "platform/services/Random.h"

namespace zorvic::platform {
namespace {

class ServiceTest : public ::testing::Test {
protected:
    // Registrations outlive a single test and point at its locals, so they are cleared before
    // another test can find them.
    ~ServiceTest() override { ServiceRegistry::ResetAll(); }
};

TEST_F(ServiceTest, AMissingServiceIsAWiringFaultNamedInTheMessage) {
    EXPECT_EQ(Service<Random>::Find(), nullptr);
    try {
        Service<Random>::Get();
        FAIL() << "Get of a missing service returned";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "service not registered: platform::Random");
    }
    EXPECT_EQ(Service<Random>::Find(), nullptr);  // nothing was made behind the caller's back
}

TEST_F(ServiceTest, UnsetClearsOnlyItsOwnInstance) {
    Random first{1}, second{2};
    Service<Random>::Set(&first);
    EXPECT_EQ(&Service<Random>::Get(), &first);
    Service<Random>::Set(&second);
    Service<Random>::Unset(&first);  // the first one going does not unregister its successor
    EXPECT_EQ(Service<Random>::Find(), &second);
    Service<Random>::Unset(&second);
    EXPECT_EQ(Service<Random>::Find(), nullptr);
    // Registered again without an Unset, so the empty lookup below can only come from ResetAll.
    Service<Random>::Set(&first);
    ServiceRegistry::ResetAll();
    EXPECT_EQ(Service<Random>::Find(), nullptr);
}

}  // namespace
}  // namespace zorvic::platform
