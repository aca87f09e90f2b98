/*
 * Turns authored event connections from content into checked calls, runs them, and writes them
 * back as content values. Parsing settles the target down to the component and checks the method
 * by reflection, so most mistakes show when the content is read; a raise then resolves the handle
 * and calls the method by name. Failures while calling are logged and returned as false, so one
 * bad connection does not stop the rest of a raise.
 */
#include "engine/event/EventList.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflection.h"

namespace engine {

// Lets the EventList template report a listener's exception without its header including the log.
void ReportEventListenerError(const char* what) { Log::Error("Event listener failed: {0}", what); }

bool InvokePersistentCall(const PersistentCall& call, const Value* raised) {
    Object* target = call.target.Get();
    if (!target) return false;  // its object was destroyed: a no-op, never a dangling call
    // The authored constant wins over the raised value. With neither, arg is null, and SetActive
    // below then gets false.
    const Value* arg = call.argument ? &*call.argument : raised;
    std::string error;
    try {
        if (auto* go = dynamic_cast<GameObject*>(target)) {
            if (call.method == "SetActive") {
                go->SetActive(arg && arg->AsBool());
                return true;
            }
            Log::Error("Event call: a scene object has no method '{0}'.", call.method);
            return false;
        }
        if (!InvokeMethod(*target, call.method, arg, error)) {
            Log::Error("Event call {0}.{1} failed: {2}", target->name(), call.method, error);
            return false;
        }
    } catch (const std::exception& e) {
        // An exception from the called method ends here, so the raise goes on to its next call.
        std::string where = target->name();
        if (auto* c = dynamic_cast<Component*>(target)) where = c->DebugPath();
        Log::Error("{0} ({1}): {2}", where, call.method, e.what());
        return false;
    }
    return true;
}

// Appends each call to `out` as soon as it passes, so after a failure `out` may hold the earlier
// ones; EventList::FromValue parses into a local list and moves it in only on success. Null
// content adds nothing and succeeds. raisedArity is the number of values the event raises.
bool ParsePersistentCalls(const Value& v, std::vector<PersistentCall>& out, int raisedArity, std::string& error) {
    if (v.IsNull()) return true;
    if (v.kind() != Value::Kind::List) return error = "expects a list of calls", false;
    const auto& reg = TypeRegistry::Get();
    int index = 0;
    for (auto& entry : v.AsList()) {
        std::string at = "call " + std::to_string(index++) + ": ";
        if (entry.kind() != Value::Kind::Map) return error = at + "expects {target, method}", false;
        // Unknown keys are errors, so a misspelt 'arg' is reported instead of silently losing the
        // argument.
        for (auto& [k, e] : entry.AsMap())
            if (k != "target" && k != "component" && k != "method" && k != "arg")
                return error = at + "unknown key '" + k + "'", false;
        const Value* target = entry.Get("target");
        const Value* method = entry.Get("method");
        if (!target || target->kind() != Value::Kind::Object || !target->AsObject())
            return error = at + "target does not resolve to an object", false;
        if (!method || method->kind() != Value::Kind::String) return error = at + "needs a method name", false;
        Object* obj = target->AsObject();
        PersistentCall call;
        call.method = method->AsString();
        if (const Value* arg = entry.Get("arg")) call.argument = *arg;
        if (const Value* comp = entry.Get("component")) {
            const TypeInfo* type = reg.Find(comp->AsString());
            if (!type) return error = at + "unknown component type '" + comp->AsString() + "'", false;
            GameObject* go = dynamic_cast<GameObject*>(obj);
            // The target may itself be a component, in which case the search covers its whole
            // object. The first component of the named type, or of one derived from it, is taken.
            // A target that is neither a component nor a scene object leaves `go` null and fails
            // below.
            if (auto* c = dynamic_cast<Component*>(obj)) go = &c->gameObject();
            Object* found = nullptr;
            if (go)
                for (auto& c : go->components())
                    if (auto* t = reg.TypeOf(c.get()); t && t->IsA(*type)) { found = c.get(); break; }
            if (!found) return error = at + "'" + obj->name() + "' has no " + type->name, false;
            obj = found;
        }
        // Mirrors InvokePersistentCall, which accepts only SetActive on a scene object.
        if (auto* go = dynamic_cast<GameObject*>(obj)) {
            if (call.method != "SetActive") return error = at + "scene object '" + go->name() + "' needs a component", false;
        } else {
            const TypeInfo* type = reg.TypeOf(obj);
            if (!type) return error = at + "the type of '" + obj->name() + "' is not registered", false;
            const MethodInfo* m = type->FindMethod(call.method);
            if (!m) return error = at + "unknown method '" + call.method + "' of " + type->name, false;
            // A one-argument method needs a constant or an event that raises exactly one value,
            // since Invoke passes no raised value for other counts: on a two-value event it is
            // rejected unless 'arg' is given.
            if (m->arity == 1 && !call.argument && raisedArity != 1)
                return error = at + "method '" + call.method + "' needs an argument", false;
        }
        call.target = obj;
        out.push_back(std::move(call));
    }
    return true;
}

Value PersistentCallsToValue(const std::vector<PersistentCall>& calls) {
    Value::List l;
    for (auto& c : calls) {
        Value::Map m;
        // The target written is the resolved component itself, so no 'component' key is needed:
        // parsing skips the component search when that key is absent.
        m.emplace_back("target", Value(c.target.Get()));
        m.emplace_back("method", Value(c.method));
        if (c.argument) m.emplace_back("arg", *c.argument);
        l.emplace_back(std::move(m));
    }
    return Value(std::move(l));
}

}  // namespace engine
