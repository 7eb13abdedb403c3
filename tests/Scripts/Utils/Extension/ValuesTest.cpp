/*
 * Checks the helpers for numbers, geometry, lists, random draws, cloning, identifiers and folders.
 * Much of it concerns GetRandomEnumValue: an enumeration names its members in a DeclaredMembers
 * function beside it, and a list that does not fit the enumeration is refused at compile time.
 * Draws are repeated and collected in sets, so the tests need no fixed seed.
 */
#include <cmath>
#include <fstream>
#include <set>

#include "Scripts/Utils/Device/Device.h"
#include "Scripts/Utils/Device/Folders.h"
#include "Scripts/Utils/Extension/Geometry.h"
#include "Scripts/Utils/Extension/Lists.h"
#include "Scripts/Utils/Extension/Numbers.h"
#include "Scripts/Utils/Extension/SceneObjects.h"
#include "Scripts/Utils/KitTest.h"
#include "Scripts/Utils/Text/Parsing.h"

using namespace Games::Scripts::Utils::Extension;
using namespace GameExtension;
using namespace GameUtils;
using testing::MatchesRegex;
using testing::UnorderedElementsAre;

namespace {

using KitValues = KitTest;

enum class Side { Left, Middle, Right };
// The unnamed parameter only selects the overload for this enumeration.
constexpr auto DeclaredMembers(Side) { return std::array{Side::Left, Side::Middle, Side::Right}; }
enum class Mark { Low = -5, Mid = 3, High = 40 };
// The list need not follow the order of the values, which may also leave gaps.
constexpr auto DeclaredMembers(Mark) { return std::array{Mark::High, Mark::Low, Mark::Mid}; }
enum class Byte : uint8_t { Zero, Top = 255 };
constexpr auto DeclaredMembers(Byte) { return std::array{Byte::Top, Byte::Zero}; }

TEST_F(KitValues, Numbers) {
    // -1e-6 plus 360 rounds to 360 in a float, which has to come out as 0 because the range ends
    // below 360.
    EXPECT_THAT((std::array{Clamp0360(370), Clamp0360(-10), Clamp0360(720), Clamp0360(-1e-6f)}),
                ElementsAre(10, 350, 0, 0));
    // Equality takes -0 for 0, so the sign is looked at by itself.
    for (const float turns : {-0.f, -360.f, -720.f}) EXPECT_FALSE(std::signbit(Clamp0360(turns))) << turns;
    // 1 and 3 are equally near to 2, and the earlier one wins.
    EXPECT_EQ(Nearest(std::array{9.f, 1.f, 3.f}, 2), 1);
    EXPECT_EQ(Nearest({}, 2), 0);
    const std::vector<int> numbers = ParseRoomName("5_30_-2");
    // The numbers are 5, 30 and -2: two add up to 35, three to 33, and asking for four gives 0.
    EXPECT_THAT((std::array{SumRange(numbers, 2), SumRange(numbers, 3), SumRange(numbers, 4)}), ElementsAre(35, 33, 0));
    // 30, at index 1, is the last number to reach 5; none reaches 31.
    EXPECT_EQ(GetMaxIndexHasValue(numbers, 5), 1);
    EXPECT_EQ(GetMaxIndexHasValue(numbers, 31), -1);
    EXPECT_THROW(ParseRoomName("5_3x"), std::invalid_argument);
}

TEST_F(KitValues, Geometry) {
    bool found = false;
    // The crossing lies outside both pairs of points, so whole lines are meant, not segments.
    // Parallel lines yield the origin, and only found tells that apart from a true crossing there.
    EXPECT_THAT(GetIntersectionPointCoordinates({0, 0}, {1, 2}, {5, 4}, {4, 4}, found), IsNearPoint(2, 4));
    EXPECT_TRUE(found);
    EXPECT_THAT(GetIntersectionPointCoordinates({0, 1}, {1, 2}, {3, 0}, {5, 2}, found), IsNearPoint(0, 0));
    EXPECT_FALSE(found);
    EXPECT_FLOAT_EQ(GetStartVo({1, 0, 0}, {21, 0, 0}, 10, 4, 4), 13);

    const Vec3 direction = glm::normalize(Vec3{1, 2, -3});
    EXPECT_LT(glm::distance(LookRotation(direction) * Vec3{0, 0, 1}, direction), 1e-5);
    EXPECT_NEAR(ToEuler(ToRotationY({3, 0, 0}, {1, 0, 0})).y, 90, 1e-2);
    // Equal points give no direction to turn to.
    EXPECT_EQ(ToRotationZ(direction, direction), NoRotation);
}

TEST_F(KitValues, CutsStayInsideTheList) {
    std::vector list{1, 2, 3, 4, 5};
    // A negative start counts from the end: -3 in five items is index 2, so 3 and 4 are cut out
    // and 1, 2, 5 remain for the lines below.
    EXPECT_THAT(Splice(list, -3, 2), ElementsAre(3, 4));
    EXPECT_THAT(SpliceGetLast(list, 2), ElementsAre(2, 5));
    EXPECT_THAT(SpliceGetLast(list, 9), ElementsAre(1, 2, 5));
    EXPECT_EQ(Split(list, 1, 2), (std::vector{2, 5}));
    // Two items from index 2 would pass the end, which yields no value, while a negative start
    // throws.
    EXPECT_EQ(Split(list, 2, 2), std::nullopt);

    EXPECT_THROW(Splice(list, 2, 2), std::out_of_range);
    EXPECT_THROW(Splice(list, -4, 1), std::out_of_range);
    EXPECT_THROW(Split(list, -1, 2), std::out_of_range);
    EXPECT_THROW(GetRandomUniqueElements(list, 4), std::out_of_range);
    // The refused calls above have left the list alone, so two 7s follow 1, 2, 5.
    SetCount(list, 2, 7);
    EXPECT_THAT(list, ElementsAre(1, 2, 5, 7, 7));
}

TEST_F(KitValues, DrawsReachEveryOutcomeAndNoOther) {
    std::set<std::vector<int>> lists, pairs;
    std::set<std::array<int, 3>> arrays;
    std::set<Side> sides;
    std::set<Mark> marks;
    std::set<int> signs;
    // Three items have 6 orders and 3 x 2 = 6 ordered pairs. The chance that 300 even draws miss a
    // given one is about 2 in 10^24.
    for (int i = 0; i < 300; ++i) {
        std::vector list{1, 2, 3};
        std::array array{1, 2, 3};
        pairs.insert(GetRandomUniqueElements(list, 2));
        Shuffle(list), lists.insert(list);
        Shuffle(array), arrays.insert(array);
        // The argument is the value to leave out.
        sides.insert(GetRandomEnumValue(Side::Middle));
        marks.insert(GetRandomEnumValue(Mark::Mid));
        signs.insert(RandomDau());
    }
    EXPECT_THAT((std::array{lists.size(), pairs.size(), arrays.size()}), ElementsAre(6, 6, 6));
    EXPECT_THAT(sides, ElementsAre(Side::Left, Side::Right));
    EXPECT_THAT(marks, ElementsAre(Mark::Low, Mark::High));
    EXPECT_THAT(EnumValues<Byte>, ElementsAre(Byte::Zero, Byte::Top));
    EXPECT_THAT(signs, ElementsAre(-1, 1));
    // Asking for 5 of 3 yields all 3 here, where GetRandomUniqueElements throws.
    EXPECT_THAT(*GetRandomListWithoutDuplicate(std::vector{1, 2, 3}, 5), UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(GetRandomListWithoutDuplicate(std::vector<int>{}, 1), std::nullopt);
    EXPECT_THROW(GetRandomEnumValue(std::vector{Side::Left, Side::Middle, Side::Right}), std::out_of_range);
}

// Far from the small numbers, and beyond what a signed number of 64 bits holds.
enum class Far { Zero, Some = 300, More = 1000 };
constexpr auto DeclaredMembers(Far) { return std::array{Far::Zero, Far::Some, Far::More}; }
enum class Beyond { Low = 1000, High = 2000 };
constexpr auto DeclaredMembers(Beyond) { return std::array{Beyond::Low, Beyond::High}; }
// Half is 2^63, the first value that a signed 64-bit number cannot hold.
enum class Wide : uint64_t { Zero, Half = uint64_t{1} << 63, Top = UINT64_MAX };
constexpr auto DeclaredMembers(Wide) { return std::array{Wide::Zero, Wide::Half, Wide::Top}; }

TEST_F(KitValues, EveryMemberIsDrawnWhereverItsValueLies) {
    std::set<Far> far;
    std::set<Beyond> beyond;
    std::set<Wide> wide, notTop;
    for (int i = 0; i < 300; ++i) {
        far.insert(GetRandomEnumValue<Far>());
        beyond.insert(GetRandomEnumValue<Beyond>());
        wide.insert(GetRandomEnumValue<Wide>());
        notTop.insert(GetRandomEnumValue(Wide::Top));
    }
    EXPECT_THAT(far, ElementsAre(Far::Zero, Far::Some, Far::More));
    EXPECT_THAT(beyond, ElementsAre(Beyond::Low, Beyond::High));
    EXPECT_THAT(wide, ElementsAre(Wide::Zero, Wide::Half, Wide::Top));
    EXPECT_THAT(notTop, ElementsAre(Wide::Zero, Wide::Half));
}

// On every type of characters, and on bool.
enum class Letter : char { A = 'a', Z = 'z' };
constexpr auto DeclaredMembers(Letter) { return std::array{Letter::A, Letter::Z}; }
enum class Switch : bool { Off, On };
constexpr auto DeclaredMembers(Switch) { return std::array{Switch::On, Switch::Off}; }
// 0x10ffff needs a wchar_t wider than 16 bits; where it is narrower, this does not compile.
enum class WideLetter : wchar_t { A = L'a', Top = 0x10ffff };
constexpr auto DeclaredMembers(WideLetter) { return std::array{WideLetter::A, WideLetter::Top}; }
enum class Unit8 : char8_t { A = u8'a', Top = 255 };
constexpr auto DeclaredMembers(Unit8) { return std::array{Unit8::A, Unit8::Top}; }
enum class Unit16 : char16_t { A = u'a', Top = 0xffff };
constexpr auto DeclaredMembers(Unit16) { return std::array{Unit16::A, Unit16::Top}; }
enum class Unit32 : char32_t { A = U'a', Top = 0x10ffff };
constexpr auto DeclaredMembers(Unit32) { return std::array{Unit32::A, Unit32::Top}; }

template <class E>
std::set<E> Drawn() {
    std::set<E> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(GetRandomEnumValue<E>());
    return drawn;
}

TEST_F(KitValues, EnumerationsOnCharactersAreDrawnFrom) {
    EXPECT_THAT(Drawn<Letter>(), ElementsAre(Letter::A, Letter::Z));
    EXPECT_THAT(Drawn<Switch>(), ElementsAre(Switch::Off, Switch::On));
    EXPECT_THAT(Drawn<WideLetter>(), ElementsAre(WideLetter::A, WideLetter::Top));
    EXPECT_THAT(Drawn<Unit8>(), ElementsAre(Unit8::A, Unit8::Top));
    EXPECT_THAT(Drawn<Unit16>(), ElementsAre(Unit16::A, Unit16::Top));
    EXPECT_THAT(Drawn<Unit32>(), ElementsAre(Unit32::A, Unit32::Top));
}

// Enumerations that cannot be drawn from: without a list, with a list that misses a member, names one twice, or
// names a value that is no member, near or far.
enum class Unlisted { A, B };
enum class Forgetful { A, B, C };
constexpr auto DeclaredMembers(Forgetful) { return std::array{Forgetful::A, Forgetful::C}; }
enum class Twice { A, B };
constexpr auto DeclaredMembers(Twice) { return std::array{Twice::A, Twice::B, Twice::A}; }
enum class Added { A, B };
// 7 is a legal value of the type but belongs to no member, so the list is refused.
constexpr auto DeclaredMembers(Added) { return std::array{Added::A, Added::B, Added{7}}; }
enum class AddedFar { A, B = 1000 };
constexpr auto DeclaredMembers(AddedFar) { return std::array{AddedFar::A, AddedFar::B, AddedFar{5000}}; }

// Turns a refused draw into false instead of a compile error, so refusals can be asserted. The
// lists have to be declared before the first check, as the compiler may keep its answer.
template <class E>
concept Drawable = requires { GetRandomEnumValue<E>(); };

static_assert(Drawable<Side> && Drawable<Wide> && Drawable<Far>);
static_assert(!Drawable<Unlisted> && !Drawable<Forgetful> && !Drawable<Twice>);
static_assert(!Drawable<Added>, "a value near the members");
static_assert(!Drawable<AddedFar>, "a value far from them");

TEST_F(KitValues, OnlyCloneClassCopiesTheItems) {
    struct Card : BaseClone<Card> {
        std::shared_ptr<Card> GetClone() const override { return std::make_shared<Card>(*this); }
        int level = 1;
    };
    const std::vector cards{std::make_shared<Card>()};
    // GetClone copies only the pointers, so the later change of level shows through; CloneClass
    // gives each item a copy of its own.
    const auto shared = GetClone(cards), copied = CloneClass(cards);
    cards[0]->level = 2;
    EXPECT_EQ(shared[0]->level, 2);
    EXPECT_EQ(copied[0]->level, 1);
}

TEST_F(KitValues, Identifiers) {
    // The letters stop at E, and the last group starts with eight zeros.
    for (int i = 0; i < 20; ++i) EXPECT_THAT(CreateID(), MatchesRegex("[0-9A-E]{8}(-[0-9A-E]{4}){3}-0{8}[0-9A-E]{4}"));
    const std::string text = RandomString(40), device = GetDeviceId();
    EXPECT_THAT(text, MatchesRegex("[A-Z0-9]{40}"));
    EXPECT_GE(device.size(), 32u);
    // After a restart the random text must differ, while the device keeps its identifier.
    RestartKit();
    EXPECT_NE(RandomString(40), text);
    EXPECT_EQ(GetDeviceId(), device);
}

TEST_F(KitValues, AFoldersOwnFilesComeFirst) {
    const std::filesystem::path root = dataFolder.Path();
    create_directories(root / "a/b");
    // A link back to the root: a walk that followed it would go round in circles.
    create_directory_symlink(root, root / "a/loop");
    for (const char* file : {"z", "a/y", "a/b/x"}) std::ofstream(root / file).put(0);

    std::vector files = GetAllFiles(root / "a/b");
    // Results are appended, so a/b/x appears twice. EnumerateFiles passes over a missing folder,
    // where GetAllFiles throws.
    EnumerateFiles(root / "missing", files);
    EnumerateFiles(root, files);
    EXPECT_THAT(files, ElementsAre(root / "a/b/x", root / "z", root / "a/y", root / "a/b/x"));
    EXPECT_THROW(GetAllFiles(root / "missing"), std::filesystem::filesystem_error);
}

}  // namespace
