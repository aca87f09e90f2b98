#pragma once
// The component and data asset the fixture scenes of tests/fixtures (Room, Other, Bad*) are
// written with: a labelled probe that points at another probe and a channel, notes whether its
// reference was already resolved when it was created, and logs when half a second of frames
// has passed.

#include "engine/log/Log.h"
#include "engine/object/Component.h"
#include "engine/object/DataAsset.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/TypeRegistry.h"

#include <string>

namespace engine::test {

struct Channel : DataAsset {
    int count = 0;
    static void Reflect(Reflector<Channel>& r) { r.Field("count", &Channel::count); }
};

struct Probe : Component {
    std::string label;
    Ref<Probe> other;
    Ref<Channel> channel;
    Ref<Component> part;  // any component, named as "Path:Type"
    bool createdSawOther = false;
    int frames = 0;
    void OnCreated() override { createdSawOther = other.Get() != nullptr; }
    void OnFrame() override {
        if (++frames == 30) Log::Info("Probe {0} reached half a second", label);
    }
    static void Reflect(Reflector<Probe>& r) {
        r.Field("label", &Probe::label).Field("other", &Probe::other).Field("channel", &Probe::channel)
            .Field("part", &Probe::part).Field("frames", &Probe::frames);
    }
};

/// Registers both under the names the fixture content uses.
inline void RegisterFixtureProbe() {
    TypeRegistry::Get().Asset<Channel>("Channel");
    TypeRegistry::Get().Component<Probe>("Probe");
}

}  // namespace engine::test
