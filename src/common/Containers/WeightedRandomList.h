#pragma once

#include <vector>

#include "common/Prelude.h"

/// Items drawn at random in proportion to their weights, which need not add up to 1.
template <class T>
class WeightedRandomList {
public:
    struct Pair {
        T item{};
        float weight = 0;

        void Declare(Fields& fields) {
            fields.Add("item", item);
            fields.Add("weight", weight);
        }
    };

    void Add(T item, float weight) { list.push_back({std::move(item), weight}); }
    int Count() const { return static_cast<int>(list.size()); }

    T GetRandom() const { return GetAt(Random::Value()); }

    /// The first item whose running sum reaches that fraction of the total; a default `T` when there is none.
    T GetAt(float fraction) const {
        float total = 0;
        for (const Pair& pair : list) total += pair.weight;
        const float target = total * fraction;
        float sum = 0;
        for (const Pair& pair : list) {
            sum += pair.weight;
            if (sum >= target) return pair.item;
        }
        return T{};
    }

    void Declare(Fields& fields) { fields.Add("list", list); }

    std::vector<Pair> list;
};
