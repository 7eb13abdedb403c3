#pragma once

struct GameData;

/// A component that keeps some of the player's progress. The persistence manager finds it when a scene loads.
class IDataPersistence {
public:
    virtual ~IDataPersistence() = default;

    /// Copies this component's values out of the record.
    virtual void LoadData(const GameData& data) = 0;
    /// Writes this component's values into the record.
    virtual void SaveData(GameData& data) = 0;
};
