/*
 * Stores typed values by key in one SQLite table and stays usable when the file is damaged or
 * cannot be written. Opening checks the file, moves a damaged one aside to start again, and falls
 * back to a database in memory when no file can be used. A setter queues its value and then tries
 * to write the whole queue, while getters look in the queue before the database. The lookups and
 * changes run under one mutex, because they share the prepared statements and the queue. A setter
 * returns true only when the queue is empty and the database is the file.
 */
#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// What opening an existing file found.
struct Check {
    // The kind decides what Open does: Ok is used as it is, Fresh still needs its schema, Damaged
    // is moved aside, and Unavailable leaves the file where it is and uses memory.
    enum Kind { Ok, Fresh, Damaged, Unavailable } kind;
    std::string what;
};

// The type is SQLite's storage class and selects the field that counts: i for integers, d for
// floats, s for text and blob bytes.
struct StoredValue {
    int type = SQLITE_NULL;
    int64_t i = 0;
    double d = 0.0;
    std::string s;
};

// Runs `sql` and returns the first column of its first row as text; rc is the
// result of the step (SQLITE_ROW when a row came back).
std::optional<std::string> FirstText(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return std::nullopt;
    rc = sqlite3_step(stmt);
    std::optional<std::string> out;
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        // Copied before the finalize, which ends the life of the column's text. A NULL becomes an
        // empty string, so an empty optional means that no row came back.
        out = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(stmt);
    return out;
}

// Returns 0 when the query fails or has no row, the same as for a real 0.
int64_t FirstInt(sqlite3* db, const char* sql) {
    int rc = SQLITE_OK;
    std::optional<std::string> text = FirstText(db, sql, rc);
    return text ? std::strtoll(text->c_str(), nullptr, 10) : 0;
}

bool HasKvTable(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA table_info(kv)", -1, &stmt, nullptr) != SQLITE_OK) return false;
    bool key = false, value = false;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const unsigned char* raw = sqlite3_column_text(stmt, 1);
        std::string name = raw ? reinterpret_cast<const char*>(raw) : "";
        if (name == "k" && sqlite3_column_int(stmt, 5) == 1) key = true;
        if (name == "v") value = true;
    }
    sqlite3_finalize(stmt);
    return key && value;
}

bool IsDamageCode(int rc) { return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT; }

Check Validate(sqlite3* db) {
    int rc = SQLITE_OK;
    // The full check, not the quick one: keys stored out of order pass the quick
    // check, and in such a file a write may not read back. It reads every page,
    // so it also notices a file that is not a database at all. On a store of
    // this game's size it costs well under a millisecond.
    std::optional<std::string> result = FirstText(db, "PRAGMA integrity_check", rc);
    if (rc == SQLITE_NOTADB) return {Check::Damaged, "not a database"};
    if (IsDamageCode(rc)) return {Check::Damaged, std::string("unreadable: ") + sqlite3_errstr(rc)};
    // Other errors, such as a lock held by another process, do not prove damage, so the file must
    // not be moved for them.
    if (rc != SQLITE_ROW) return {Check::Unavailable, sqlite3_errstr(rc)};
    if (*result != "ok") return {Check::Damaged, "failed its integrity check: " + *result};

    const int64_t version = FirstInt(db, "PRAGMA user_version");
    // Reported as damaged so that the newer file is set aside whole and this build does not write
    // into it.
    if (version > KeyValueStore::kSchemaVersion) {
        return {Check::Damaged, "written by a newer version (schema " + std::to_string(version) +
                                    ", this build reads up to " + std::to_string(KeyValueStore::kSchemaVersion) + ")"};
    }
    const int64_t objects = FirstInt(db, "SELECT count(*) FROM sqlite_master");
    if (version == 0) {
        // Version 0 with no objects is what a file just created by the open looks like.
        if (objects == 0) return {Check::Fresh, ""};
        return {Check::Damaged, "wrong schema (tables but no schema version)"};
    }
    if (!HasKvTable(db)) return {Check::Damaged, "wrong schema (no kv table)"};
    return {Check::Ok, ""};
}

bool Exec(sqlite3* db, const char* sql) {
    // SQLite allocates this message, so it has to be given back with sqlite3_free. A list of
    // statements stops at the first one that fails.
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        Log::Error(std::string("key-value store: '") + sql + "' failed: " + (error ? error : sqlite3_errstr(rc)));
        sqlite3_free(error);
        return false;
    }
    return true;
}

