/*
 * Stores pending notifications as JSON text and reads them back. The two conversion functions are
 * found by the JSON library through the namespace of `PendingNotification`, so they have to stay
 * in it.
 */
#include "Scripts/Utils/Notifications/Notifications.h"

#include "Platform/Storage/Files.h"
#include "Scripts/Utils/DataHelper/DataHelper.h"
#include "common/Prelude.h"

namespace Games::Scripts::Utils::Notifications {

static void to_json(Json& json, const PendingNotification& pending) {
    json = {{"id", pending.id},
            {"channelId", pending.channelId},
            {"title", pending.title},
            {"body", pending.body},
            {"data", pending.data}};
    // The key is left out when there is no time. `from_json` reads the number as milliseconds, so
    // a new unit must change both.
    if (pending.deliveryTime) json["deliveryTime"] = pending.deliveryTime->time_since_epoch().count();
}

static void from_json(const Json& json, PendingNotification& pending) {
    // `at` throws for a missing key; only the delivery time may be absent.
    json.at("id").get_to(pending.id);
    json.at("channelId").get_to(pending.channelId);
    json.at("title").get_to(pending.title);
    json.at("body").get_to(pending.body);
    json.at("data").get_to(pending.data);
    if (json.contains("deliveryTime")) pending.deliveryTime = UtcTime(1ms * json.at("deliveryTime").get<int64_t>());
}

void DefaultSerializer::Serialize(const std::vector<PendingNotification>& notifications) const {
    WriteAtomically(FileSystem::Current(), file, DataHelper::JsonHelper::ToJson(notifications));
}

std::vector<PendingNotification> DefaultSerializer::Deserialize() const {
    // Before the first save there is no file, which counts as an empty list.
    if (!FileSystem::Current().Exists(file)) return {};
    return DataHelper::JsonHelper::FromJson<PendingNotification>(FileSystem::Current().Read(file));
}

}  // namespace Games::Scripts::Utils::Notifications
