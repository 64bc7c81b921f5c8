// Reading the pictures the decoder tests use: the program's artwork and the test fixtures.
#pragma once

#include <string>
#include <string_view>

std::string ReadArtwork(std::string_view name);
std::string ReadFixture(std::string_view name);
