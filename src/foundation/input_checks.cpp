/*
 * Checks typed text, chaining the format rules through Require, which warns on failure and returns
 * the result, so that the first broken rule ends the chain with one warning.
 */
#include "foundation/input_checks.h"

#include <algorithm>

#include "engine/utf8.h"
#include "foundation/popups.h"
#include "tables/quest_tables.h"

namespace ostrevan {
namespace {

constexpr size_t kShortestPassword = 6;
constexpr size_t kLongestPassword = 20;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The bytes of a multi-byte UTF-8 character fall in none of these ranges.
bool IsDigitOrLetter(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool Require(bool met, MB_TEXT otherwise) {
    if (!met) Warn(otherwise);
    return met;
}

}  // namespace

namespace ZelCmn {

bool IsNumeric(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsDigit); }

bool IsNumOrLetter(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsDigitOrLetter); }

bool CheckMailFormat(std::string_view mail_str) {
    return Require(mail_str.find('@') != std::string_view::npos, MB_TEXT::MAIL_ADDRESS_WRONG) &&
           Require(mail_str.size() <= kMaxNameBytes, MB_TEXT::MAIL_ACCOUNT_TOO_LONG);
}

// Once the letters-and-digits rule has passed, each character is one byte, so size() counts
// characters: 21 letters fail only there.
bool CheckPassFormat(std::string_view pass_str) {
    return Require(utf8::Length(pass_str) >= kShortestPassword, MB_TEXT::PASS_TOO_SHORT) &&
           Require(IsNumOrLetter(pass_str), MB_TEXT::PASS_ISONLY_NUM_LETTER) &&
           Require(pass_str.size() <= kLongestPassword, MB_TEXT::PASS_TOO_LONG);
}

// A forbidden name counts only as the whole text, not as part of it.
bool IsContainBadName(std::string_view check_str) {
    return check_str.find_first_of(" \t\"") != std::string_view::npos ||
           std::ranges::find(CommonMB::BadNameList, check_str) != CommonMB::BadNameList.end();
}

}  // namespace ZelCmn
}  // namespace ostrevan
