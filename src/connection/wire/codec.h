#pragma once

#include <bit>
#include <cstring>
#include <optional>
#include <ranges>
#include <vector>

#include "connection/wire/bytes.h"
#include "records/record.h"

namespace ostrevan {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the wire as they are");

// Reads records one after another. The first read that does not fit fails, and so does every read after it.
class WireReader {
public:
    explicit WireReader(ByteView bytes) : rest_(bytes) {}

    // T is a record, a WireList or a number.
    template <class T>
    std::optional<T> Read() {
        // Read apart from the optional: one emptied by reset() is still copied whole, dead bytes and all.
        T value{};
        Get(value);
        if (failed_) return std::nullopt;
        return value;
    }

    template <class T>
    std::optional<std::vector<T>> ReadArray(int64_t count) {
        std::optional<std::vector<T>> values(std::in_place);
        GetArray(*values, count);
        if (failed_) values.reset();
        return values;
    }

    ByteView Rest() const { return rest_; }
    // Every read so far has succeeded, and together they used up the input.
    bool AtEnd() const { return !failed_ && rest_.empty(); }

    // Called by WIRE_FIELDS.
    template <class... Field>
    void Fields(Field&... field) {
        (Get(field), ...);
    }

private:
    // Checked before anything is allocated: counts come from the peer.
    bool Holds(int64_t count, size_t size_of_each) {
        if (count < 0 || static_cast<uint64_t>(count) > rest_.size() / size_of_each) failed_ = true;
        return !failed_;
    }

    ByteView Take(int64_t size) {
        if (!Holds(size, 1)) return {};
        const ByteView taken = rest_.first(static_cast<size_t>(size));
        rest_ = rest_.subspan(taken.size());
        return taken;
    }

    int32_t GetLength() {
        int32_t length = 0;
        Get(length);
        return length;
    }

    template <wire::Number T>
    void Get(T& number) {
        if (const ByteView bytes = Take(sizeof(T)); !bytes.empty()) std::memcpy(&number, bytes.data(), sizeof(T));
    }

    template <size_t N>
    void Get(FixedText<N>& text) {
        text = DataConvert::BytesToStr(Take(N));
    }

    void Get(std::string& text) { text = DataConvert::MarkedBytesToStr(Take(GetLength())); }

    template <class T, size_t N>
    void Get(std::array<T, N>& numbers) {
        for (T& number : numbers) Get(number);
    }

    template <class T>
    void Get(std::vector<T>& numbers) {
        GetArray(numbers, GetLength());
    }

    template <wire::Record T>
    void Get(T& record) {
        record.VisitFields(*this);
    }

    template <auto Count, class Unit>
    void Get(WireList<Count, Unit>& list) {
        Get(list.head);
        if constexpr (requires { list.head.nRst1; }) {
            if (static_cast<int32_t>(list.head.nRst1) != 0) return;
        }
        GetArray(list.units, static_cast<int64_t>(list.head.*Count));
    }

    template <class T>
    void GetArray(std::vector<T>& values, int64_t count) {
        size_t least_size = sizeof(T);
        if constexpr (wire::Record<T>) least_size = WireSize<T>();
        if (!Holds(count, least_size)) return;
        values.resize(static_cast<size_t>(count));
        for (T& value : values) Get(value);
    }

    ByteView rest_;
    bool failed_ = false;
};

// Writes records one after another.
class WireWriter {
public:
    // T is a record, a WireList or a number.
    template <class T>
    WireWriter& Write(const T& value) {
        Put(value);
        return *this;
    }

    // The elements alone, with no count before them. Bytes go in at once, since a frame may hold a megabyte of them.
    template <class Range>
    WireWriter& WriteArray(const Range& values) {
        if constexpr (std::ranges::contiguous_range<Range> &&
                      std::same_as<std::ranges::range_value_t<Range>, uint8_t>) {
            Append({std::ranges::data(values), std::ranges::size(values)}, std::ranges::size(values));
        } else {
            for (const auto& value : values) Put(value);
        }
        return *this;
    }

    Bytes Finish() { return std::move(bytes_); }

    // Called by WIRE_FIELDS.
    template <class... Field>
    void Fields(const Field&... field) {
        (Put(field), ...);
    }

private:
    // Appends exactly `size` bytes: `content`, cut or padded with zeros.
    void Append(ByteView content, size_t size);

    template <wire::Number T>
    void Put(T number) {
        Append({reinterpret_cast<const uint8_t*>(&number), sizeof(T)}, sizeof(T));
    }

    template <size_t N>
    void Put(const FixedText<N>& text) {
        Append(AsBytes(text), N);
    }

    void Put(const std::string& text);

    template <class T, size_t N>
    void Put(const std::array<T, N>& numbers) {
        WriteArray(numbers);
    }

    template <wire::Number T>
    void Put(const std::vector<T>& numbers) {
        Put(static_cast<int32_t>(numbers.size()));
        WriteArray(numbers);
    }

    template <wire::Record T>
    void Put(const T& record) {
        record.VisitFields(*this);
    }

    template <auto Count, class Unit>
    void Put(const WireList<Count, Unit>& list) {
        auto head = list.head;
        head.*Count = static_cast<std::remove_reference_t<decltype(head.*Count)>>(list.units.size());
        Put(head);
        WriteArray(list.units);
    }

    Bytes bytes_;
};

namespace DataConvert {

template <class T>
Bytes StructToByte(const T& structure) {
    return WireWriter().Write(structure).Finish();
}

template <class Range>
Bytes StructArrayToByte(const Range& structarray) {
    return WireWriter().WriteArray(structarray).Finish();
}

// Bytes after the record are ignored.
template <class T>
std::optional<T> ByteToStruct(ByteView dataBuffer) {
    return WireReader(dataBuffer).Read<T>();
}

// Also tells how many bytes the record took.
template <class T>
std::optional<T> ByteToStruct(ByteView dataBuffer, size_t& size) {
    WireReader reader(dataBuffer);
    auto structure = reader.Read<T>();
    size = dataBuffer.size() - reader.Rest().size();
    return structure;
}

template <class T>
std::optional<std::vector<T>> ByteToStructArray(ByteView dataBuffer, int64_t num) {
    return WireReader(dataBuffer).ReadArray<T>(num);
}

template <class T>
std::optional<std::vector<T>> ByteToStructArrayByOffset(ByteView buff, int64_t num, size_t offset) {
    if (offset > buff.size()) return std::nullopt;
    return ByteToStructArray<T>(buff.subspan(offset), num);
}

// As many whole numbers as the bytes hold.
template <wire::Number T>
std::vector<T> ArrayByteToVariable(ByteView bytearray) {
    return *ByteToStructArray<T>(bytearray, static_cast<int64_t>(bytearray.size() / sizeof(T)));
}

}  // namespace DataConvert

namespace ZelCmn {

template <wire::Record T>
constexpr size_t GetSizeofSimpleStructure() {
    return WireSize<T>();
}

}  // namespace ZelCmn
}  // namespace ostrevan
