#pragma once

#include <string>

namespace ostrevan {

// A table file as it is served and cached, and back. Each file starts from a fresh copy of the table key.
std::string ScrambleTable(std::string text, std::string key);
std::string UnscrambleTable(std::string scrambled, std::string key);

}  // namespace ostrevan
