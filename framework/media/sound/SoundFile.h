// Reading sound files from the file store.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The whole file; empty when it is missing, or too short to hold the WAV header that every sound file begins with.
std::vector<uint8_t> LoadSoundFile(std::string_view name);
