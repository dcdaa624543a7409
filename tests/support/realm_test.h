#pragma once

#include <gtest/gtest.h>

#include <chrono>

#include "tests/support/temp_directory.h"
#include "tests/support/test_realm.h"

namespace ostrevan::test {

// A practice realm without the game's client, for the rules of its features.
class RealmTest : public testing::Test {
protected:
    void PassTime(std::chrono::seconds time) {
        now += static_cast<realm::UnixTime>(time.count());
        server.Poll();
    }

    realm::UnixTime now = 1'800'000'000;
    TempDirectory directory;
    TestRealm server{directory.path(), [this] { return now; }};
};

}  // namespace ostrevan::test
