/*
 * Writes prefab files as JSON, loads them as templates and checks either the objects cloned from
 * them or the ContentError that refuses them. Three small components give the loader something to
 * fill: Turret refers to other objects by path, and Scope needs a Barrel on its own object. The
 * fixture registers these types and adds the base files that several tests extend. The last two
 * tests load one bad text after another under a single file name and compare the complaint.
 */
#include "Support/RuntimeTest.h"

using namespace Platform;
using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;

namespace {

struct Barrel : Component {
    // Require refuses a Barrel whose file gives no length, whereas a field declared with Add, as
    // in Turret, may be left out and keeps its initial value.
    void Declare(Fields& fields) override { fields.Require("length", length); }
    float length = 0;
};

/// Takes the barrel of its own object.
struct Scope : Component {
    using Needs = Siblings<Barrel>;
    // Dereferences the sibling without a check, relying on Needs to have the loader refuse an
    // object that has a Scope but no Barrel.
    float Reach() const { return GetComponent<Barrel>()->length * 2; }
};

struct Turret : Component {
    enum class Aim { NEAREST, FARTHEST };
    // An element of a list declares fields of its own, so a complaint can point into the list, as
    // in "Turret.mounts[1].at".
    struct Mount {
        void Declare(Fields& fields) { fields.Add("at", at); }
        Ref<Transform> at;
    };

    void Declare(Fields& fields) override {
        fields.Add("shots", shots);
        fields.Add("range", range);
        fields.Add("aim", aim);
        fields.Add("barrel", barrel);
        fields.Add("mounts", mounts);
        fields.Add("spare", spare);
        fields.Add("scope", scope);
    }
    // Runs once the references are filled in, since it follows `scope` to another object. Reach()
    // there needs that object's Barrel, so the loader must have asked for siblings before this is
    // called. A scope is optional; one whose barrel has length 50 reaches 100 and just passes.
    void OnValidate() override {
        CheckField(shots > 0, "shots", "must be above 0");
        if (scope) CheckField(scope->Reach() <= 100, "scope", "reaches too far");
    }
    // Copies what is already set at this moment, so that a test can tell a value given before
    // waking from one that arrives later. A length of 0 stands for a turret without a barrel.
    void Awake() override {
        placeAtWake = Position();
        lengthAtWake = barrel ? barrel->length : 0;
    }

    int shots = 1;
    float range = 1;
    Aim aim = Aim::NEAREST;
    Ref<Barrel> barrel;
    std::vector<Mount> mounts;
    Prefab<Barrel> spare;
    Ref<Scope> scope;
    Vec3 placeAtWake{0};
    float lengthAtWake = 0;
};

class TemplateTest : public RuntimeTest {
protected:
    TemplateTest() {
        TypeRegistry::Get().Add<Barrel, Scope, Turret>();
        AddFile("Barrel.prefab.json", R"({"position": [0, 1], "components": {"Barrel": {"length": 2}}})");
        // The barrel is named by its path from the turret's own object, and Gun is itself an
        // extension of another file, so a file that extends this one merges over two levels.
        AddFile("Turret.base.json", R"({"position": [1, 0],
            "components": {"Turret": {"shots": 3, "range": 5, "aim": "FARTHEST", "barrel": "View/Gun"}},
            "children": {"Shadow": {}, "View": {"children": {"Gun": {"extends": "Barrel.prefab"}}}}})");
    }
};

// Objects merge key by key and the extending file wins: shots 4 replaces 3, while aim, which it
// leaves out, stays FARTHEST. A null takes away what the base gave, so range falls back to the
// initial 1 of the component, not to the base's 5, and Shadow is gone. Gun keeps its position and
// its Barrel although only the length is written anew: (1, 0) of the root plus (0, 1) of Gun gives
// (1, 1). New children come after those of the base.
TEST_F(TemplateTest, AFileIsMergedOverWhatItExtends) {
    const auto top = Spawn(R"({"extends": "Turret.base", "components": {"Turret": {"shots": 4, "range": null}},
        "children": {"Flag": {}, "Shadow": null,
                     "View": {"children": {"Gun": {"components": {"Barrel": {"length": 7}}}}}}})");
    const auto turret = top->GetComponent<Turret>();
    EXPECT_EQ(turret->shots, 4);
    EXPECT_EQ(turret->range, 1);
    EXPECT_EQ(turret->aim, Turret::Aim::FARTHEST);
    EXPECT_EQ(turret->lengthAtWake, 7);
    EXPECT_THAT(turret->barrel->Position(), IsNearPoint(1, 1));
    std::vector<std::string> children;
    for (const SceneObject& child : top->Children()) children.push_back(child.Name());
    EXPECT_THAT(children, ElementsAre("View", "Flag"));
}

