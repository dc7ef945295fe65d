#pragma once

#include <string>

// A blank PNG of the given size, whole, so that the headless kit loads it.
void WriteBenchPng(const std::string& path, int width, int height);