bool CreateSchema(sqlite3* db) {
    // One transaction, so a crash never leaves a table without its version.
    return Exec(db,
                "BEGIN IMMEDIATE;"
                "CREATE TABLE kv(k TEXT PRIMARY KEY, v BLOB) WITHOUT ROWID;"
                "PRAGMA user_version=1;"
                "COMMIT;");
}

// The stamp has a resolution of one second, so two calls can return the same text; MoveAside adds
// a number for that case.
std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

bool Exists(const std::string& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

// NaN and the infinities give 0. The clamp comes before the rounding, so the cast stays in range:
// 3e9 gives 2147483647, 2.5 gives 3 and -2.5 gives -3.
int ClampToInt(double v) {
    if (!std::isfinite(v)) return 0;
    v = std::clamp(v, static_cast<double>(std::numeric_limits<int>::min()),
                   static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(std::lround(v));
}

// A double past the float range has no float value (the plain conversion is
// undefined); it reads as the infinity of its sign, which callers can test.
float ToFloat(double d) {
    if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (d < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    // NaN fails both comparisons above and arrives here, where it stays NaN.
    return static_cast<float>(d);
}

}  // namespace

// The connection, its two statements and the queue of unsaved values. Null statements are a valid
// state, in which reads see only the queue and writes stay in it. The methods take no lock
// themselves: the public methods hold the mutex, and the constructor runs before the store is
// shared.
struct KeyValueStore::Impl {
    std::string path;
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* put = nullptr;
    // True only while db is the file on disk, not the database in memory.
    bool persistent = false;
    // Values this run set that are not in the file yet (the write failed): reads
    // see them, and every later write tries them again first.
    std::map<std::string, StoredValue, std::less<>> pending;
    std::mutex mutex;
    unsigned long long accesses = 0;  // under the mutex

    ~Impl() { Close(); }

    // The statements go first, because sqlite3_close refuses a connection that still has some. The
    // pointers are cleared, so a second call does nothing. The queue is left alone, which is how
    // unsaved values survive a Recover.
    void Close() {
        sqlite3_finalize(get);
        sqlite3_finalize(put);
        get = put = nullptr;
        if (db) sqlite3_close(db);
        db = nullptr;
    }

    // The second statement inserts a key or, when it exists, replaces its value. If only one of
    // the two can be prepared, the caller's Close frees it.
    bool Prepare() {
        return sqlite3_prepare_v3(db, "SELECT v FROM kv WHERE k = ?1", -1, SQLITE_PREPARE_PERSISTENT, &get, nullptr) ==
                   SQLITE_OK &&
               sqlite3_prepare_v3(db,
                                  "INSERT INTO kv(k, v) VALUES(?1, ?2) "
                                  "ON CONFLICT(k) DO UPDATE SET v = excluded.v",
                                  -1, SQLITE_PREPARE_PERSISTENT, &put, nullptr) == SQLITE_OK;
    }

    bool Connect(const std::string& target) {
        int rc = sqlite3_open_v2(target.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            Log::Error("key-value store " + target + " cannot be opened: " + sqlite3_errstr(rc));
            // SQLite can hand out a connection even when the open fails, and it must be closed
            // too.
            Close();
            return false;
        }
        // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
        sqlite3_busy_timeout(db, 2000);
        return true;
    }

    // Keeps the damaged file (and its journal, which belongs to it) under a new
    // name; a stale journal left next to a fresh database could be replayed into it.
    bool MoveAside(const std::string& what) {
        std::string aside = path + ".damaged-" + UtcStamp();
        // The stamp alone may be taken, so "-1", "-2" and so on are tried. The journal name is
        // tested as well, so that an earlier kept journal is not overwritten.
        for (int n = 1; Exists(aside) || Exists(aside + "-wal"); ++n) {
            aside = path + ".damaged-" + UtcStamp() + "-" + std::to_string(n);
        }
        std::error_code ec;
        fs::rename(path, aside, ec);
        if (ec) {
            Log::Error("key-value store " + path + " " + what + ", and it cannot be moved aside: " + ec.message());
            return false;
        }
        for (const char* suffix : {"-wal", "-shm"}) {
            if (Exists(path + suffix)) fs::rename(path + suffix, aside + suffix, ec);
        }
        Log::Error("key-value store " + path + " " + what + "; moved to " + aside + ", starting with an empty store");
        return true;
    }

    // A second attempt happens only after a damaged file was moved aside, and then starts from a
    // new file. Every break leads to the database in memory; the return is the one way out with
    // the file in use.
    void Open() {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!Connect(path)) break;
            Check check = Validate(db);
            if (check.kind == Check::Damaged) {
                // The connection has to be closed before its file and journal are renamed.
                Close();
                if (attempt == 0 && MoveAside("is " + check.what)) continue;
                break;
            }
            if (check.kind == Check::Unavailable) {
                Log::Error("key-value store " + path + " cannot be read: " + check.what);
                Close();
                break;
            }
            // In WAL mode NORMAL keeps every commit once the setter returns, even if the
            // app is killed; only a power cut can lose the last commits. FULL would add
            // an fsync per write, and the settings slider writes every frame.
            if (!Exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;") ||
                (check.kind == Check::Fresh && !CreateSchema(db)) || !Prepare()) {
                // Reached at the first step that fails. The schema is made only for a fresh file,
                // and before Prepare, because the statements name its table.
                Close();
                break;
            }
            persistent = true;
            return;
        }
        OpenInMemory();
    }

    // Uses the same schema and statements, so reads and writes work as before, but nothing is
    // copied from the file. If even this fails, the statements stay null.
    void OpenInMemory() {
        Log::Error("key-value store " + path + " unavailable: values are kept in memory only");
        persistent = false;
        if (Connect(":memory:") && CreateSchema(db) && Prepare()) return;
        Close();
    }

    // A file that turns bad while the game runs is handled like one found bad at start.
    void Recover(int rc) {
        // Values already saved go with the file that is moved aside; only those still queued can
        // be written to the new one.
        Close();
        if (!MoveAside(std::string("became unreadable (") + sqlite3_errstr(rc) + ")")) {
            OpenInMemory();
            return;
        }
        Open();
    }

    std::optional<StoredValue> Lookup(std::string_view key) {
        ++accesses;
        // A queued value is newer than the one in the database, so it wins.
        if (auto it = pending.find(key); it != pending.end()) return it->second;
        if (!get) return std::nullopt;
        // The key is passed with its length, since a string_view need not end in a zero byte, and
        // SQLite makes its own copy.
        sqlite3_bind_text(get, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        int rc = sqlite3_step(get);
        std::optional<StoredValue> out;
        if (rc == SQLITE_ROW) {
            StoredValue v;
            // The type is read first, because SQLite leaves it undefined once a column read has
            // converted the value. The integer and float reads below do convert, so callers test
            // the type before they use a field.
            v.type = sqlite3_column_type(get, 0);
            v.i = sqlite3_column_int64(get, 0);
            v.d = sqlite3_column_double(get, 0);
            if (v.type == SQLITE_TEXT || v.type == SQLITE_BLOB) {
                const void* bytes = sqlite3_column_blob(get, 0);
                // A blob of zero length comes back as null, and the string then stays empty.
                if (bytes)
                    v.s.assign(static_cast<const char*>(bytes), static_cast<size_t>(sqlite3_column_bytes(get, 0)));
            }
            out = std::move(v);
        } else if (rc != SQLITE_DONE) {
            // A failed read is logged and then answered like a missing key.
            Log::Error("key-value store " + path + ": reading '" + std::string(key) +
                       "' failed: " + sqlite3_errstr(rc));
        }
        // The reset ends the read; a statement left on its row would keep the database's read
        // transaction open.
        sqlite3_reset(get);
        sqlite3_clear_bindings(get);
        return out;
    }

    // Parameter 2 is the value in the put statement. Whatever is neither integer nor float is
    // bound as text.
    static void Bind(sqlite3_stmt* s, const StoredValue& v) {
        switch (v.type) {
            case SQLITE_INTEGER: sqlite3_bind_int64(s, 2, v.i); break;
            case SQLITE_FLOAT: sqlite3_bind_double(s, 2, v.d); break;
            default: sqlite3_bind_text(s, 2, v.s.data(), static_cast<int>(v.s.size()), SQLITE_TRANSIENT); break;
        }
    }

    bool Write(const std::string& key, const StoredValue& value) {
        // The second attempt is for damage: Recover has by then replaced the connection and the
        // statement. It may also have left no statement, so the condition tests put again.
        for (int attempt = 0; attempt < 2 && put; ++attempt) {
            sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            Bind(put, value);
            int rc = sqlite3_step(put);
            sqlite3_reset(put);
            sqlite3_clear_bindings(put);
            if (rc == SQLITE_DONE) return true;
            Log::Error("key-value store " + path + ": writing '" + key + "' failed: " + sqlite3_errstr(rc));
            // A full disk or a lock gives up at once and keeps the file. The database in memory
            // has no file to move aside, so it is not recovered either.
            if (!IsDamageCode(rc) || !persistent) return false;
            Recover(rc);
        }
        return false;
    }

    // The new value goes in the queue of unsaved values, and the queue is written
    // in order; whatever fails stays queued for the next write.
    bool Store(std::string_view key, StoredValue value) {
        ++accesses;
        auto it = pending.find(key);
        // A key that is already queued keeps one entry, so only its latest value is written.
        if (it == pending.end()) it = pending.emplace(std::string(key), StoredValue{}).first;
        it->second = std::move(value);
        // The order is by key. If "a" is still unsaved when "b" is set, "a" is tried first; if it
        // fails again, "b" is not tried and both stay queued. Write may replace the database but
        // does not touch the queue, so the iterator stays valid.
        for (auto p = pending.begin(); p != pending.end();) {
            if (!Write(p->first, p->second)) break;
            p = pending.erase(p);
        }
        // In memory the queue can empty while the result is still false, because nothing reached a
        // file.
        return pending.empty() && persistent;
    }
};

KeyValueStore::KeyValueStore(const std::string& directory, const std::string& fileName)
    : impl_(std::make_unique<Impl>()) {
    std::error_code ec;
    // An error is not reported here; if the directory is missing, the open fails and the store
    // goes to memory.
    fs::create_directories(directory, ec);
    impl_->path = (fs::path(directory) / fileName).string();
    impl_->Open();
}

// Defined here, where Impl is a complete type, as unique_ptr needs to delete it.
KeyValueStore::~KeyValueStore() = default;

// A missing key, text or a blob reads as 0. Numbers outside the int range are clamped, so a stored
// 5000000000 gives 2147483647, and floats are rounded.
int KeyValueStore::GetInt(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    std::optional<StoredValue> v = impl_->Lookup(key);
    if (!v) return 0;
    if (v->type == SQLITE_INTEGER) return ClampToInt(static_cast<double>(v->i));
    if (v->type == SQLITE_FLOAT) return ClampToInt(v->d);
    return 0;
}

float KeyValueStore::GetFloat(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    std::optional<StoredValue> v = impl_->Lookup(key);
    if (!v) return 0.0f;
    if (v->type == SQLITE_FLOAT) return ToFloat(v->d);
    // Integers beyond 24 bits may round: 16777217 reads as 16777216.
    if (v->type == SQLITE_INTEGER) return static_cast<float>(v->i);
    return 0.0f;
}

// Numbers are not turned into text: they read as an empty string, like a missing key. HasKey tells
// a missing key from an empty value.
std::string KeyValueStore::GetString(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    std::optional<StoredValue> v = impl_->Lookup(key);
    if (!v || (v->type != SQLITE_TEXT && v->type != SQLITE_BLOB)) return "";
    return v->s;
}

bool KeyValueStore::HasKey(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->Lookup(key).has_value();
}

// False means that this value or an older one is not in the file yet, but reads still return the
// new value.
bool KeyValueStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(impl_->mutex);
    StoredValue v;
    v.type = SQLITE_INTEGER;
    v.i = value;
    return impl_->Store(key, std::move(v));
}

