#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Scene/Scenes.h"
#include "Scripts/Global/Definitions/IDataPersistence.h"
#include "Scripts/Global/Save/FileDataHandler.h"
#include "common/Singleton/MonoSingleton.h"

/// Decides when the save file is read and written. It hands the record to every participant that a scene load brings,
/// and saves at a fixed period and when the app goes to the background.
class DataPersistenceManager final
    : public Pellorin::Utilities::Singleton::PersistentMonoSingleton<DataPersistenceManager> {
public:
    void Declare(Fields& fields) override;
    void OnValidate() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    /// Replaces the record in memory with a new player's.
    void NewGame();
    /// Reads the selected profile and hands it to every participant, in place of whatever they hold.
    void LoadGame();
    void SaveGame();

    void ChangeSelectedProfileId(std::string profileId);
    void DeleteProfileData(const std::string& profileId);
    bool HasGameData() const { return gameData.has_value(); }
    std::map<std::string, GameData> GetAllProfilesGameData() const;

private:
    void InitializeSelectedProfileId();
    void OnSceneLoaded(const std::string& scene, LoadSceneMode mode);
    void WelcomeNewcomers();
    void ReadRecord();
    void CollectRecord();
    Routine AutoSave();

    bool disableDataPersistence = false;
    bool initializeDataIfNull = true;
    bool overrideSelectedProfileId = false;
    std::string testSelectedProfileId = "test";
    std::string fileName;  ///< The product's setting when empty.
    bool useEncryption = false;
    float autoSaveTimeSeconds = 60;

    std::optional<GameData> gameData;
    std::vector<Ref<IDataPersistence>> dataPersistenceObjects;
    std::optional<FileDataHandler> dataHandler;
    FileDataHandler::ProfileId selectedProfileId;
    RoutineHandle autoSave;
};
