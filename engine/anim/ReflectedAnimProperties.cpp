/*
 * Lets an animation track drive a component field through reflection. One factory per registered
 * component type goes into the binder registry; when asked for a property, it splits off a channel
 * suffix, checks that the field exists, finds the component on the object and returns a sink. The
 * sink keeps the component by handle and the field by name, so each Set is a fresh lookup by name,
 * preceded by a read when only one channel is written.
 */
#include "engine/anim/ReflectedAnimProperties.h"

#include "engine/anim/SceneAnimBinder.h"
#include "engine/reflect/Reflection.h"

namespace engine {
namespace {

class ReflectedSink : public PropertySink {
public:
    ReflectedSink(Component* c, std::string field, char channel) : target_(c), field_(std::move(field)), channel_(channel) {}

    void Set(const AnimValue& value) override {
        Component* c = target_.Get();
        if (!c) return;
        std::string err;
        if (channel_ == 0) {
            // A string value arrives as a view, so it is copied into an owned string; other kinds
            // go into Value as they are.
            Value v = std::visit([](const auto& x) -> Value {
                using X = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<X, std::string_view>) return Value(std::string(x));
                else return Value(x);
            }, value);
            (void)SetField(*c, field_, v, err);
            return;
        }
        // One channel is a read, change and write back of the whole field: with "color.a" and 0.5,
        // only a becomes 0.5 and r, g and b keep what they hold now. A value that isn't a float,
        // or a field that can't be read, changes nothing.
        const float* f = std::get_if<float>(&value);
        auto current = GetField(*c, field_);
        if (!f || !current) return;
        if (current->kind() == Value::Kind::Color) {
            Color col = current->AsColor();
            (channel_ == 'r' ? col.r : channel_ == 'g' ? col.g : channel_ == 'b' ? col.b : col.a) = *f;
            (void)SetField(*c, field_, Value(col), err);
        } else if (current->kind() == Value::Kind::Vec3) {
            Vec3 v = current->AsVec3();
            (channel_ == 'x' ? v.x : channel_ == 'y' ? v.y : v.z) = *f;
            (void)SetField(*c, field_, Value(v), err);
        } else if (current->kind() == Value::Kind::Vec2) {
            Vec2 v = current->AsVec2();
            (channel_ == 'x' ? v.x : v.y) = *f;
            (void)SetField(*c, field_, Value(v), err);
        }
    }

private:
    Ref<Component> target_;
    std::string field_;
    char channel_;
};

}  // namespace

void RegisterReflectedAnimProperties() {
    for (auto& type : TypeRegistry::Get().types()) {
        if (type->kind != TypeKind::Component) continue;
        const TypeInfo* t = type.get();
        // The trailing dot makes this entry match every longer property of the type. The factory
        // keeps the raw TypeInfo pointer, so the type must stay registered as long as the factory
        // can be called.
        RegisterAnimProperty(t->name + ".", [t](GameObject& go, std::string_view property, AnimValueType) -> std::unique_ptr<PropertySink> {
            std::string rest(property.substr(t->name.size() + 1));
            if (rest == "enabled") return nullptr;  // the built-in binder handles switches
            char channel = 0;
            // "color.a" has '.' second from the end and a known last letter, so it becomes field
            // "color" with channel 'a'; "fillAmount" has no such dot and stays a whole field. The
            // size test keeps at least one character for the field name.
            if (rest.size() > 2 && rest[rest.size() - 2] == '.' && std::string_view("rgbaxyz").find(rest.back()) != std::string_view::npos) {
                channel = rest.back();
                rest.resize(rest.size() - 2);
            }
            if (!t->FindField(rest)) return nullptr;
            // The first living component of this type, or of one derived from it, gets the track.
            for (auto& c : go.components())
                if (auto* ct = TypeRegistry::Get().TypeOf(c.get()); c->alive() && ct && ct->IsA(*t))
                    return std::make_unique<ReflectedSink>(c.get(), rest, channel);
            return nullptr;
        });
    }
}

}  // namespace engine
