// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the fuzz targets share: a check that stops the run when an invariant
// does not hold (libFuzzer then keeps the input as a crash), and a reader that
// takes values from the front of an input and gives zeros once it runs out.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#define FUZZ_CHECK(condition, ...)                                                                           \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);               \
            std::fprintf(stderr, "  " __VA_ARGS__);                                                          \
            std::fprintf(stderr, "\n");                                                                      \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

namespace fuzz {

class ByteReader
{
public:
    ByteReader(const uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return at_ >= size_; }
    std::size_t remaining() const { return size_ - at_; }

    uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }

    uint32_t u32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(byte()) << (8 * i);
        return v;
    }

    // Up to n bytes, fewer at the end of the input.
    std::string bytes(std::size_t n)
    {
        n = n < remaining() ? n : remaining();
        std::string out(reinterpret_cast<const char *>(data_ + at_), n);
        at_ += n;
        return out;
    }

    std::string_view rest() const
    {
        return at_ < size_ ? std::string_view(reinterpret_cast<const char *>(data_ + at_), size_ - at_)
                           : std::string_view();
    }

private:
    const uint8_t *data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A short printable form of bytes for a failure message.
inline std::string Printable(std::string_view s)
{
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : s.substr(0, 64)) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    if (s.size() > 64)
        out += "...";
    return out;
}

} // namespace fuzz
