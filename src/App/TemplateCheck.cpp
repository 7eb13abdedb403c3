#include "App/TemplateCheck.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>

#include "Platform/Physics/Collider.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Controls.h"
#include "Platform/UI/Hierarchy.h"
#include "Scripts/Game/Characters/Character.h"

namespace App {

std::string Named(const Template& loaded, const SceneObject& object) {
    std::string path = object.Name();
    for (Ref<SceneObject> above = object.Parent(); above && above->Parent(); above = above->Parent())
        path = above->Name() + "/" + path;
    return "\"" + path + "\"" + loaded.OriginOf(object);
}

namespace {

using namespace Qorbel::Lumvark;

void Refuse(const Template& loaded, const std::string& reason) {
    CheckField(false, loaded.Address() + ".json", reason);
}

/// A canvas lays out what it holds, each rectangle in the nearest one above it, and draws it and takes its presses.
/// It has a rectangle of its own, so that below it every rectangle has one to hang in.
void RequireCanvases(const Template& loaded) {
    for (const auto& rect : loaded.Prototype().GetComponentsInChildren<RectTransform>(Inactive::Include)) {
        const SceneObject& object = rect->GetObject();
        if (object.GetComponentInParent<Canvas>()) continue;
        // The first one found is the highest. The canvas was to come with what is above it, so the object at the top
        // of its chain is named too, with the files that wrote it.
        const SceneObject* top = &object;
        while (top->Parent() && top->Parent()->Parent()) top = top->Parent().Get();
        Refuse(loaded, Named(loaded, object) + " has a RectTransform but no Canvas at or above it" +
                           (top != &object ? ", nor does " + Named(loaded, *top) + " hold one" : ""));
    }
}

/// A search for targets takes the unit that a collider on a unit's layer belongs to, and would fail on one of none.
void CheckUnitColliders(const Template& loaded) {
    for (const auto& collider : loaded.Prototype().GetComponentsInChildren<Collider>(Inactive::Include)) {
        const SceneObject& object = collider->GetObject();
        for (const char* layer : Global::Layers::UNITS)
            if ((MaskOf(layer) & (LayerMask{1} << object.Layer())) != 0 &&
                !object.GetComponentInParent<Gameplay::Character>())
                Refuse(loaded, fmt::format("{} has a collider on the layer {}, which only units may use, but no "
                                           "Character at or above it",
                                           Named(loaded, object), layer));
    }
}

/// What its loader sets up only where it puts it (`Component::SetUpBy`): the factory a unit, weapon, skill, projectile
/// or effect, and the game manager a level, at the root of a template that it makes, which it gives its row; the scene
/// manager a screen or popup by the root at the top of its scene, and a template with one at its root is the top of a
/// scene that extends it. One anywhere else, such as a unit in a level, or a level or a screen inside another
/// template, is never given what it needs: it fails in every frame, or stands in for the one that runs. Returns whether
/// the template's root is one that a loader makes with a row.
bool CheckSetUpMembers(const Template& loaded) {
    const SceneObject& root = loaded.Prototype();
    const bool scene = Scenes::IsScene(loaded.Address());
    struct Member {
        const Component* component;
        Loader loader;
    };
    std::vector<Member> members;
    for (const auto& component : root.GetComponentsInChildren<Component>(Inactive::Include))
        if (const Loader loader = component->SetUpBy()) members.push_back({component.Get(), loader});

    const auto made = std::ranges::find_if(members, [&](const Member& member) {
        return !member.loader.atTopOfScene && !scene && &member.component->GetObject() == &root;
    });
    const Component* setUp = made == members.end() ? nullptr : made->component;
    for (const Member& member : members) {
        const SceneObject& object = member.component->GetObject();
        if (member.component == setUp ||
            (member.loader.atTopOfScene && (scene ? object.Parent().Get() : &object) == &root))
            continue;
        Refuse(loaded,
               fmt::format("nothing would set up the {} of {}: {}{}", SimpleTypeName(typeid(*member.component)),
                           Named(loaded, object), member.loader.setsUp,
                           setUp ? ", and this one has the " + SimpleTypeName(typeid(*setUp)) + " at its root" : ""));
    }
    return setUp != nullptr;
}

/// An object that is laid out, as a refusal of where it stands names it: with the files that wrote it, and those that
/// wrote the objects above it, whose rectangles place it.
std::string Placed(const Template& loaded, const SceneObject& object) {
    std::vector<std::string> origins{loaded.OriginOf(object)};
    std::vector<std::string> above;
    for (Ref<SceneObject> each = object.Parent(); each && each->Parent(); each = each->Parent()) {
        const std::string& origin = loaded.OriginOf(*each);
        if (origin.empty() || std::ranges::find(origins, origin) != origins.end()) continue;
        origins.push_back(origin);
        above.push_back("\"" + each->Name() + "\"" + origin);
    }
    return Named(loaded, object) + (above.empty() ? "" : fmt::format(" in {}", fmt::join(above, ", ")));
}

/// What surely stays over a control for as long as the template's objects above it show: an object that the code
/// does not take out of the control's way, as the component that needs the press says (`IShowsControls`), and that
/// does not go by itself; and so too each object above it.
class Fixed {
public:
    explicit Fixed(const SceneObject& top) {
        for (const auto& owner : top.GetComponentsInChildren<IShowsControls>(Inactive::Include))
            owners.push_back(owner.Get());
    }

