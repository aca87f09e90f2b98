#pragma once
// Event lists: authored connections (object, component, method, optional constant argument)
// followed by run-time listeners, called in that order. A raise works on a snapshot: a listener
// that changes the list affects the next raise only. Calls into destroyed objects are skipped:
// persistent targets and listener owners are held as handles, and a scoped Connection removes
// its listener when it goes out of scope.
// Content form: [{"target": {"ref": "Path"}, "component": "Type", "method": "Name", "arg": 1}]

#include "engine/object/Ref.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/Value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

namespace engine {

struct PersistentCall {
    Ref<Object> target;              ///< a component, an asset, or a scene object (for SetActive)
    std::string method;
    std::optional<Value> argument;   ///< constant argument; absent passes the raised value, if any
};

/// Calls one authored connection; logs and returns false when it cannot.
bool InvokePersistentCall(const PersistentCall& call, const Value* raised);
/// Parses and checks a list of authored connections from content.
bool ParsePersistentCalls(const Value& v, std::vector<PersistentCall>& out, int raisedArity, std::string& error);
Value PersistentCallsToValue(const std::vector<PersistentCall>& calls);

using ListenerId = std::uint64_t;

namespace detail {
struct ListenerStoreBase {
    virtual ~ListenerStoreBase() = default;
    virtual void Remove(ListenerId id) = 0;
};
}  // namespace detail

/// Removes its listener when destroyed (or on Disconnect); safe if the list died first.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::ListenerStoreBase> s, ListenerId id) : store_(std::move(s)), id_(id) {}
    Connection(Connection&& o) noexcept : store_(std::move(o.store_)), id_(std::exchange(o.id_, 0)) {}
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            store_ = std::move(o.store_);
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    ~Connection() { Disconnect(); }
    void Disconnect() {
        if (auto s = store_.lock(); s && id_) s->Remove(id_);
        id_ = 0;
    }
    bool connected() const { return id_ != 0 && !store_.expired(); }

private:
    std::weak_ptr<detail::ListenerStoreBase> store_;
    ListenerId id_ = 0;
};

template <class... A>
class EventList {
public:
    using Fn = std::function<void(A...)>;

    EventList() = default;
    EventList(const EventList& o) : persistent(o.persistent), store_(std::make_shared<Store>(*o.store_)) {}
    EventList& operator=(const EventList& o) {
        if (this != &o) {
            persistent = o.persistent;
            store_ = std::make_shared<Store>(*o.store_);
        }
        return *this;
    }
    EventList(EventList&&) noexcept = default;
    EventList& operator=(EventList&&) noexcept = default;

    std::vector<PersistentCall> persistent;

    /// A run-time listener; with an owner it is dropped once the owner is destroyed.
    ListenerId AddListener(Fn fn, const Object* owner = nullptr) { return store_->Add(std::move(fn), owner, {}); }
    /// A member-function listener, removable with the same owner and member.
    template <class C>
    ListenerId AddListener(C* owner, void (C::*member)(A...)) {
        return store_->Add([owner, member](A... a) { (owner->*member)(a...); }, owner, KeyOf(owner, member));
    }
    template <class C>
    void RemoveListener(C* owner, void (C::*member)(A...)) { store_->RemoveKey(KeyOf(owner, member)); }
    void RemoveListener(ListenerId id) { store_->Remove(id); }
    /// A listener that lives as long as the returned connection.
    [[nodiscard]] Connection Connect(Fn fn, const Object* owner = nullptr) {
        ListenerId id = store_->Add(std::move(fn), owner, {});
        return Connection(std::weak_ptr<detail::ListenerStoreBase>(store_), id);
    }
    /// Removes the run-time listeners; authored connections stay.
    void RemoveAllListeners() { store_->listeners.clear(); }
    std::size_t listenerCount() const { return store_->listeners.size(); }

    void Invoke(A... args) const {
        if constexpr (sizeof...(A) == 1) {
            Value raised = engine::ToValue(std::get<0>(std::tie(args...)));
            for (auto& call : persistent) InvokePersistentCall(call, &raised);
        } else {
            for (auto& call : persistent) InvokePersistentCall(call, nullptr);
        }
        auto snapshot = store_->listeners;  // copy: listeners may change the list
        for (auto& l : snapshot) {
            if (l.owner != 0 && ObjectTable::Find(l.owner) == nullptr) {
                store_->Remove(l.id);
                continue;
            }
            try {
                l.fn(args...);
            } catch (const std::exception& e) {
                ReportListenerError(e.what());
            }
        }
    }

    bool FromValue(const Value& v, std::string& error) {
        std::vector<PersistentCall> calls;
        if (!ParsePersistentCalls(v, calls, static_cast<int>(sizeof...(A)), error)) return false;
        persistent = std::move(calls);
        return true;
    }
    Value ToValue() const { return PersistentCallsToValue(persistent); }

private:
    struct Listener {
        ListenerId id;
        Fn fn;
        ObjectId owner;
        std::string key;
    };
    struct Store : detail::ListenerStoreBase {
        std::vector<Listener> listeners;
        ListenerId next = 1;
        ListenerId Add(Fn fn, const Object* owner, std::string key) {
            listeners.push_back({next, std::move(fn), owner ? owner->id() : 0, std::move(key)});
            return next++;
        }
        void Remove(ListenerId id) override {
            std::erase_if(listeners, [id](const Listener& l) { return l.id == id; });
        }
        void RemoveKey(const std::string& key) {
            for (auto it = listeners.begin(); it != listeners.end(); ++it)
                if (!key.empty() && it->key == key) {
                    listeners.erase(it);
                    return;
                }
        }
    };
    template <class C, class M>
    static std::string KeyOf(C* owner, M member) {
        std::string k(reinterpret_cast<const char*>(&owner), sizeof(owner));
        k.append(reinterpret_cast<const char*>(&member), sizeof(member));
        return k;
    }
    static void ReportListenerError(const char* what);
    std::shared_ptr<Store> store_ = std::make_shared<Store>();
};

void ReportEventListenerError(const char* what);

template <class... A>
void EventList<A...>::ReportListenerError(const char* what) {
    ReportEventListenerError(what);
}

}  // namespace engine
