#pragma once

#include <atomic>
#include <concepts>
#include <memory>
#include <utility>

namespace qan {

/// The base of every counted object. Make one with `create`, keep it in a `RefPtr`, watch it with a `WeakPtr`.
///
///     Sprite* coin = create<Sprite>("ui_coin.png");  // lives until the end of the frame...
///     addChild(coin);                                // ...and now for as long as its parent holds it
///
/// Counts are atomic, so a `RefPtr` may cross threads. `create` and `WeakPtr` belong to the main thread.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    /// The second half of construction: what may fail, or needs the finished object.
    virtual bool init() { return true; }

    /// How many owners it has: a cache can tell by it whether anything else still holds what it keeps.
    int useCount() const { return m_count.load(std::memory_order_relaxed); }

private:
    template <class T>
    friend class RefPtr;
    template <class T>
    friend class WeakPtr;

    void retain() { m_count.fetch_add(1, std::memory_order_relaxed); }
    void release();

    std::atomic<int> m_count = 0;
    std::shared_ptr<Ref*> m_watched;  // made for the first WeakPtr, and nulled before destruction begins
};

/// Owns a counted object. It stores the base pointer, so a header may hold one to a class that it only declares.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : m_object(object) { retain(); }
    RefPtr(const RefPtr& other) : m_object(other.m_object) { retain(); }
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (m_object) m_object->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return static_cast<T*>(m_object); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    void retain() {
        if (m_object) m_object->retain();
    }

    Ref* m_object = nullptr;
};

/// Points at a counted object without keeping it alive, and reads as null once the object has gone.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object) {
        Ref* base = object;
        if (!base) return;
        if (!base->m_watched) base->m_watched = std::make_shared<Ref*>(base);
        m_slot = base->m_watched;
    }

    T* get() const { return m_slot ? static_cast<T*>(*m_slot) : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    std::shared_ptr<Ref*> m_slot;
};

/// Keeps an object alive until the end of the frame.
void autorelease(Ref* object);

/// Lets go of everything that was autoreleased. The director does this after each frame.
void drainAutoreleasePool();

/// Constructs and initialises an object that only the returned pointer owns; null when `init` fails. Any thread.
template <std::derived_from<Ref> T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    RefPtr<T> object(new T(std::forward<Args>(args)...));
    return static_cast<Ref&>(*object).init() ? object : nullptr;
}

/// Constructs, initialises and autoreleases an object; null when `init` fails.
template <std::derived_from<Ref> T, class... Args>
T* create(Args&&... args) {
    const RefPtr<T> object = makeRef<T>(std::forward<Args>(args)...);
    autorelease(object.get());
    return object.get();
}

}  // namespace qan
