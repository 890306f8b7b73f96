/*
 * Reads, stores and clears secrets through libsecret, with one `Visit` per call. The visit holds
 * the attributes that identify the entry, and one cancellable for all its blocking requests, which
 * a watchdog thread triggers when time runs out. `open` has to succeed before the other requests,
 * and a failure in any step makes later calls return at once until `useKeyring` is called again.
 */
#include "io/Credentials.h"

#include <libsecret/secret.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "core/Log.h"
#include "io/Files.h"

namespace qan {
namespace {

// Covers the whole visit: if `open` takes 1.5 seconds, the request after it has 0.5 left.
constexpr auto kPatience = std::chrono::seconds(2);

struct Release {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
    void operator()(SecretValue* value) const { secret_value_unref(value); }
    // Takes the GObject types; the hash table and the secret value are not GObjects and match the
    // exact overloads above.
    template <typename Object>
    void operator()(Object* object) const {
        g_object_unref(object);
    }
};

template <typename T>
using Owned = std::unique_ptr<T, Release>;

/// One visit to the keyring for one entry. Whatever it is waiting for is cancelled when its time is up.
class Visit {
public:
    explicit Visit(const std::string& name)
        : m_label("Qan " + name),
          m_attributes(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free)),
          m_cancellable(g_cancellable_new()),
          m_watchdog([this](std::stop_token ended) { cancelWhenLate(ended); }) {
        addAttribute("application", "qan");
        addAttribute("profile", Files::sharedInstance().writablePath());
        addAttribute("name", name);
    }
    ~Visit() {
        g_clear_error(&m_error);
        // Drops the service that libsecret keeps for reuse, so the next visit fetches its own.
        secret_service_disconnect();
    }

    /// Using a locked or absent collection would put a prompt in front of the player, so that counts as no keyring.
    bool open() {
        m_service.reset(secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, m_cancellable.get(), &m_error));
        if (!m_service) return false;
        const Owned<SecretCollection> collection(secret_collection_for_alias_sync(
            m_service.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, m_cancellable.get(), &m_error));
        return collection && !secret_collection_get_locked(collection.get());
    }

    bool lookUp(std::string& secret) {
        const Owned<SecretValue> value(
            secret_service_lookup_sync(m_service.get(), nullptr, m_attributes.get(), m_cancellable.get(), &m_error));
        const char* text = value ? secret_value_get_text(value.get()) : nullptr;
        secret = text ? text : "";
        // A missing entry gives null without an error: it reads as empty, and the keyring stays
        // usable.
        return !m_error;
    }

    bool store(const std::string& secret) {
        const Owned<SecretValue> value(secret_value_new(secret.c_str(), -1, "text/plain"));
        return secret_service_store_sync(m_service.get(), nullptr, m_attributes.get(), SECRET_COLLECTION_DEFAULT,
                                         m_label.c_str(), value.get(), m_cancellable.get(), &m_error);
    }

    bool clear() {
        secret_service_clear_sync(m_service.get(), nullptr, m_attributes.get(), m_cancellable.get(), &m_error);
        // The call also returns false when there was nothing to remove, so only the error tells of
        // failure.
        return !m_error;
    }

    void logFailure() const {
        log::info("no keyring, so credentials are not stored: {}",
                  m_error ? m_error->message : "it is locked or empty");
    }

private:
    void addAttribute(const char* key, const std::string& value) {
        // The table frees keys and values with `g_free`, so it needs its own copies. A path may
        // hold any bytes, but attributes must be UTF-8.
        g_hash_table_insert(m_attributes.get(), g_strdup(key), g_utf8_make_valid(value.c_str(), -1));
    }

    void cancelWhenLate(const std::stop_token& ended) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        // The predicate is never true, so only the timeout or a stop request ends the wait. A
        // visit that finishes early need not sit out the rest.
        std::condition_variable_any().wait_for(lock, ended, kPatience, [] { return false; });
        if (!ended.stop_requested()) g_cancellable_cancel(m_cancellable.get());
    }

    std::string m_label;
    Owned<GHashTable> m_attributes;
    Owned<GCancellable> m_cancellable;
    Owned<SecretService> m_service;
    GError* m_error = nullptr;
    // Must stay the last member: it starts once the cancellable exists, and is stopped and joined
    // before that is released.
    std::jthread m_watchdog;
};

}  // namespace

// After one failure the keyring is left alone, so that a dead one costs its wait only once.

std::string Credentials::get(const std::string& name) {
    if (!m_usable) return {};
    std::string secret;
    Visit visit(name);
    m_usable = visit.open() && visit.lookUp(secret);
    if (!m_usable) visit.logFailure();
    return secret;
}

void Credentials::set(const std::string& name, const std::string& secret) {
    if (!m_usable) return;
    Visit visit(name);
    m_usable = visit.open() && (secret.empty() ? visit.clear() : visit.store(secret));
    if (!m_usable) visit.logFailure();
}

}  // namespace qan
