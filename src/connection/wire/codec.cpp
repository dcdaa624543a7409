/*
 * Appends byte runs to the writer's buffer, where resize supplies the zero padding, and writes a
 * text after its 32-bit byte count.
 */
#include "connection/wire/codec.h"

#include <algorithm>

namespace ostrevan {

void WireWriter::Append(ByteView content, size_t size) {
    const size_t start = bytes_.size();
    bytes_.resize(start + size);
    std::copy_n(content.data(), std::min(content.size(), size), bytes_.data() + start);
}

void WireWriter::Put(const std::string& text) {
    Put(static_cast<int32_t>(text.size()));
    Append(AsBytes(text), text.size());
}

}  // namespace ostrevan