    bool operator()(const SceneObject& cover, const SceneObject& control) const {
        std::vector<const SceneObject*> hidden;
        for (const IShowsControls* owner : owners)
            std::ranges::copy(owner->ShowingAround(control).hidden, std::back_inserter(hidden));
        for (const SceneObject* each = &cover; each; each = each->Parent().Get())
            if (std::ranges::find(hidden, each) != hidden.end() || PutAwayBy(*each)) return false;
        return true;
    }

private:
    std::vector<const IShowsControls*> owners;
};

/// The objects that show as the template stands: the active ones below active ones, parents first.
void CollectShown(const SceneObject& object, std::vector<const SceneObject*>& shown) {
    shown.push_back(&object);
    for (const SceneObject& child : object.Children())
        if (child.IsActive()) CollectShown(child, shown);
}

}  // namespace

void CheckControlsTakePresses(const Template& screen) {
    std::vector<const SceneObject*> shown;
    std::vector<Ref<Canvas>> canvases;
    const auto collect = [&] {
        shown.clear();
        CollectShown(screen.Prototype(), shown);
        canvases.clear();
        for (const SceneObject* object : shown)
            if (const Ref<Canvas> canvas = object->GetComponent<Canvas>(); canvas && canvas->IsEnabled())
                canvases.push_back(canvas);
    };
    collect();
    // Each outermost canvas fits itself to the screen and lays out all below it, nested canvases included; what fits
    // the layout by itself then does, from the rectangles laid out, and the canvases lay out what it changed.
    const auto layOut = [&] {
        for (const Ref<Canvas>& canvas : canvases) {
            const Ref<SceneObject> parent = canvas->GetObject().Parent();
            if (canvas->IsScreenSpace() && !(parent && parent->GetComponentInParent<Canvas>())) canvas->LayOut();
        }
    };
    layOut();
    // Gathered first, since one may add to the objects that it fits.
    std::vector<ILayoutFitter*> fitters;
    for (const SceneObject* object : shown)
        for (const Pin<Component>& component : object->Components())
            if (auto* fitter = component->As<ILayoutFitter>(); fitter && component->IsEnabled())
                fitters.push_back(fitter);
    for (ILayoutFitter* fitter : fitters) fitter->FitLayout();
    // A clip may have shown or hidden objects.
    collect();
    layOut();
    canvases = Canvases::FrontToBack(std::move(canvases));

    const Fixed fixed(screen.Prototype());
    const Vec2 size = Runtime::Current().display.size;
    for (const SceneObject* object : shown) {
        const Ref<Control> control = object->GetComponent<Control>();
        if (!control || !control->IsEnabled() || !control->interactable) continue;
        // A canvas that is left disabled draws nothing below it.
        const Ref<Canvas> canvas = object->GetComponentInParent<Canvas>();
        if (!canvas || !canvas->IsEnabled() || !canvas->IsScreenSpace()) continue;
        const Rect placed = control->GetRectTransform().WorldRect();
        if (placed.size.x <= 0 || placed.size.y <= 0)
            Refuse(screen, Placed(screen, *object) + " shows at no size, so it can never be pressed");
        const Vec2 centre = placed.Center();
        if (!Rect{{0, 0}, size}.Contains(centre))
            Refuse(screen, fmt::format("{} shows with its centre at ({:.0f}, {:.0f}), off a screen of {}x{}, so it can "
                                       "never be pressed",
                                       Placed(screen, *object), centre.x, size.y - centre.y, size.x, size.y));
        if (ReceiverAt(canvases, centre).Get() == object) continue;
        // What the code takes out of the way is left to it.
        const SceneObject* cover = HitAt(canvases, centre);
        if (cover && !fixed(*cover, *object)) continue;
        Refuse(screen,
               fmt::format("{} shows, but a press on its centre would {}, so it can never be pressed",
                           Placed(screen, *object),
                           cover ? "land on " + Placed(screen, *cover) + ", which lies over it" : "pass through it"));
    }
}

void CheckTemplate(const Template& loaded) {
    CheckUnitColliders(loaded);
    const bool setUp = CheckSetUpMembers(loaded);
    // What a loader sets up stands in the world, as does each object at the top of a scene, and there only what a
    // canvas holds is laid out.
    if (setUp || Scenes::IsScene(loaded.Address())) RequireCanvases(loaded);
}

}  // namespace App
