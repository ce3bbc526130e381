#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace Testing {

/// What a shell command prints. The test fails when the command does.
inline std::string outputOf(const std::string& command) {
    std::string output;
    std::FILE* pipe = popen(command.c_str(), "r");
    for (int byte = std::fgetc(pipe); byte != EOF; byte = std::fgetc(pipe)) output += static_cast<char>(byte);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

}  // namespace Testing
