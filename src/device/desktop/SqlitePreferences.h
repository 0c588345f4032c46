#pragma once

#include <map>
#include <memory>
#include <set>
#include <variant>

#include "device/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Quillmoor {

/// Preferences in an SQLite file, where every change outside a batch is committed before its call returns, and a
/// batch at its end. A damaged file is moved aside. A change that cannot be stored still holds until the process ends.
class SqlitePreferences final : public Preferences {
public:
    explicit SqlitePreferences(std::string_view file);

    std::optional<int> GetInt(std::string_view key) override { return Get<int>(key); }
    std::optional<float> GetFloat(std::string_view key) override { return Get<float>(key); }
    std::optional<std::string> GetString(std::string_view key) override { return Get<std::string>(key); }
    bool HasKey(std::string_view key) override { return values.contains(key); }

    bool SetInt(std::string_view key, int value) override { return Set(key, value); }
    bool SetFloat(std::string_view key, float value) override { return Set(key, value); }
    bool SetString(std::string_view key, std::string_view value) override { return Set(key, std::string(value)); }
    bool DeleteKey(std::string_view key) override;

    void BeginBatch() override { ++batchDepth; }
    bool EndBatch() override;

private:
    /// From the most capable to the least demanding of the disk.
    enum class Access { Shared, Exclusive, ReadOnly };
    using Value = std::variant<int, float, std::string>;

    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? std::optional(*value) : std::nullopt;
    }

    bool Set(std::string_view key, Value value);
    bool Keep(std::string_view key);
    bool Store(std::string_view key);
    bool Run(const char* sql);
    const char* Problem() const;
    Statement Prepare(const char* sql);
    int Open(Access access);
    int CheckIntegrity();
    int Load();
    void Abandon();
    bool MoveAside();

    std::string path;
    std::unique_ptr<sqlite3, Closer> database;
    std::map<std::string, Value, std::less<>> values;
    int batchDepth = 0;
    /// The keys changed in the open batch. Their values are written only at its end, so that no failure half-way
    /// through can leave the rest to be committed one by one.
    std::set<std::string, std::less<>> batched;
};

}  // namespace Quillmoor
