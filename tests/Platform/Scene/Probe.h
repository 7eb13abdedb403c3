#pragma once

#include "Platform/Scene/World.h"
#include "Support/RuntimeTest.h"

/// What happened, in order, as words with a space between them.
struct Journal {
    static Journal& Get() { return Platform::Runtime::Current().Service<Journal>(); }
    static void Note(const std::string& word) { Get().words += (Get().words.empty() ? "" : " ") + word; }
    static std::string Take() { return std::exchange(Get().words, {}); }

    std::string words;
};

/// Notes each of the engine's calls as "Object.call", then runs what the test has put in `on` for that call.
struct Probe : Platform::Component {
    void Awake() override { Heard("awake"); }
    void OnEnable() override { Heard("enable"); }
    void Start() override { Heard("start"); }
    void Update() override { Heard("update"); }
    void LateUpdate() override { Heard("late"); }
    void OnDisable() override { Heard("disable"); }
    void OnDestroy() override { Heard("destroy"); }
    void OnApplicationPause(bool paused) override { Heard(paused ? "pause" : "resume"); }

    void Heard(const std::string& call) {
        Journal::Note(GetObject().Name() + "." + call);
        if (on.contains(call)) on[call]();
    }

    std::map<std::string, std::function<void()>> on;
};

class ProbeTest : public RuntimeTest {
protected:
    ProbeTest() { Platform::TypeRegistry::Get().Add<Probe>(); }

    static Platform::Ref<Probe> MakeProbe(std::string name, Platform::Ref<Probe> parent = nullptr) {
        return Platform::SceneObject::Create(std::move(name), parent ? &parent->GetObject() : nullptr)
            ->AddComponent<Probe>();
    }
    /// What is noted from the start of `action` to its end.
    static std::string During(const std::function<void()>& action) {
        Journal::Take();
        action();
        return Journal::Take();
    }
    std::string DuringFrame() {
        return During([&] { Step(); });
    }
};
