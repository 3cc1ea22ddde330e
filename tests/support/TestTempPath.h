#pragma once

#include <string>

// A path in the test temporary folder that belongs to the running test alone: its suite, its name
// (with a parameterised instance's index) and the process are in the file name, because ctest runs
// the instances of one test side by side and each must read back what it wrote.
std::string TestTempPath(const std::string& what);
