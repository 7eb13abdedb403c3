#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/DateTime.h"

namespace Games::Scripts::Utils::Notifications {

/// A kind of notification that the player can silence on its own in the phone's settings.
struct GameNotificationChannel {
    enum class Importance { Silent, Normal, Urgent };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Normal;
    bool vibrates = true;
};

/// A local notification that has not been shown yet.
struct PendingNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string body;
    /// Handed back to the app when the player opens the notification.
    std::string data;
    /// As soon as possible when there is none.
    std::optional<Platform::UtcTime> deliveryTime;

    bool operator==(const PendingNotification&) const = default;
};

/// Keeps the pending notifications in a JSON file from one start of the app to the next.
class DefaultSerializer {
public:
    explicit DefaultSerializer(std::filesystem::path file) : file(std::move(file)) {}

    void Serialize(const std::vector<PendingNotification>& notifications) const;
    /// None when there is no file. Throws for a damaged one.
    std::vector<PendingNotification> Deserialize() const;

private:
    std::filesystem::path file;
};

}  // namespace Games::Scripts::Utils::Notifications
