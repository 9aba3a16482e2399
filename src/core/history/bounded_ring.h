// A double-ended ring of plain values with a fixed largest capacity. It
// grows by doubling as values come, and a growth that cannot get its
// memory is an answer (false), never an abort: the owner then makes room
// by dropping values from the front. Memory comes from std::malloc, whose
// failure is a null pointer in every build, also where C++ exceptions
// cannot be caught (the browser's module).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace vullo {

template <class T>
class BoundedRing {
    static_assert(std::is_trivially_copyable_v<T>, "values are copied as bytes");

public:
    explicit BoundedRing(std::size_t maxCapacity) : max_(maxCapacity) {}
    ~BoundedRing() { std::free(data_); }

    BoundedRing(const BoundedRing& other) : max_(other.max_) { copyFrom(other); }
    BoundedRing& operator=(const BoundedRing& other) {
        if (this != &other) {
            BoundedRing copy(other);
            swap(copy);
        }
        return *this;
    }
    BoundedRing(BoundedRing&& other) noexcept : max_(other.max_) { swap(other); }
    BoundedRing& operator=(BoundedRing&& other) noexcept {
        swap(other);
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::size_t capacity() const { return capacity_; }
    std::size_t maxCapacity() const { return max_; }

    // Makes room for n more values, growing when it must; false when the
    // ring is at its largest capacity or the memory is not there.
    bool makeRoom(std::size_t n) {
        while (capacity_ - size_ < n)
            if (!grow()) return false;
        return true;
    }

    // Precondition: room for one more (makeRoom()).
    void pushBack(const T& value) { data_[(head_ + size_++) % capacity_] = value; }
    // Precondition: at least n values.
    void popFront(std::size_t n = 1) {
        head_ = (head_ + n) % std::max<std::size_t>(capacity_, 1);
        size_ -= n;
    }
    void popBack(std::size_t n = 1) { size_ -= n; }
    void clear() { head_ = size_ = 0; }

    // The i-th value from the front; precondition: i < size().
    T& operator[](std::size_t i) { return data_[(head_ + i) % capacity_]; }
    const T& operator[](std::size_t i) const { return data_[(head_ + i) % capacity_]; }
    T& back() { return (*this)[size_ - 1]; }
    const T& back() const { return (*this)[size_ - 1]; }

    // The bytes the ring holds for its values.
    std::size_t bytes() const { return capacity_ * sizeof(T); }

private:
    static constexpr std::size_t firstCapacity = 64;

    bool grow() {
        const std::size_t wanted = std::min(std::max(firstCapacity, capacity_ * 2), max_);
        if (wanted <= capacity_) return false;
        T* fresh = static_cast<T*>(std::malloc(wanted * sizeof(T)));
        if (!fresh) return false;
        copyInOrder(fresh);
        std::free(data_);
        data_ = fresh;
        capacity_ = wanted;
        head_ = 0;
        return true;
    }

    // The values, front first, to the start of `to`.
    void copyInOrder(T* to) const {
        if (size_ == 0) return;
        const std::size_t first = std::min(size_, capacity_ - head_);
        std::memcpy(static_cast<void*>(to), data_ + head_, first * sizeof(T));
        std::memcpy(static_cast<void*>(to + first), data_, (size_ - first) * sizeof(T));
    }

    void copyFrom(const BoundedRing& other) {
        if (other.size_ == 0) return;
        data_ = static_cast<T*>(std::malloc(other.size_ * sizeof(T)));
        if (!data_) throw std::bad_alloc();
        other.copyInOrder(data_);
        capacity_ = size_ = other.size_;
    }

    void swap(BoundedRing& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(capacity_, other.capacity_);
        std::swap(head_, other.head_);
        std::swap(size_, other.size_);
        std::swap(max_, other.max_);
    }

    T* data_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
    std::size_t max_;
};

}  // namespace vullo