// Two objects are called Gun, one under the root and one under Top, which holds the turret. "Gun"
// gives the one under Top, as the nearer; "Flag" is not below Top and is found further up; "." is
// Top itself and "../Gun" steps up first to reach the other one. Two clones of one template show
// that a reference never leads into the sibling clone or back to the source.
TEST_F(TemplateTest, ReferencesFindTheNearestObjectOfTheirOwnClone) {
    AddFile("Wagon.prefab.json", R"({"children": {"Gun": {}, "Flag": {}, "Top": {"children": {"Gun": {}},
        "components": {"Turret": {"mounts": [{"at": "Gun"}, {"at": "Flag"}, {"at": "."}, {"at": "../Gun"}]}}}}})");
    const auto source = Assets::LoadNow<Template>("Wagon.prefab");
    for (const auto& clone : {source->Instantiate(), source->Instantiate()}) {
        std::vector<Ref<Transform>> found;
        for (const auto& mount : clone->GetComponentInChildren<Turret>()->mounts) found.push_back(mount.at);
        EXPECT_THAT(found,
                    ElementsAre(clone->Find("Top/Gun"), clone->Find("Flag"), clone->Find("Top"), clone->Find("Gun")));
        EXPECT_EQ(clone->Name(), "Wagon");
    }
}

// The file puts the turret at (1, 0). Under a parent at (10, 0) with scale 2 that is local, so x
// is 10 + 2 * 1 = 12. With keepWorldPose the same numbers are read as a world position. A position
// in the placement is a world position too: read as local, (4, 5) would have ended at (18, 10).
TEST_F(TemplateTest, ACloneIsInPlaceBeforeItWakes) {
    const auto parent = Spawn(R"({"position": [10, 0], "scale": 2})");
    const auto placeAtWake = [&](const Placement& placement) {
        return Spawn(R"({"extends": "Turret.base"})", placement)->GetComponent<Turret>()->placeAtWake;
    };
    EXPECT_THAT(placeAtWake({.parent = parent}), IsNearPoint(12, 0));
    EXPECT_THAT(placeAtWake({.parent = parent, .keepWorldPose = true}), IsNearPoint(1, 0));
    EXPECT_THAT(placeAtWake({.parent = parent, .position = Vec3{4, 5, 0}}), IsNearPoint(4, 5));
    // One child for each of the three spawns above.
    EXPECT_EQ(parent->ChildCount(), 3);
}

TEST_F(TemplateTest, BadContentIsRefusedWithFileFieldAndReason) {
    // A valid template with nothing on its root, which makes it a wrong choice for `spare`, a
    // prefab that must have a Barrel.
    AddFile("Empty.prefab.json", "{}");
    const auto turret = [](const std::string& fields) { return R"({"components": {"Turret": {)" + fields + "}}}"; };
    // Each pair is the text of a file and a part of the message it must give. The part names the
    // path of the field from the root of the file, then the reason. A whole number has two ways to
    // be wrong: 1.5 has a fraction, and 5000000000 is beyond the 2147483647 that a 32-bit int
    // holds. Texts that name "Bad.prefab" refer to the very file they are written to.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "parse error"},
        {R"({"positon": [0, 0]})", "positon: an object has no such key"},
        {R"({"layer": "Sky"})", "layer: there is no such layer"},
        {R"({"children": {"A": {"scale": [1]}}})", "children.A.scale: expected a list of 2 to 3 numbers"},
        {R"({"components": {"Tower": {}}})", "components.Tower: there is no such component"},
        {R"({"components": {"Barrel": {}}})", R"(components.Barrel: "length" is missing)"},
        {R"({"extends": "Absent"})", "extends: Absent.json: there is no such file"},
        {R"({"children": {"A": {"extends": "Bad.prefab"}}})", "children.A.extends: Bad.prefab.json: it extends itself"},
        {turret(R"("shoots": 1)"), "Turret.shoots: there is no such field"},
        {turret(R"("shots": 1.5)"), "Turret.shots: expected a whole number"},
        {turret(R"("shots": 5000000000)"), "Turret.shots: the number is too large"},
        {turret(R"("shots": 0)"), "Turret.shots: must be above 0"},
        {turret(R"("aim": "UP")"), R"(Turret.aim: "UP" is not one of NEAREST, FARTHEST)"},
        {turret(R"("mounts": [{}, {"at": ".."}])"), R"(Turret.mounts[1].at: there is no object "..")"},
        {turret(R"("mounts": [{}, null])"), "Turret.mounts[1]: a list cannot hold null"},
        {turret(R"("barrel": ".")"), "Turret.barrel: the object \".\" has no Barrel"},
        {turret(R"("spare": "Empty.prefab")"), "Turret.spare: Empty.prefab: its root has no Barrel"},
        {turret(R"("spare": "Bad.prefab")"), "Turret.spare: Bad.prefab: it refers to itself"},
        // What a component takes from its own object is asked of the object before any component checks itself.
        {R"({"components": {"Turret": {"scope": "Sight"}}, "children": {"Sight": {"components": {"Scope": {}}}}})",
         "Turret.scope: the object \"Sight\" has no Barrel, which its Scope needs"},
        {R"({"children": {"Sight": {"components": {"Scope": {}}}}})",
         "children.Sight.components.Scope: its object has no Barrel, which it needs"},
    };
    // Every text goes into the same file, so a case depends on the load reading the new text and
    // not an earlier result.
    for (const auto& [text, complaint] : cases) {
        AddFile("Bad.prefab.json", text);
        EXPECT_THAT([] { Assets::LoadNow<Template>("Bad.prefab"); },
                    ThrowsMessage<ContentError>(AllOf(testing::StartsWith("Bad.prefab.json: "), HasSubstr(complaint))));
    }
}

