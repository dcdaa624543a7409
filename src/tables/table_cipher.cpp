/*
 * Scrambles table text and restores it through CSM, working in place on by-value copies of text
 * and key, so the caller's strings stay as they were.
 */
#include "tables/table_cipher.h"

#include <cstdint>
#include <span>

#include "connection/wire/scrambler.h"

namespace ostrevan {
namespace {

std::span<uint8_t> Writable(std::string& text) { return {reinterpret_cast<uint8_t*>(text.data()), text.size()}; }

}  // namespace

std::string ScrambleTable(std::string text, std::string key) {
    CSM::encode2(Writable(text), Writable(key));
    return text;
}

std::string UnscrambleTable(std::string scrambled, std::string key) {
    CSM::decode2(Writable(scrambled), Writable(key));
    return scrambled;
}

}  // namespace ostrevan