bool KeyValueStore::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(impl_->mutex);
    StoredValue v;
    v.type = SQLITE_FLOAT;
    // Every finite float fits a double exactly, so GetFloat returns the same number.
    v.d = static_cast<double>(value);
    return impl_->Store(key, std::move(v));
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(impl_->mutex);
    StoredValue v;
    v.type = SQLITE_TEXT;
    v.s = std::string(value);
    return impl_->Store(key, std::move(v));
}

bool KeyValueStore::saved() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->persistent && impl_->pending.empty();
}

void KeyValueStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(impl_->mutex);
    ++impl_->accesses;
    // Removed from the queue first, or the next setter would write the deleted key back.
    if (auto it = impl_->pending.find(key); it != impl_->pending.end()) impl_->pending.erase(it);
    if (!impl_->db) return;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(impl_->db, "DELETE FROM kv WHERE k = ?1", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(stmt);
    }
    sqlite3_finalize(stmt);
    // The code comes from the prepare or the step, whichever ran last, so one test covers both.
    // Deleting a key that does not exist is no error.
    if (rc != SQLITE_DONE)
        Log::Error("key-value store " + impl_->path + ": deleting '" + std::string(key) +
                   "' failed: " + sqlite3_errstr(rc));
}

// The path asked for at construction, also while the values are held in memory.
const std::string& KeyValueStore::path() const { return impl_->path; }

unsigned long long KeyValueStore::accesses() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->accesses;
}

// Says where values go, not whether they have arrived: it can be true while writes are still
// queued, when saved() is false.
bool KeyValueStore::persistent() const { return impl_->persistent; }

}  // namespace eng
