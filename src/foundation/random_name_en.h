#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace ostrevan {

class TableText;

// Makes names like "Edmund.Ashford" from a table of family names, male given names and female given names.
class RandomNameEn {
public:
    RandomNameEn(const TableText& library, uint32_t seed) : m_na(library), m_rand(seed) {}

    // Empty when the table lacks a column that is needed.
    std::string gen(bool isBoy, bool isRandSex);

private:
    const TableText& m_na;
    std::mt19937 m_rand;
};

namespace ZelCmn {

// Empty while the table of names cannot be read.
std::string GetRandomNameEn(bool isboy, bool isRandSex);

}  // namespace ZelCmn
}  // namespace ostrevan
