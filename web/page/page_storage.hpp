#pragma once
// The page's storage: the browser's local storage, with a memory fallback so
// that games keep working, without keeping anything, where local storage is
// missing or refuses (some browsers for pages opened from files).

#include <memory>
#include <optional>
#include <string>

#include "engine/storage.hpp"

namespace marzipod {

// What local storage answered.
struct LocalRead {
    bool failed = false;
    std::optional<std::string> value;
};

struct LocalStorageBackend {
    virtual ~LocalStorageBackend() = default;
    virtual LocalRead get(const std::string& key) = 0;
    virtual bool set(const std::string& key, const std::string& text) = 0;  // false when refused
    virtual void remove(const std::string& key) = 0;                        // failures ignored
};

struct PageStorage : Storage {
    std::shared_ptr<LocalStorageBackend> local;
    MemoryStorage fallback;

    explicit PageStorage(std::shared_ptr<LocalStorageBackend> backend) : local(std::move(backend)) {}

    std::optional<std::string> get(const std::string& key) override;
    void set(const std::string& key, const std::string& text) override;
    void remove(const std::string& key) override;
};

}  // namespace marzipod
