#pragma once

#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "support/TestTables.h"

namespace dusk {

/// For the tests of the loaders, which all write some rows, load them, and look at the records and the log.
class Loaded : public testing::Test {
protected:
    TestTables tables;
    LogCapture log;
};

}  // namespace dusk