// Messages are compared whole, so a file named without need fails as surely as one left out.
// Bad.prefab.json always leads. A base is added in brackets when it wrote the refused value, or
// when it might have been expected to give what is lacking; a field that the loaded file wrote
// itself, such as shots 0 over Turret.base, brings in no base.
TEST_F(TemplateTest, ARefusalNamesOnlyTheFilesThatGaveTheRefusedField) {
    AddFile("Plain.base.json", R"({"position": [1, 0], "children": {"Shadow": {}}})");
    AddFile("Zero.base.json", R"({"components": {"Turret": {"shots": 0}}})");
    // Takes away the child that its own base gives, so a reference to Shadow fails and both files
    // had a part in it.
    AddFile("Bare.base.json", R"({"extends": "Plain.base", "children": {"Shadow": null}})");
    // Adds nothing of its own: it stands between the loaded file and Zero.base to show that the
    // files are listed from the writer of the value onward.
    AddFile("Mid.base.json", R"({"extends": "Zero.base"})");
    const std::pair<std::string, std::string> cases[] = {
        {R"({"extends": "Plain.base", "components": {"Barrel": {"length": null}}})",
         R"(Bad.prefab.json: components.Barrel: "length" is missing)"},
        // A component that the bases do not give, and a field of it that no file writes, which it may have been meant
        // to come with.
        {R"({"extends": "Plain.base", "components": {"Barrel": {}}})",
         R"(Bad.prefab.json: components.Barrel (not given by Plain.base.json): "length" is missing)"},
        {R"({"extends": "Plain.base", "children": {"Shadow": {"components": {"Barrel": {}}}}})",
         R"(Bad.prefab.json: children.Shadow.components.Barrel (not given by Plain.base.json): "length" is missing)"},
        {R"({"extends": "Turret.base", "components": {"Turret": {"shots": 0}}})",
         "Bad.prefab.json: components.Turret.shots: must be above 0"},
        {R"({"extends": "Zero.base", "position": [1, 1]})",
         "Bad.prefab.json: components.Turret.shots (from Zero.base.json): must be above 0"},
        {R"({"extends": "Plain.base", "children": {"A": {"extends": "Zero.base"}}})",
         "Bad.prefab.json: children.A.components.Turret.shots (from Zero.base.json): must be above 0"},
        // A file that extends the one that wrote it is on the way it came.
        {R"({"extends": "Mid.base"})",
         "Bad.prefab.json: components.Turret.shots (from Zero.base.json, Mid.base.json): must be above 0"},
        // A child that the bases do not give, which it may have been meant to come from.
        {R"({"extends": "Plain.base", "components": {"Turret": {"barrel": "Sight"}}, "children": {"Sight": {}}})",
         R"(Bad.prefab.json: components.Turret.barrel: the object "Sight" (not given by Plain.base.json) has no Barrel)"},
        {R"({"extends": "Plain.base", "components": {"Turret": {"barrel": "Shadow/Sight"}},
             "children": {"Shadow": {"children": {"Sight": {}}}}})",
         R"(Bad.prefab.json: components.Turret.barrel: the object "Shadow/Sight" (not given by Plain.base.json) has no Barrel)"},
        {R"({"extends": "Plain.base", "components": {"Turret": {"barrel": "Shadow"}}})",
         R"(Bad.prefab.json: components.Turret.barrel: the object "Shadow" (from Plain.base.json) has no Barrel)"},
        // A child that a base took away is looked for in the object whose field names it.
        {R"({"extends": "Bare.base", "components": {"Turret": {"barrel": "Shadow"}}})",
         R"(Bad.prefab.json: components.Turret.barrel: there is no object "Shadow" in "Bad" (from Plain.base.json, Bare.base.json))"},
    };
    for (const auto& [text, complaint] : cases) {
        AddFile("Bad.prefab.json", text);
        EXPECT_THAT([] { Assets::LoadNow<Template>("Bad.prefab"); },
                    ThrowsMessage<ContentError>(testing::StrEq(complaint)));
    }
}

}  // namespace
