// A scratch file of this test program's own. ctest runs the unit tests side
// by side, one process a test, so a fixed name in the temporary folder would
// be written by two tests at once.
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

inline std::string scratchPath(const std::string& name)
{
    return testing::TempDir() + "holly-" + std::to_string(getpid()) + "-" + name;
}
