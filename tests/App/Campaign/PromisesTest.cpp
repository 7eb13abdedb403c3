// Reads each perk's and card's text as a player would, and looks for that change, and no other, in a running battle.

#include <regex>

#include "App/Campaign/CampaignTest.h"
#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/Game/Characters/Train/Engine.h"
#include "Scripts/Game/Effects/Explode.h"
#include "Scripts/Game/PathPerks/Zones.h"
#include "Scripts/Game/Projectiles/Projectile.h"
#include "Scripts/UI/Battle/PopupEnd.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

/// By whose it is (a unit's name) and what it is.
using Figures = std::map<std::pair<std::string, std::string>, float>;

/// The words of a text, and the figure they speak of. The first that occurs counts.
constexpr std::pair<std::string_view, std::string_view> Wordings[] = {
    {"wagon that", "wagons"},
    {"turret", "weapons"},
    {"shocks enemies", "weapons"},
    {"shield", "shield"},
    {"each wave", "wave healing"},
    {"heals", "health"},
    {"maximum health", "maximum"},
    {"experience", "experience"},
    {"gold", "gold"},
    {"critical damage", "critical damage"},
    {"critical", "critical chance"},
    {"damage", "damage"},
    {"between shots", "interval"},
    {"between burns", "hit interval"},
    {"range", "range"},
    {"orbit", "range"},
    {"size", "size"},
    {"longer", "life"},
    {"through", "piercing"},
    {"each blast adds", "blasts"},
    {"fires", "volley"},
    {"spins", "volley"},
};

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

/// What a text says will change, and by how much; words in place of a number stand for one more.
struct Promise {
    explicit Promise(const std::string& richText) : text(Lower(richText)) {
        const auto wording = std::ranges::find_if(Wordings, [&](const auto& each) { return Says(each.first); });
        if (wording == std::end(Wordings) || !Says("<color=green>"))
            throw std::runtime_error("Not understood: " + text);
        figure = wording->second;
        text = std::regex_replace(text, std::regex("</color><color=green>"), "");
        const char* green = text.c_str() + text.find('>') + 1;
        char* end = nullptr;
        amount = std::strtof(green, &end);
        isShare = *end == '%';
        amount = end == green ? 1 : isShare ? amount / 100 : amount;
    }

    bool Says(std::string_view words) const { return text.find(words) != std::string::npos; }

    std::string text, figure;
    float amount;
    bool isShare;
};

class Promises : public CampaignTest {
protected:
    /// Health, shield and healing are shares of the maximum.
    Figures Measure() {
        const float maximum = Core()->GetMaxHP();
        Figures figures{{{"City", "maximum"}, maximum},
                        {{"City", "shield"}, Core()->CurShield() / maximum},
                        {{"City", "weapons"}, static_cast<float>(Core()->Weapons().size())},
                        {{"City", "experience"}, Level().Engine()->EXPMultiply()}};
        if (!Core()->Weapons().empty()) MeasureWeapon(Core()->Weapons().front(), "City", figures);
        for (const Ref<Character>& wagon : Level().Spawner()->Carriages()) {
            ++figures[{wagon->Data().Name, "wagons"}];
            MeasureWeapon(wagon->Weapons().at(0), wagon->Data().Name, figures);
        }
        return figures;
    }

    /// Makes one shot, far from the field, and its blasts. A shell's first blast stands for it.
    void MeasureWeapon(Ref<Weapon> weapon, const std::string& whose, Figures& figures) {
        const Vec3 away{50, 0, 0};
        Factory& factory = Factory::Current();
        const Ref<Projectile> shot =
            Await(factory.CreateProjectile(*weapon->CurProjectiles().at(0), weapon, Vec3{1, 0, 0}, away));
        std::vector<StatTable> blasts;
        for (const EffectRow* row : shot->CurEffects())
            if (row->BaseStats.Has(DMG)) blasts.push_back(Await(factory.CreateEffect(*row, shot, away))->CurStats());
        const StatTable hit = blasts.empty() ? shot->CurStats() : blasts.front();
        const std::pair<const char*, float> measured[] = {
            {"interval", weapon->CurStats().Get(ATK_SPEED)},
            {"range", weapon->CurStats().Get(ATK_RANGE)},
            {"volley", static_cast<float>(weapon->CurProjectiles().size())},
            {"blasts", static_cast<float>(blasts.size())},
            {"damage", hit.Get(DMG)},
            {"critical chance", hit.Get(CRIT_RATE)},
            {"critical damage", hit.Get(CRIT_DMG)},
            {"size", hit.Get(ATK_ZONE_MULTIPLY)},
            {"life", hit.Get(LIFE_TIME)},
            {"piercing", hit.Get(PIERCING)},
            {"hit interval", hit.Get(DEAL_INTERVAL)}};
        for (const auto& [figure, value] : measured) figures[{whose, figure}] = value;
        Destroy(shot);
    }

    static void ExpectSame(const Figures& found, const Figures& expected) {
        for (const auto& [key, value] : expected)
            EXPECT_NEAR(found.at(key), value, 1e-3f * std::max(1.f, value)) << key.first << ": " << key.second;
    }

    static float Health() { return Core()->CurHp() / Core()->GetMaxHP(); }
    static void WoundCity() { Core()->TakeDamage({Core(), Core()->CurShield() + Core()->CurHp() / 2, false, -1}); }

