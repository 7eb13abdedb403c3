/*
 * Keeps one record in memory and moves it between the profile's save file and the participants.
 * Awake builds the file handler and picks the profile, and everything that touches the disk relies
 * on both. Loading goes from file to record to participants, and saving goes the other way. Each
 * scene load also brings in the participants not yet known.
 */
#include "Scripts/Global/Save/DataPersistenceManager.h"

#include "Platform/Storage/Files.h"
#include "common/Settings/ProductSettings.h"

void DataPersistenceManager::Declare(Fields& fields) {
    fields.Add("disableDataPersistence", disableDataPersistence);
    fields.Add("initializeDataIfNull", initializeDataIfNull);
    fields.Add("overrideSelectedProfileId", overrideSelectedProfileId);
    fields.Add("testSelectedProfileId", testSelectedProfileId);
    fields.Add("fileName", fileName);
    fields.Add("useEncryption", useEncryption);
    fields.Add("autoSaveTimeSeconds", autoSaveTimeSeconds);
}

void DataPersistenceManager::OnValidate() {
    // Reading the settings here makes bad ones fail the scene's load, rather than leave a game that never saves.
    const ProductSettings& settings = ProductSettings::Get();
    CheckField(IsPlainName(fileName.empty() ? settings.saveFileName : fileName), "fileName", "expected a plain name");
    CheckField(autoSaveTimeSeconds > 0, "autoSaveTimeSeconds", "must be above 0");
}

void DataPersistenceManager::Awake() {
    GetObject().KeepAcrossLoads();
    if (fileName.empty()) fileName = ProductSettings::Get().saveFileName;
    // The handler takes the file name here, so the fallback has to be filled in first, and picking
    // a profile already reads through the handler.
    dataHandler.emplace(Runtime::Current().Options().dataFolder, fileName, useEncryption);
    InitializeSelectedProfileId();
}

void DataPersistenceManager::OnEnable() { Scenes::Get().loaded.Connect(this, &DataPersistenceManager::OnSceneLoaded); }

void DataPersistenceManager::OnDisable() { Scenes::Get().loaded.Disconnect(*this); }

void DataPersistenceManager::OnApplicationPause(bool paused) {
    if (paused) SaveGame();
}

void DataPersistenceManager::NewGame() { gameData.emplace(); }

void DataPersistenceManager::LoadGame() {
    ReadRecord();
    // The record can still be empty here when the read failed and initializeDataIfNull is off; the
    // participants then keep what they hold.
    if (!gameData || disableDataPersistence) return;
    for (const auto& participant : dataPersistenceObjects)
        if (participant) participant->LoadData(*gameData);
}

void DataPersistenceManager::SaveGame() {
    if (disableDataPersistence || !gameData) return;
    CollectRecord();
    // This stamp is what later decides which profile counts as the most recent at startup.
    gameData->LastUpdated = BinaryDate::From(Runtime::Current().Options().wallClock());
    dataHandler.value().Save(*gameData, selectedProfileId);
}

void DataPersistenceManager::ChangeSelectedProfileId(std::string profileId) {
    selectedProfileId = std::move(profileId);
    LoadGame();
}

void DataPersistenceManager::DeleteProfileData(const std::string& profileId) {
    dataHandler.value().Delete(profileId);
    // The deleted profile may have been the selected one, so the choice is made again before
    // anything is loaded.
    InitializeSelectedProfileId();
    LoadGame();
}

std::map<std::string, GameData> DataPersistenceManager::GetAllProfilesGameData() const {
    return dataHandler.value().LoadAllProfiles();
}

void DataPersistenceManager::InitializeSelectedProfileId() {
    selectedProfileId =
        overrideSelectedProfileId ? testSelectedProfileId : dataHandler.value().GetMostRecentlyUpdatedProfileId();
    // Reached with no id when no override is set and no profile could be loaded, as on a first
    // start.
    if (!selectedProfileId) selectedProfileId = ProductSettings::Get().saveProfile;
}

void DataPersistenceManager::OnSceneLoaded(const std::string& /*scene*/, LoadSceneMode /*mode*/) {
    // Runs on each scene load while the manager lives on, so the check keeps a single autosave
    // loop.
    if (!autoSave.IsRunning()) autoSave = StartRoutine(AutoSave());
    WelcomeNewcomers();
}

void DataPersistenceManager::WelcomeNewcomers() {
    std::erase_if(dataPersistenceObjects, [](const auto& participant) { return !participant; });
    auto newcomers = FindAll<IDataPersistence>(Inactive::Include);
    std::erase_if(newcomers, [&](const auto& found) { return std::ranges::count(dataPersistenceObjects, found) > 0; });
    if (newcomers.empty()) return;

    // Known participants may have changed since the last save. If one has moved the volume from 1
    // to 0, collecting first hands newcomers 0, not the stale 1.
    if (gameData) CollectRecord();
    else LoadGame();
    // A newcomer joins only once it holds the record, or the next save would write its defaults over the player's.
    for (const auto& newcomer : newcomers) {
        if (gameData && !disableDataPersistence) newcomer->LoadData(*gameData);
        dataPersistenceObjects.push_back(newcomer);
    }
}

void DataPersistenceManager::ReadRecord() {
    if (disableDataPersistence) return;
    gameData = dataHandler.value().Load(selectedProfileId);
    if (gameData || !initializeDataIfNull) return;
    // Has to come before the new record can be saved, or that save would take the place of files
    // that might still be recovered. A new player has no files, and nothing is renamed.
    dataHandler.value().SetAside(selectedProfileId);
    NewGame();
}

void DataPersistenceManager::CollectRecord() {
    for (const auto& participant : dataPersistenceObjects)
        if (participant) participant->SaveData(gameData.value());
}

Routine DataPersistenceManager::AutoSave() {
    while (true) {
        co_await WaitSeconds(autoSaveTimeSeconds);
        Guarded([this] { SaveGame(); });  // one failed save must not end autosaving
    }
}
