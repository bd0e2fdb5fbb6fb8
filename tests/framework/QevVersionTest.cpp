#include "framework/QevVersion.h"

#include <gtest/gtest.h>

TEST(QevVersion, Stamp) {
    EXPECT_STREQ(QevVersion(), "ZIRI 3.19941122145805");
}
