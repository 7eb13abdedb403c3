#pragma once

#include <map>
#include <vector>

#include "common/Prelude.h"

/// A map that is stored as two parallel lists, so that its keys need not be texts.
template <class Key, class Value>
class SerializableDictionary : public std::map<Key, Value> {
public:
    void Declare(Fields& fields) {
        fields.Add("keys", keys);
        fields.Add("values", values);
    }

    /// Fills the lists from the map.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    /// Fills the map from the lists; call it from the owner's `OnValidate`. Throws a `ContentError` for bad lists.
    void OnAfterDeserialize() {
        this->clear();
        CheckField(values.size() >= keys.size(), "values", "there are fewer values than keys");
        for (size_t i = 0; i < keys.size(); ++i)
            CheckField(this->emplace(keys[i], values[i]).second, "keys", "a key is given twice");
    }

    std::vector<Key> keys;
    std::vector<Value> values;
};