    static bool IsOffered(const PerkRow& perk) {
        for (int roll = 0; roll < 5000; ++roll)
            if (std::ranges::count(Level().PerkSelecter()->GetPerks(3), &perk) > 0) return true;
        return false;
    }

    static bool IsTaken(const PerkRow& perk) {
        return std::ranges::count(Level().PerkSelecter()->SelectedPerks(), &perk) > 0;
    }

    /// The first step that the figure takes.
    float FirstChange(const std::function<float()>& figure) {
        const float before = figure();
        game->RunUntil([&] { return figure() != before; }, 12);
        return figure() - before;
    }

    void ExpectZoneWorks(const PerkRow& perk, const Promise& promise) {
        const Ref<Character> wagon = Level().Spawner()->Carriages().front();
        const StatTypes stat = promise.figure == "damage" ? DMG : ATK_SPEED;
        const auto figure = [&] {
            if (promise.figure == "shield") return Core()->CurShield() / Core()->GetMaxHP();
            return promise.figure == "health" ? Health() : wagon->TempMultiplierStats().Get(stat);
        };
        // A zone of another perk that does the same would be as likely to give the first step: the zones switched on
        // so far go, and so do their bonuses.
        for (const Ref<PathPerks::Zone>& zone : FindAll<PathPerks::Zone>()) zone->GetObject().SetActive(false);
        game->RunUntil([&] { return wagon->TempMultiplierStats().IsEmpty(); }, 12);
        WoundCity();
        EventDispatcher::Instance().Post(GameEvents::OnPerkChosen{&perk});
        EXPECT_NEAR(FirstChange(figure), promise.amount, 1e-4);
    }

    /// A battle with every kind of wagon and a turret, measured and then lost.
    Figures MeasureBattle() {
        StartBattle();
        for (const PerkRow& perk : Sheets().Perks)
            if ((PerkSelecter::IsSpawnCarriagePerk(perk) || perk.Id == "PERK051") && !IsTaken(perk)) Choose(perk);
        game->Wait(2);  // by now every shot has loaded, and so is measured before it ages
        Figures figures = Measure();
        WoundCity();
        const float wounded = Health();
        EventDispatcher::Instance().Post(GameEvents::OnStartWave{1, 1, false});
        figures[{"City", "wave healing"}] = Health() - wounded;
        Level().OnLose();
        game->Until("PopupEnd");
        const auto end = YwSceneManager::Instance()->ControllerOf("PopupEnd").As<UI::PopupEnd>();
        figures[{"City", "gold"}] = static_cast<float>(end->GetRewards().at(CurrencyTypes::GOLD));
        return figures;
    }
};

// One battle takes them all, in the order of the sheet, but for a wagon that a full train could not take.
TEST_F(Promises, EveryPerkCanBeOfferedAndDoesWhatItSays) {
    LaunchQuiet();
    std::vector<std::string> ids;
    for (const PerkRow& perk : Sheets().Perks) ids.push_back(perk.Id);
    StartBattle();
    for (const std::string& id : ids) {
        if (PerkSelecter::IsSpawnCarriagePerk(Sheets().Perks.At(id)) && Level().Spawner()->IsMaxCarriages()) {
            LaunchQuiet();
            StartBattle();
        }
        const PerkRow& perk = Sheets().Perks.At(id);
        SCOPED_TRACE(perk.Id + ": " + perk.Description);
        const Promise promise(perk.Description);
        EXPECT_TRUE(IsTaken(perk) || IsOffered(perk));
        if (perk.PerkTarget == PerkTarget::PATH) {
            ExpectZoneWorks(perk, promise);
        } else if (promise.figure == "health") {
            WoundCity();
            const float wounded = Health();
            Choose(perk);
            EXPECT_NEAR(Health() - wounded, promise.amount, 1e-4);
        } else {
            Figures expected = Measure();
            // A wagon's perk is titled with the wagon's kind.
            const std::string kind = perk.Name.substr(0, std::min(perk.Name.find(':'), perk.Name.find(" Wagon")));
            float& figure =
                expected[{perk.PerkTarget == PerkTarget::ENGINE ? "City" : kind + " Wagon", promise.figure}];
            const bool adds = !promise.isShare || promise.figure == "critical chance" || promise.figure == "shield" ||
                              promise.figure == "experience";
            figure += adds ? promise.amount : promise.amount * figure;
            Choose(perk);
            ExpectSame(Measure(), expected);
        }
    }
}

TEST_F(Promises, EveryCardDoesWhatItSays) {
    LaunchQuiet();
    const Figures withoutCards = MeasureBattle();
    for (size_t i = 0; i < Cards().size(); ++i) {
        LaunchQuiet();
        Own(Cards()[i], 3);
        const int level = TalentCards::TalentsCardModel::Instance().FindOwned(Cards()[i].cardIndex)->curLevel;
        const Promise promise(Cards()[i].GetDescription(level));
        SCOPED_TRACE(promise.text);
        Figures expected = withoutCards;
        for (auto& [key, value] : expected) {
            const std::string kind = Lower(key.first.substr(0, key.first.find(" Wagon")));
            const bool named = promise.Says(kind) || promise.Says(kind == "city" ? "gold" : "every wagon");
            if (named && key.second == promise.figure) value += promise.amount * (value == 0 ? 1 : value);
        }
        EXPECT_NE(expected, withoutCards);
        ExpectSame(MeasureBattle(), expected);
    }
}

}  // namespace
}  // namespace Qorbel::Lumvark::Gameplay
