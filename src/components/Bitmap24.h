#pragma once
// The work bitmap every stretch, filter and colour effect works on: 24 bits a pixel in the
// order blue, green, red, rows top-down, each row padded to a multiple of 4 bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <sys/mman.h>

namespace lumadesk {

class Bitmap24 {
public:
    Bitmap24() = default;
    // The pixels of a new bitmap are not cleared; call fill() when they must be.
    Bitmap24(int width, int height) { allocate(width, height); }

    Bitmap24(const Bitmap24& other) { *this = other; }
    Bitmap24& operator=(const Bitmap24& other)
    {
        if (this != &other) {
            allocate(other.width_, other.height_);
            if (size())
                std::memcpy(data_.get(), other.data_.get(), size());
        }
        return *this;
    }
    Bitmap24(Bitmap24&& other) noexcept { swap(other); }
    Bitmap24& operator=(Bitmap24&& other) noexcept
    {
        Bitmap24 tmp(std::move(other));
        swap(tmp);
        return *this;
    }

    void allocate(int width, int height)
    {
        if (width < 0 || height < 0)
            throw std::invalid_argument("Bitmap24: negative size");
        const std::size_t stride = strideFor(width);
        const std::size_t bytes = stride * static_cast<std::size_t>(height);
        if (bytes != size() || !data_) {
            data_ = Pixels(AllocatePixels(bytes));
        }
        width_ = width;
        height_ = height;
        stride_ = stride;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    std::size_t stride() const { return stride_; }
    std::size_t size() const { return stride_ * static_cast<std::size_t>(height_); }

    std::uint8_t* bits() { return data_.get(); }
    const std::uint8_t* bits() const { return data_.get(); }
    std::uint8_t* row(int y) { return data_.get() + stride_ * static_cast<std::size_t>(y); }
    const std::uint8_t* row(int y) const
    {
        return data_.get() + stride_ * static_cast<std::size_t>(y);
    }
    std::uint8_t* pixel(int x, int y) { return row(y) + 3 * static_cast<std::size_t>(x); }
    const std::uint8_t* pixel(int x, int y) const
    {
        return row(y) + 3 * static_cast<std::size_t>(x);
    }

    // Fills every pixel (and the row padding) with one colour given as blue, green, red.
    void fill(std::uint8_t b, std::uint8_t g, std::uint8_t r)
    {
        for (int y = 0; y < height_; ++y) {
            std::uint8_t* p = row(y);
            for (int x = 0; x < width_; ++x, p += 3) {
                p[0] = b;
                p[1] = g;
                p[2] = r;
            }
            std::memset(p, 0, stride_ - 3 * static_cast<std::size_t>(width_));
        }
    }

    // Compares the pixels only, never the padding bytes.
    friend bool operator==(const Bitmap24& a, const Bitmap24& b)
    {
        if (a.width_ != b.width_ || a.height_ != b.height_)
            return false;
        for (int y = 0; y < a.height_; ++y)
            if (std::memcmp(a.row(y), b.row(y), 3 * static_cast<std::size_t>(a.width_)) != 0)
                return false;
        return true;
    }

    static std::size_t strideFor(int width)
    {
        return (3 * static_cast<std::size_t>(width) + 3) & ~static_cast<std::size_t>(3);
    }

    void swap(Bitmap24& other) noexcept
    {
        std::swap(width_, other.width_);
        std::swap(height_, other.height_);
        std::swap(stride_, other.stride_);
        std::swap(data_, other.data_);
    }

private:
    struct FreePixels {
        void operator()(std::uint8_t* p) const { std::free(p); }
    };
    using Pixels = std::unique_ptr<std::uint8_t[], FreePixels>;

    // A full-size picture is tens of megabytes written once from start to end; backing it with
    // huge pages saves most of the page faults that otherwise cost as much as the decode.
    static std::uint8_t* AllocatePixels(std::size_t bytes)
    {
        if (bytes == 0)
            return nullptr;
        constexpr std::size_t kHugePage = std::size_t(2) << 20;
        void* p = nullptr;
        if (bytes >= 4 * kHugePage) {
            const std::size_t rounded = (bytes + kHugePage - 1) & ~(kHugePage - 1);
            p = std::aligned_alloc(kHugePage, rounded);
            if (p)
                madvise(p, rounded, MADV_HUGEPAGE);
        } else {
            p = std::malloc(bytes);
        }
        if (!p)
            throw std::bad_alloc();
        return static_cast<std::uint8_t*>(p);
    }

    int width_ = 0;
    int height_ = 0;
    std::size_t stride_ = 0;
    Pixels data_;
};

} // namespace lumadesk
