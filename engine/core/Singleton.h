#pragma once

#include <utility>

namespace qan {

/// What a singleton is to the others, which decides when `purgeSingletons` ends it.
enum class SingletonRank {
    Service,  ///< used by destructors, so it ends after the others
    Owner,    ///< holds game objects, so it ends first
};

namespace detail {
void registerSingleton(void (*purge)(), SingletonRank rank);
void unregisterSingleton(void (*purge)());
}  // namespace detail

/// Ends every singleton: owners before services, and the youngest first. After it the game can be launched afresh.
void purgeSingletons();

/// Gives a class one instance, made on first use, on the main thread.
///
///     class Jukebox : public Singleton<Jukebox> { ... };
///     Jukebox::sharedInstance().play();
template <class T, SingletonRank rank = SingletonRank::Owner>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& sharedInstance() {
        if (!s_instance) {
            s_instance = new T;
            detail::registerSingleton(&Singleton::purge, rank);
        }
        return *s_instance;
    }

    /// The instance if there is one; never makes it.
    static T* existingInstance() { return s_instance; }

    /// Destroys the instance. The next use makes a new one.
    static void purge() {
        detail::unregisterSingleton(&Singleton::purge);
        delete std::exchange(s_instance, nullptr);
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* s_instance = nullptr;
};

}  // namespace qan
