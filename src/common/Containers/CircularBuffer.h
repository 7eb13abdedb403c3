#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

namespace Qorbel::Lumvark::Global {

/// The most recent items added, up to a fixed number. Index 0 is the oldest.
template <class T>
class CircularBuffer {
public:
    /// Walks the items from the oldest to the newest.
    struct Iterator {
        const CircularBuffer* owner;
        int index;

        const T& operator*() const { return (*owner)[index]; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        bool operator==(const Iterator&) const = default;
    };

    explicit CircularBuffer(int capacity) {
        if (capacity <= 0) throw std::invalid_argument("Capacity must be positive. (Parameter 'capacity')");
        _buffer.resize(static_cast<size_t>(capacity));
    }

    int Count() const { return _count; }
    int Capacity() const { return static_cast<int>(_buffer.size()); }

    /// Appends an item, overwriting the oldest when the buffer is full.
    void Add(T item) {
        _buffer[Slot(_count)] = std::move(item);
        if (_count < Capacity()) ++_count;
        else _head = Slot(1);
    }

    const T& operator[](int index) const {
        if (index < 0 || index >= _count) throw std::out_of_range(fmt::format("Index {0} is out of range.", index));
        return _buffer[Slot(index)];
    }

    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, _count}; }

private:
    size_t Slot(int index) const { return (_head + static_cast<size_t>(index)) % _buffer.size(); }

    std::vector<T> _buffer;
    size_t _head = 0;
    int _count = 0;
};

}  // namespace Qorbel::Lumvark::Global
